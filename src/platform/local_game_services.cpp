/*
 * Answers the game's service calls from a local database without blocking the calling thread on
 * it. A call checks the sign-in and the best values known in memory, then submits a job; the job
 * runs through Attempt on the worker, and its completion hands the outcome to the caller's
 * callback. Job and completion share a heap object that the first fills and the second reads. The
 * maps of known bests move ahead of the database when a report is queued and are corrected when
 * its job completes.
 */
#include "platform/local_game_services.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "platform/service_rules.h"
#include "platform/store_error.h"

namespace platform {

namespace {

constexpr std::chrono::milliseconds kFirstPause{5};
constexpr std::chrono::milliseconds kLongestPause{500};

// The known best moved to `hoped` when the report was queued; now it takes
// what the account holds, or, refused, is forgotten so that a later report
// tries again (unless a later report has moved it on meanwhile).
template <class Value>
void SettleKnownBest(std::map<std::string, Value, std::less<>>& known, const std::string& id, Value hoped,
                     const std::optional<Value>& stored) {
    auto found = known.find(id);
    if (found == known.end()) return;
    // For example, 40 was known, a report of 60 was queued and the account turns out to hold 75:
    // the entry becomes 75. If the database refused instead, the 60 is erased, but an 80 reported
    // meanwhile stays.
    if (stored) {
        found->second = std::max(found->second, *stored);
    } else if (found->second == hoped) {
        known.erase(found);
    }
}

}  // namespace

// Work may run more than once, as every retry starts it again from setUp; it must therefore assign
// its result and not add to it. Only StoreError is caught here.
template <class Work>
bool LocalGameServices::Attempt(const char* doing, Work&& work) {
    std::chrono::milliseconds waited{0};
    std::chrono::milliseconds pause = kFirstPause;
    while (true) {
        try {
            database_.setUp();
            work();
            warnings_.succeeded();
            return true;
        } catch (const StoreError& error) {
            // Pauses double from 5 ms to 320 ms, 635 ms in all, and then stay at 500 ms. The limit
            // is tested before a pause, so the last one may pass it: with 20,000 ms of patience
            // the waiting ends at 20,135 ms. A false from pause ends the retries at once.
            if (database_.locked() && waited < options_.lockedPatience && worker_.pause(pause)) {
                waited += pause;
                pause = std::min(pause * 2, kLongestPause);
                continue;
            }
            warnings_.failed(doing, error.what());
            return false;
        }
    }
}

template <class Result, class Done, class Work>
void LocalGameServices::answer(const char* doing, Done done, Work work) {
    // The sign-in is judged when the call is made, not when the job runs. Even this refusal goes
    // through post_, so done never runs inside the caller's own call.
    if (!signedIn_) {
        post_([done = std::move(done)]() mutable {
            if (done) done(ServiceStatus::NotSignedIn, Result{});
        });
        return;
    }
    // Shared because the job and its completion are separate closures: the job writes both
    // objects, the completion reads them.
    auto result = std::make_shared<Result>();
    auto status = std::make_shared<ServiceStatus>(ServiceStatus::Failed);
    worker_.submit(
        [this, doing, result, status, work = std::move(work)]() mutable {
            *status = Attempt(doing, [&] { work(*result); }) ? ServiceStatus::Success : ServiceStatus::Failed;
        },
        [result, status, done = std::move(done)]() mutable {
            if (done) done(*status, std::move(*result));
        });
}

LocalGameServices::LocalGameServices(const std::filesystem::path& folder, Post post, Options options)
    : database_(folder), post_(std::move(post)), options_(options), worker_(post_, options.pacing) {
    // The normal start reads the account right here, so the sign-in and the known bests are in
    // place when the constructor returns. Only a locked database is put off; any other StoreError
    // leaves the constructor.
    try {
        database_.setUp();
        signedIn_ = !options_.declineAutomaticSignIn && database_.readSignedIn();
        percents_ = database_.achievementPercents();
        scores_ = database_.bestScores();
    } catch (const StoreError&) {
        // Held by another game starting on the same cloud: the worker sets it up once it is free.
        if (!database_.locked()) throw;
        loadKnownBests();
    }
}

// What the constructor could not read, read on the worker and merged in: the
// reports made meanwhile were checked against the database anyway.
void LocalGameServices::loadKnownBests() {
    struct Known {
        bool signedIn = false;
        std::map<std::string, double, std::less<>> percents;
        std::map<std::string, std::int64_t, std::less<>> scores;
    };
    // The optional stays empty if the reading fails, and the completion then changes nothing. That
    // keeps a failed read apart from an account that holds no achievements or scores.
    auto known = std::make_shared<std::optional<Known>>();
    worker_.submit(
        [this, known] {
            Attempt("read the account", [&] {
                *known =
                    Known{database_.readSignedIn(), database_.achievementPercents(), database_.bestScores()};
            });
        },
        [this, known] {
            if (!*known) return;
            // Only ever turns the flag on: a sign-in accepted while the reading waited must not be
            // undone by an older stored state.
            if ((*known)->signedIn && !options_.declineAutomaticSignIn) signedIn_ = true;
            for (const auto& [id, percent] : (*known)->percents)
                percents_[id] = std::max(percents_[id], percent);
            for (const auto& [id, score] : (*known)->scores) {
                // emplace and not operator[], which would start a new entry at 0: a stored best of
                // -5 would then lose to a 0 that nobody scored.
                auto [place, added] = scores_.emplace(id, score);
                if (!added) place->second = std::max(place->second, score);
            }
        });
}

// The percent is capped before comparing, so an achievement already at the unlocked value cannot
// improve again. An id with no entry always counts as an improvement, even at 0 percent.
bool LocalGameServices::improves(std::string_view achievement, double percent) const {
    auto found = percents_.find(achievement);
    return found == percents_.end() || std::fmin(percent, kAchievementUnlockedPercent) > found->second;
}

bool LocalGameServices::improvesScore(std::string_view leaderboard, std::int64_t score) const {
    auto found = scores_.find(leaderboard);
    return found == scores_.end() || score > found->second;
}

void LocalGameServices::initialise(const GameServicesConfig& config) { debugLog_ = config.debugLog; }

void LocalGameServices::signIn(SignInKind kind, SignedIn done) {
    const bool accepted = kind == SignInKind::Interactive || !options_.declineAutomaticSignIn;
    // The flag changes in the posted function, so isSignedIn still gives the old answer right
    // after this call. Storing the sign-in is a separate job whose failure does not change what
    // done is told.
    post_([this, accepted, done = std::move(done)] {
        if (accepted) {
            signedIn_ = true;
            worker_.submit([this] { Attempt("keep the sign-in", [this] { database_.storeSignIn(true); }); });
        }
        if (debugLog_) engine::log().info("game services: sign-in {}", accepted ? "succeeded" : "declined");
        if (done) done(accepted);
    });
}

// The known best moves at once, so that the same report does not queue twice.
void LocalGameServices::reportProgress(std::string_view achievement, double percent) {
    // Below 0 means nothing; a report that is not a number is no report.
    if (!signedIn_ || !(percent >= 0.0) || !improves(achievement, percent)) {
        return;
    }
    // fmin returns the other operand when one is not a number, so the check above has to come
    // first; otherwise such a report would count as a full unlock.
    const double hoped = std::fmin(percent, kAchievementUnlockedPercent);
    std::string id(achievement);
    percents_[id] = hoped;
    auto stored = std::make_shared<std::optional<double>>();
    worker_.submit(
        [this, id, percent, stored] {
            Attempt("report an achievement", [&] { *stored = database_.improveAchievement(id, percent); });
        },
        [this, id, hoped, stored] { SettleKnownBest(percents_, id, hoped, *stored); });
}

void LocalGameServices::reportScore(std::string_view leaderboard, std::int64_t score, Posted done) {
    // Signed in, a score that beats nothing counts as posted: with a best of 900, a report of 700
    // gives done(true) and no job. Signed out, done gets false.
    if (!signedIn_ || !improvesScore(leaderboard, score)) {
        post_([posted = signedIn_, done = std::move(done)] {
            if (done) done(posted);
        });
        return;
    }
    std::string id(leaderboard);
    scores_[id] = score;
    auto stored = std::make_shared<std::optional<std::int64_t>>();
    worker_.submit(
        [this, id, score, stored] {
            Attempt("post a score", [&] { *stored = database_.improveScore(id, score); });
        },
        [this, id, score, stored, done = std::move(done)] {
            SettleKnownBest(scores_, id, score, *stored);
            if (done) done(stored->has_value());
        });
}

void LocalGameServices::loadAchievements(AchievementsLoaded done) {
    answer<std::vector<AchievementState>>("read the achievements", std::move(done),
                                          [this](auto& states) { states = database_.achievements(); });
}

void LocalGameServices::loadLeaderboards(LeaderboardsLoaded done) {
    answer<std::vector<LeaderboardBest>>("read the leaderboards", std::move(done),
                                         [this](auto& boards) { boards = database_.leaderboards(); });
}

void LocalGameServices::openSavedGame(std::string_view name, Opened done) {
    answer<SavedGameMetadata>(
        "open a saved game", std::move(done),
        [this, name = std::string(name)](auto& metadata) { metadata = database_.slot(name); });
}

void LocalGameServices::readSavedGame(const SavedGameMetadata& slot, Read done) {
    answer<std::vector<std::uint8_t>>(
        "read a saved game", std::move(done),
        [this, name = slot.name](auto& bytes) { bytes = database_.slotBytes(name); });
}

// The job runs after this call has returned, so it owns copies of the slot, the update and the
// bytes; the span may point at memory the caller reuses. debugLog_ is copied too, which spares the
// worker a read of the main thread's field.
void LocalGameServices::commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                        std::span<const std::uint8_t> bytes, Committed done) {
    answer<SavedGameMetadata>(
        "commit a saved game", std::move(done),
        [this, slot, update, bytes = std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
         debugLog = debugLog_](auto& stored) {
            stored = database_.commit(slot, update, bytes);
            if (debugLog && stored.playedTimeMs != update.playedTimeMs) {
                engine::log().info("game services: \"{}\" kept the longer-played version", slot.name);
            }
        });
}

bool LocalGameServices::waitForPendingWork(std::chrono::milliseconds limit) {
    return worker_.waitUntilIdle(limit);
}

}  // namespace platform
