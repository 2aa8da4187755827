#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/task.h"
#include "platform/account_linking.h"
#include "platform/game_services.h"
#include "platform/secret_key.h"

namespace platform {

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

// The game services of an account on a catball-server, over HTTP. No request
// runs in the game's frame: on the desktop they run on the services' own
// thread, in the browser they wait for their answers in its event loop; each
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

    // Tests: blocks until the worker has nothing left to do but wait (not in the browser).
    void waitUntilIdle();

  private:
    // What the main thread reads and the completions change, kept apart so
    // that a completion arriving after the client is gone changes nothing.
    struct Shared {
        bool signedIn = false;
    };
    struct Worker;
    // A job is a member task: its parameters, not a lambda's captures, live as long as it waits.
    using Job = std::function<engine::Task<>(Worker&)>;

    void enqueue(Job job);
    // What the outbox holds after a delivery: reports to send at once (a
    // backlog goes a batch a step, so jobs are not held behind it), or reports
    // the server could not take now, tried again after the retry delay.
    enum class OutboxLeft { Nothing, MoreToSend, ForLater };
    // The job, when there is one, then a delivery from the outbox.
    engine::Task<OutboxLeft> step(std::optional<Job> job);
    // The oldest reports in one request, or one by one to a server that takes no batches.
    engine::Task<OutboxLeft> deliverOutbox(Worker& worker);
    engine::Task<bool> deliverOneByOne(Worker& worker, int count);
    void signOut(Worker& worker);

    engine::Task<> signInOn(Worker& worker, SignedIn done);
    engine::Task<> loadAchievementsFrom(Worker& worker, AchievementsLoaded done);
    engine::Task<> loadLeaderboardsFrom(Worker& worker, LeaderboardsLoaded done);
    engine::Task<LeaderboardStanding> standingOn(Worker& worker, std::string board);
    engine::Task<> createLinkCodeOn(Worker& worker, CodeMade done);
    engine::Task<> redeemLinkCodeOn(Worker& worker, std::string body, Linked done);
    engine::Task<> openSavedGameOn(Worker& worker, std::string path, Opened done);
    engine::Task<> readSavedGameFrom(Worker& worker, std::string path, Read done);
    engine::Task<> commitSavedGameTo(Worker& worker, std::string path, std::string body, Committed done);
    void finishSignIn(bool signedIn, SignedIn done);
    // Hands `done` its answer in a later frame, as every answer of the services
    // comes; a `done` left empty (the last save as the game ends) gets none.
    template <class Done, class... Answer>
    void answerLater(Done done, Answer... answer);

    Options options_;
    Post post_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<Worker> worker_;
    std::deque<Job> jobs_;
    // Only the steps touch it, one at a time.
    bool serverTakesBatches_ = true;

#ifdef __EMSCRIPTEN__
    // The browser has no thread for the services: a step runs in its event
    // loop, waiting for its answers there, and the next one is started from
    // a timer once it has ended.
    void startNextStep();
    engine::Task<> runStep(std::optional<Job> job);
    void scheduleNextStep(std::chrono::milliseconds delay);
    static void nextStepDue(void* services);
    engine::Task<> running_;
    OutboxLeft outboxLeft_ = OutboxLeft::Nothing;
    long timer_ = 0;
#else
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool stopping_ = false;
    bool busy_ = false;
    OutboxLeft outboxLeft_ = OutboxLeft::Nothing;
    std::thread thread_;
#endif
};

}  // namespace platform
