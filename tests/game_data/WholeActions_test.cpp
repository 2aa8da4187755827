// Every game action is stored whole or not at all: the disk fails, or the game
// dies halfway through a write, after K writes of the frame's commit, for
// every K, and the store then holds either everything the action changed or
// nothing of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game_data/PlayDataManager.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "support/faulty_vfs.h"

namespace {

// One thing a player does, as a group of store changes that belong together. `before` gives it the
// progress it needs and is committed with no fault armed; only `act` and its commit are put at
// risk.
struct Action {
    const char* name;
    std::function<void(PlayDataManager&)> before;  // committed first
    std::function<void(PlayDataManager&)> act;
};

// Static, so the list is built once and the pointers the test keeps to its elements stay valid.
const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"a kill's rewards", [](auto& store) { store.AddGold(74); },
         [](auto& store) {
             // Four separate changes in one frame; a store keeping only some of them would match
             // neither the state before nor the state after.
             store.AddGold(12);
             store.AddGem(3);
             store.AddExp(5);
             store.AddStageLevel();
         }},
        {"a merge", [](auto& store) { store.SetItemBallInven(5, 7); },
         [](auto& store) {
             // Kept by half, this would lose the ball of slot 0 or leave it there beside the
             // merged one.
             store.SetItemBallInven(0, 0);
             store.AddItemBallInven(5);
         }},
        {"a swap", [](auto& store) { store.SetItemBallInven(5, 7); },
         [](auto& store) {
             // Slot 5 is remembered before it is overwritten, and slot 0 is read before it takes
             // the remembered value.
             const int moved = store.GetItemBallInven(5);
             store.SetItemBallInven(5, store.GetItemBallInven(0));
             store.SetItemBallInven(0, moved);
         }},
        {"an upgrade bought", [](auto& store) { store.AddGold(74); },
         [](auto& store) {
             // The 74 gold added beforehand covers the price of 42.
             store.AddGold(-42);
             store.AddUpgradeLevel(0, 3);
         }},
        {"a draw", [](auto& store) { store.AddGem(100); },
         [](auto& store) {
             // One payment and two pieces: a torn draw would take the gems without handing over
             // both.
             store.AddGem(-30);
             store.FindEmptySlotAdd(0, 5);
             store.FindEmptySlotAdd(0, 9);
         }},
        {"a potion used", [](auto& store) { store.AddPosionBuy(0); },
         [](auto& store) {
             store.SpendPosionCount(0);
             store.SetCriBall();
         }},
        {"a potion bought", [](auto& store) { store.AddGem(100); },
         [](auto& store) {
             store.AddGem(-20);
             store.AddPosionBuy(1);
         }},
        {"an equipment list sorted",
         [](auto& store) {
             // The cells get 17, 16, 15, 13, 9 and 6, already in falling order. Sorting therefore
             // only moves them to cells 0 to 5, which rewrites old and new places in one action.
             for (int cell : {3, 9, 14, 20, 41, 59}) store.SetEquipItem(2, cell, 17 - cell / 5);
         },
         [](auto& store) { store.Sorting(2); }},
        {"a restore over the progress", [](auto& store) { store.AddGold(74); },
         [](auto& store) {
             // The old progress is wiped before the new is written, so this is the action where a
             // half-stored commit would cost the most.
             store.Prefs->deleteAll();
             store.Prefs->setInt("FirstCheck", 2);
             for (int slot = 0; slot < 16; ++slot) store.SetItemBallInven(slot, slot + 1);
             store.Prefs->setLong("Gold", 9'000);
         }},
    };
    return actions;
}

// A fresh data folder, with a game scene whose progress store sits on it.
class GameOnDisk {
  public:
    // On a first start the folder is opened without a progress store, so that Play can add it with
    // the fault already armed. Otherwise the set-up is committed here and stays out of the
    // attempt.
    explicit GameOnDisk(const std::filesystem::path& folder, bool firstStart = false)
        : database_(platform::PreferenceDatabase::open(folder)) {
        if (firstStart) return;
        addStore();
        database_->secure().commit();
    }

    PlayDataManager& addStore() {
        engine::Scene& scene = runtime_.scene();
        scene.beginConstruction();
        store_ = &scene.createObject("PlayDataManager").addComponent<PlayDataManager>();
        // Set before endConstruction, because the store wakes there and its first-run set-up
        // already writes through Prefs.
        store_->Prefs = &database_->secure();
        scene.endConstruction();
        return *store_;
    }
    PlayDataManager& store() { return *store_; }
    platform::PreferenceDatabase& database() { return *database_; }
    // A digest of the whole store as text, so two states can be compared, printed and passed
    // through a file. It covers changes not yet committed.
    std::string state() { return database_->sealed().stateDigest(); }

  private:
    engine::Runtime runtime_{1};
    std::unique_ptr<platform::PreferenceDatabase> database_;
    // Points into the runtime's scene and is null until addStore has run, so store() may only be
    // called after that.
    PlayDataManager* store_ = nullptr;
};

// Opens the folder anew and so sees only what reached the disk. Play's own database is closed by
// then, as it ends with the call.
std::string StoredState(const std::filesystem::path& folder) {
    return platform::PreferenceDatabase::open(folder)->sealed().stateDigest();
}

class WholeActions : public testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("catball-whole-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Only picks the next unused name under the test's root and creates nothing, so every attempt
    // starts from an empty store.
    std::filesystem::path freshFolder() { return root_ / std::to_string(folders_++); }

    std::filesystem::path root_;
    int folders_ = 0;
};

// Plays the action on a fresh folder and commits it with the fault armed after
// `writes` writes. Returns the states before and after the action and whether
// the fault struck.
struct Attempt {
    std::string before;
    // Stays empty if the action itself throws before its state could be read.
    std::string after;
    bool struck = false;
};

// A null action stands for the first start, where waking the progress store is itself the action.
// `beforeCommit` gets both states just before the commit, since a process that dies in the commit
// returns nothing.
Attempt Play(
    const Action* action, const std::filesystem::path& folder, FaultyVfs& disk, FaultyVfs::Fault fault,
    int writes, const std::function<void(const Attempt&)>& beforeCommit = [](const Attempt&) {}) {
    Attempt attempt;
    const bool firstStart = action == nullptr;
    GameOnDisk game(folder, firstStart);
    if (!firstStart) {
        action->before(game.store());
        game.database().secure().commit();
    }
    // For a first start this is the store before any set-up.
    attempt.before = game.state();
    // Armed for the whole action: a store that wrote each change through
    // would be cut between two of them.
    disk.arm(fault, writes);
    try {
        if (firstStart) {
            game.addStore();
        } else {
            action->act(game.store());
        }
        // Read while the changes are still only in memory; it is what the disk must hold if the
        // commit gets through.
        attempt.after = game.state();
        beforeCommit(attempt);
        game.database().secure().commit();
    } catch (const platform::StoreError&) {
    }
    // The disk tells whether the fault struck, not the exception. A StoreError is swallowed above
    // because a failed commit is an expected outcome here.
    attempt.struck = disk.hit();
    disk.disarm();
    return attempt;
}

TEST_F(WholeActions, EveryActionIsStoredWholeOrNotAtAllWhateverWriteFails) {
    std::vector<const Action*> actions = {nullptr};  // the first start's set-up
    for (const auto& action : Actions()) actions.push_back(&action);
    int attempts = 0;
    for (const Action* action : actions) {
        SCOPED_TRACE(action == nullptr ? "the first start's set-up" : action->name);
        for (auto fault : {FaultyVfs::Fault::Fail, FaultyVfs::Fault::Die}) {
            // No upper bound is known beforehand, so the count grows until a commit gets through
            // untouched. A commit of six writes would be struck for 0 to 5 and pass at 6, which
            // ends the loop.
            for (int writes = 0;; ++writes) {
                SCOPED_TRACE((fault == FaultyVfs::Fault::Die ? "dies at write " : "fails at write ") +
                             std::to_string(writes));
                const auto folder = freshFolder();
                Attempt attempt;
                if (fault == FaultyVfs::Fault::Fail) {
                    FaultyVfs disk;
                    attempt = Play(action, folder, disk, fault, writes);
                } else {
                    // The child dies on the write; what it saw comes back through a file.
                    const auto seen = folder.string() + ".seen";
                    // The child opens its notes before Play has created any folder, so the root
                    // must exist by now.
                    std::filesystem::create_directories(folder.parent_path());
                    // Dying has to end a process, so it happens in a child and the test itself
                    // lives on to inspect the disk.
                    pid_t pid = ::fork();
                    ASSERT_GE(pid, 0);
                    if (pid == 0) {
                        FaultyVfs disk;
                        std::FILE* out = std::fopen(seen.c_str(), "w");
                        Play(action, folder, disk, fault, writes, [out](const Attempt& states) {
                            std::fprintf(out, "%s %s ", states.before.c_str(), states.after.c_str());
                            // Flushed at once, because a process that dies in the commit would
                            // take its buffered text with it.
                            std::fflush(out);
                        });
                        // Written only if the child outlived the commit; the parent reads the
                        // missing word as a fault that struck.
                        std::fprintf(out, "committed\n");
                        // Closing writes the last word out, which _exit would not do.
                        std::fclose(out);
                        ::_exit(0);
                    }
                    int status = 0;
                    ::waitpid(pid, &status, 0);
                    // The child must end by exiting and not by a signal. Its exit code is not
                    // looked at; the notes tell how far it came.
                    ASSERT_TRUE(WIFEXITED(status));
                    std::FILE* in = std::fopen(seen.c_str(), "r");
                    ASSERT_NE(in, nullptr);
                    char before[80] = {}, after[80] = {}, committed[16] = {};
                    // Two words mean it died in the commit, three that it finished; fewer than two
                    // mean it never got as far as committing. The widths leave room for the
                    // closing zero in each buffer.
                    ASSERT_GE(std::fscanf(in, "%79s %79s %15s", before, after, committed), 2);
                    std::fclose(in);
                    attempt = {before, after, std::string(committed) != "committed"};
                }
                const std::string stored = StoredState(folder);
                ++attempts;
                if (!attempt.struck) {
                    EXPECT_EQ(stored, attempt.after) << "a commit that met no fault keeps the whole action";
                    break;
                }
                if (fault == FaultyVfs::Fault::Fail) {
                    // After a reported failure the process goes on, so the disk must agree with it
                    // that nothing was stored.
                    EXPECT_EQ(stored, attempt.before) << "a failed commit keeps none of the action";
                } else {
                    // A death can also come after the commit has taken hold but before its last
                    // write, so either whole state is right; only a mixture is wrong.
                    EXPECT_TRUE(stored == attempt.before || stored == attempt.after) << "a torn action";
                }
                // Keeps the endless loop from running on if every attempt is struck.
                ASSERT_LT(writes, 50) << "the commit never got through";
            }
        }
    }
    std::printf("[ whole    ] %d commits cut short or failed, every action whole or absent\n", attempts);
}

}  // namespace
