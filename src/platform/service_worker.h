#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The one thread that does an online service's slow work (its storage today,
// a network tomorrow) in the order it was asked for, so that no frame waits
// on it. What a job found comes back to the main thread through `post`, the
// game's post-to-next-frame path, as the job's `deliver` call. The browser,
// which starts no threads, does each job when it is submitted; its answer
// still comes in a later frame.
//
// Every call but `pause` and `stopping` is made on the main thread. `work`
// runs on the worker and must touch nothing the main thread uses; `deliver`
// runs on the main thread, never inside `submit`, and holds by handle
// whatever may be gone by then.
class ServiceWorker {
  public:
    using Post = std::function<void(std::function<void()>)>;

    enum class Pacing {
        // In the first frame after the work is done: a slow or locked store
        // costs no frame any time.
        AsSoonAsDone,
        // Always in the frame after the request, the start of that frame
        // waiting for the worker: for tests that count frames.
        NextFrame,
    };

    ServiceWorker(Post post, Pacing pacing);
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;
    // Does the jobs still queued, each once with its pauses cut short (what
    // the player did last still reaches a free store; a held one costs no
    // wait), drops their deliveries, and joins the thread.
    ~ServiceWorker();

    void submit(std::function<void()> work, std::function<void()> deliver = {});
    // Waits up to `limit` for every job submitted so far to be done, without
    // delivering: for the last save before the program ends. False on timeout.
    bool waitUntilIdle(std::chrono::milliseconds limit);

    // On the worker: sleeps `pause` unless asked to stop meanwhile. False when stopping.
    bool pause(std::chrono::milliseconds pause);
    bool stopping() const;

  private:
    struct Job {
        std::uint64_t number = 0;
        std::function<void()> work;
        std::function<void()> deliver;
    };
    // What the delivering calls posted to the game share with the worker:
    // a call that runs after the worker is gone finds it expired and does nothing.
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> queued;
        std::vector<Job> done;
        std::uint64_t doneUpTo = 0;
        bool stop = false;
    };

    void run();
    // With the lock held and a job queued: does the first one, the lock let go meanwhile.
    void doNextJob(std::unique_lock<std::mutex>& lock);
    void schedulePoll();
    void poll();
    std::vector<Job> takeDone(std::uint64_t upTo);

    Post post_;
    Pacing pacing_;
    std::shared_ptr<Shared> shared_;
    std::uint64_t submitted_ = 0;
    std::uint64_t delivered_ = 0;
    bool pollPosted_ = false;
    std::thread thread_;
};

}  // namespace platform
