#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/account_linking.h"
#include "platform/game_services.h"
#include "platform/secret_key.h"

namespace platform {

class ReportOutbox;
class ServicesHttp;

// One place on a board.
struct LeaderboardEntry {
    std::int64_t rank = 0;
    std::string account;
    std::int64_t score = 0;
};

// A board as the leaderboard screen shows it.
struct LeaderboardStanding {
    std::string id;
    std::vector<LeaderboardEntry> top;
    // The player's own rank and the places around it; 0 without a score.
    std::int64_t rank = 0;
    std::vector<LeaderboardEntry> aroundMe;
};

// The game services of an account on a catball-server, over HTTP. Every
// request runs on the services' own worker thread, never on the game's; its
// completion is posted to the main thread. Achievement and score reports go
// first to an outbox in the player's data folder and are delivered from there
// in order, each with an id the server deduplicates by, so a report made while
// the server cannot be reached arrives later, once.
class NetworkGameServices : public GameServices, public AccountLinking {
  public:
    using Post = std::function<void(std::function<void()>)>;

    struct Options {
        std::string url;
        // Where the outbox and the sealed token live.
        std::filesystem::path dataFolder;
        bool declineAutomaticSignIn = false;
        // How long the outbox waits before trying again after a failed delivery.
        std::chrono::milliseconds retryDelay{2000};
    };

    // `post` must be safe to call from the worker thread. Throws StoreError
    // when the outbox cannot be opened.
    NetworkGameServices(Options options, SecretKey key, Post post);
    ~NetworkGameServices() override;

    void initialise(const GameServicesConfig& config) override;
    bool isSignedIn() const override { return shared_->signedIn; }
    void signIn(SignInKind kind, SignedIn done) override;
    void reportProgress(std::string_view achievement, double percent) override;
    void reportScore(std::string_view leaderboard, std::int64_t score, Posted done) override;
    void loadAchievements(AchievementsLoaded done) override;
    void loadLeaderboards(LeaderboardsLoaded done) override;
    void openSavedGame(std::string_view name, Opened done) override;
    void readSavedGame(const SavedGameMetadata& slot, Read done) override;
    void commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                         std::span<const std::uint8_t> bytes, Committed done) override;

    // Waits for the requests asked for so far; reports are safe once in the outbox.
    bool waitForPendingWork(std::chrono::milliseconds limit) override;

    void createLinkCode(CodeMade done) override;
    void redeemLinkCode(std::string_view code, Linked done) override;

    // Tests: blocks until the worker has nothing left to do but wait.
    void waitUntilIdle();

  private:
    // What the main thread reads and the completions change, kept apart so
    // that a completion arriving after the client is gone changes nothing.
    struct Shared {
        bool signedIn = false;
    };
    struct Worker;
    using Job = std::function<void(Worker&)>;

    void enqueue(Job job);
    void run();
    void deliverOutbox(Worker& worker);
    void finishSignIn(bool signedIn, SignedIn done);
    LeaderboardStanding standingOn(Worker& worker, const std::string& board);

    Options options_;
    Post post_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<Worker> worker_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    bool busy_ = false;
    bool outboxWaiting_ = false;
    std::thread thread_;
};

}  // namespace platform
