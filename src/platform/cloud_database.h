#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_services.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace platform {

// The local account's own SQLite database in its folder: the sign-in state,
// the achievements, the leaderboards' best scores and the saved-game slots.
// Plain and blocking, for one thread at a time (the services' worker). Every
// call throws StoreError when the database refuses; `locked` then tells
// whether another program holding it was the reason, so that waiting may cure it.
class CloudDatabase {
  public:
    // Opens or creates the folder and the file, which takes no lock. Throws
    // StoreError when either cannot be used.
    explicit CloudDatabase(const std::filesystem::path& folder);
    ~CloudDatabase();

    // The tables, made when missing, and the statements kept for the reports.
    void setUp();
    bool isSetUp() const { return statements_ != nullptr; }
    // Whether the last failure was the database being held by another connection.
    bool locked() const;

    bool readSignedIn();
    void storeSignIn(bool signedIn);
    std::map<std::string, double, std::less<>> achievementPercents();
    std::map<std::string, std::int64_t, std::less<>> bestScores();

    // Each returns what the account holds afterwards.
    double improveAchievement(std::string_view achievement, double percent);
    std::int64_t improveScore(std::string_view leaderboard, std::int64_t score);

    std::vector<AchievementState> achievements();
    std::vector<LeaderboardBest> leaderboards();
    SavedGameMetadata slot(std::string_view name);
    // A slot nothing was committed to reads as no bytes.
    std::vector<std::uint8_t> slotBytes(std::string_view name);
    // Resolved by the account's slot rule; returns the slot as it stands afterwards.
    SavedGameMetadata commit(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                             std::span<const std::uint8_t> bytes);

  private:
    struct Statements;

    SqliteConnection connection_;
    // Prepared once: a stage reached reports a dozen achievements and a
    // score, and preparing a statement costs more than running it.
    std::unique_ptr<Statements> statements_;
};

}  // namespace platform
