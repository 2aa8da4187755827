#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/cloud_database.h"
#include "platform/game_services.h"
#include "platform/repeated_warning.h"
#include "platform/service_worker.h"

namespace platform {

// The game services of a local account whose cloud is its own SQLite database
// in its own folder: the sign-in state, the achievements, the leaderboards'
// best scores and the saved-game slots survive the game and its data folder.
// The database is worked on by a worker thread, never the game's; completions
// go through `post`, which must run them on the main thread in a later frame.
// A database another program holds is tried again with growing pauses; one
// that refuses becomes a Failed status and a warning (said once however often
// it repeats), never an exception into the game.
class LocalGameServices : public GameServices {
  public:
    using Post = ServiceWorker::Post;

    struct Options {
        // Declines the automatic sign-in of this start-up; an interactive
        // sign-in from a button still succeeds.
        bool declineAutomaticSignIn = false;
        ServiceWorker::Pacing pacing = ServiceWorker::Pacing::AsSoonAsDone;
        // How long one request keeps trying a cloud that another program
        // holds before it fails; the next request tries again.
        std::chrono::milliseconds lockedPatience{20'000};
    };

    // Opens or creates the folder and its database. Throws StoreError when
    // either cannot be used; a database only held by another program is not
    // that, and is set up by the worker once it is free.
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
    bool waitForPendingWork(std::chrono::milliseconds limit) override;

  private:
    // On the worker: runs `work` on the database, set up first if need be,
    // trying again while another program holds it. False when it failed.
    template <class Work>
    bool Attempt(const char* doing, Work&& work);
    // Signed in, does `work` on a result on the worker and delivers the status
    // and the result; signed out, delivers NotSignedIn.
    template <class Result, class Done, class Work>
    void answer(const char* doing, Done done, Work work);

    void loadKnownBests();
    bool improves(std::string_view achievement, double percent) const;
    bool improvesScore(std::string_view leaderboard, std::int64_t score) const;

    // Touched by the worker alone once the constructor is done.
    CloudDatabase database_;
    RepeatedWarning warnings_;

    // The main thread's: the best known so far, so that the many reports that
    // improve nothing (every ball written, every stage) cost no work at all;
    // a report that may improve is checked against the database again.
    std::map<std::string, double, std::less<>> percents_;
    std::map<std::string, std::int64_t, std::less<>> scores_;
    Post post_;
    Options options_;
    bool signedIn_ = false;
    bool debugLog_ = false;

    // Last, so it stops before anything its jobs use goes.
    ServiceWorker worker_;
};

}  // namespace platform
