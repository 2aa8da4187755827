#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's view of an online game-services platform: sign-in, achievements,
// leaderboards and named saved-game slots. Every completion is delivered on the
// main thread in a later frame, never inside the call that asked for it.

enum class ServiceStatus { Success, NotSignedIn, Failed };

// The automatic sign-in of a start-up may be declined by the player; an
// interactive one comes from a button the player pressed.
enum class SignInKind { Automatic, Interactive };

struct GameServicesConfig {
    bool savedGames = false;
    bool debugLog = false;
};

// An opened slot. Version 0 is a slot nothing was committed to yet.
struct SavedGameMetadata {
    std::string name;
    std::int64_t version = 0;
    std::int64_t playedTimeMs = 0;
    std::string description;
};

struct SavedGameUpdate {
    std::int64_t playedTimeMs = 0;
    std::string description;
};

struct AchievementState {
    std::string id;
    bool revealed = false;
    bool unlocked = false;
    double percent = 0.0;
};

struct LeaderboardBest {
    std::string id;
    std::optional<std::int64_t> score;
    // When the best score was posted, as UTC text; empty without a score.
    std::string postedAt;
    // Where a service of many players ranks the best score, and the best
    // scores at the top of the board, first first; empty on a local account.
    std::optional<std::int64_t> rank;
    std::vector<std::int64_t> topScores;
};

class GameServices {
  public:
    using SignedIn = std::function<void(bool)>;
    using Opened = std::function<void(ServiceStatus, SavedGameMetadata)>;
    using Read = std::function<void(ServiceStatus, std::vector<std::uint8_t>)>;
    using Committed = std::function<void(ServiceStatus, SavedGameMetadata)>;
    using Posted = std::function<void(bool)>;
    using AchievementsLoaded = std::function<void(ServiceStatus, std::vector<AchievementState>)>;
    using LeaderboardsLoaded = std::function<void(ServiceStatus, std::vector<LeaderboardBest>)>;

    virtual ~GameServices() = default;

    virtual void initialise(const GameServicesConfig& config) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(SignInKind kind, SignedIn done) = 0;

    // A report of 0 reveals an achievement, 100 or more unlocks it, and only
    // an improvement is kept. Reports made while signed out are dropped.
    virtual void reportProgress(std::string_view achievement, double percent) = 0;
    // The board keeps the best score and when it was posted.
    virtual void reportScore(std::string_view leaderboard, std::int64_t score, Posted done) = 0;
    // The states of the achievements and boards reported so far, for the screens.
    virtual void loadAchievements(AchievementsLoaded done) = 0;
    virtual void loadLeaderboards(LeaderboardsLoaded done) = 0;

    // Opens a slot with automatic conflict resolution: a commit never replaces
    // a slot that holds more played time, whichever version it was made on.
    virtual void openSavedGame(std::string_view name, Opened done) = 0;
    virtual void readSavedGame(const SavedGameMetadata& slot, Read done) = 0;
    virtual void commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                 std::span<const std::uint8_t> bytes, Committed done) = 0;

    // Waits up to `limit` for the requests made so far to reach the account,
    // delivering nothing: only for the last save as the program ends. False
    // when they did not in time.
    virtual bool waitForPendingWork(std::chrono::milliseconds /*limit*/) { return true; }
};

}  // namespace platform
