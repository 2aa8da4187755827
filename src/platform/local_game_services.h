#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/game_services.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace platform {

// The game services of a local account whose cloud is its own SQLite database
// in its own folder: the sign-in state, the achievements, the leaderboards'
// best scores and the saved-game slots survive the game and its data folder.
// Completions go through `post`, which must run them on the main thread in a
// later frame. A database failure during play becomes a Failed status and a
// logged warning, never an exception into the game.
class LocalGameServices : public GameServices {
  public:
    using Post = std::function<void(std::function<void()>)>;

    struct Options {
        // Declines the automatic sign-in of this start-up; an interactive
        // sign-in from a button still succeeds.
        bool declineAutomaticSignIn = false;
    };

    // Opens or creates the folder and its database. Throws StoreError when
    // either cannot be used.
    LocalGameServices(const std::filesystem::path& folder, Post post, Options options);

    void initialise(const GameServicesConfig& config) override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn(SignInKind kind, SignedIn done) override;
    void reportProgress(std::string_view achievement, double percent) override;
    void reportScore(std::string_view leaderboard, std::int64_t score, Posted done) override;
    void loadAchievements(AchievementsLoaded done) override;
    void loadLeaderboards(LeaderboardsLoaded done) override;
    void openSavedGame(std::string_view name, Opened done) override;
    void readSavedGame(const SavedGameMetadata& slot, Read done) override;
    void commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                         std::span<const std::uint8_t> bytes, Committed done) override;

  private:
    // Does `work` on the result now, signed in, and delivers the status and the
    // result through `post`: NotSignedIn signed out, Failed when the database refused.
    template <class Result, class Done, class Work>
    void answer(const char* doing, Done done, Work work);

    SavedGameMetadata slotMetadata(std::string_view name);
    void storeSignIn(bool signedIn);
    void improveAchievement(std::string_view achievement, double percent);
    bool improveScore(std::string_view leaderboard, std::int64_t score);
    SavedGameMetadata commitResolved(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                     std::span<const std::uint8_t> bytes);

    void loadBests();
    bool improves(std::string_view achievement, double percent) const;
    bool improvesScore(std::string_view leaderboard, std::int64_t score) const;

    SqliteConnection connection_;
    // Prepared once: a stage reached reports a dozen achievements and a score,
    // and preparing a statement costs more than running it.
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement selectPercent_;
    SqliteStatement upsertPercent_;
    SqliteStatement selectScore_;
    SqliteStatement upsertScore_;
    // The best known so far, so the many reports that improve nothing (every
    // ball written, every stage) cost no database access; a report that may
    // improve is checked against the database again.
    std::map<std::string, double, std::less<>> percents_;
    std::map<std::string, std::int64_t, std::less<>> scores_;
    Post post_;
    Options options_;
    bool signedIn_ = false;
    bool debugLog_ = false;
};

}  // namespace platform
