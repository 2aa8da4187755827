/*
 * Checks when jobs run on the worker and when their answers reach the main thread, which Frames
 * stands in for by collecting posted calls until next() runs them. With AsSoonAsDone pacing a test
 * calls waitUntilIdle() before the frame that should carry the answer; with NextFrame pacing a
 * single next() must bring it without such a wait. Destroying a worker still runs the jobs in its
 * queue but drops their answers.
 */
#include "platform/service_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace platform {
namespace {

// The main thread's next frame, by hand.
struct Frames {
    std::vector<std::function<void()>> due;
    ServiceWorker::Post post() {
        return [this](std::function<void()> call) { due.push_back(std::move(call)); };
    }
    void next() {
        // A delivery may submit again and post while this loop runs; the new call goes to the
        // emptied list and waits for the following frame.
        auto calls = std::move(due);
        due.clear();
        for (auto& call : calls) call();
    }
};

TEST(ServiceWorker, DeliversInOrderInALaterFrameNeverInsideTheRequest) {
    for (auto pacing : {ServiceWorker::Pacing::AsSoonAsDone, ServiceWorker::Pacing::NextFrame}) {
        Frames frames;
        ServiceWorker worker(frames.post(), pacing);
        std::string order;
        for (char job : std::string("abc")) {
            worker.submit([] {}, [&order, job] { order += job; });
        }
        EXPECT_EQ(order, "") << "never inside submit";
        ASSERT_TRUE(worker.waitUntilIdle(std::chrono::seconds(10)));
        frames.next();
        EXPECT_EQ(order, "abc");
        EXPECT_TRUE(frames.due.empty()) << "idle, it posts nothing more";
    }
}

// A store that takes its time costs the frames nothing: they go on, and the
// answer comes in the first frame after the work is done.
TEST(ServiceWorker, SlowWorkDoesNotHoldUpTheFrames) {
    Frames frames;
    ServiceWorker worker(frames.post(), ServiceWorker::Pacing::AsSoonAsDone);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool delivered = false;
    // The job blocks until release is set, so the five frames below run with the work surely
    // unfinished. A shared_future can be copied into the job, which a plain future cannot.
    worker.submit([released] { released.wait(); }, [&delivered] { delivered = true; });
    for (int frame = 0; frame < 5; ++frame) frames.next();
    EXPECT_FALSE(delivered);
    release.set_value();
    ASSERT_TRUE(worker.waitUntilIdle(std::chrono::seconds(10)));
    frames.next();
    EXPECT_TRUE(delivered);
}

TEST(ServiceWorker, NextFramePacingAnswersInTheFrameAfterTheRequestAndChainsOnward) {
    Frames frames;
    ServiceWorker worker(frames.post(), ServiceWorker::Pacing::NextFrame);
    std::vector<int> seen;
    worker.submit([] {},
                  [&] {
                      seen.push_back(1);
                      worker.submit([] {}, [&] { seen.push_back(2); });
                  });
    frames.next();
    EXPECT_EQ(seen, std::vector<int>{1}) << "a request made in a delivery waits for the frame after";
    frames.next();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ServiceWorker, QueuedWorkIsDoneAtTheEndButItsAnswersAreDropped) {
    Frames frames;
    std::atomic<int> done{0};
    bool delivered = false;
    bool pausedFully = true;
    {
        ServiceWorker worker(frames.post(), ServiceWorker::Pacing::AsSoonAsDone);
        // This job holds the worker in a pause of an hour, so the three behind it are still queued
        // when the destructor runs. Without it they could finish earlier and the test would prove
        // nothing about the end. pause() returns false when it is cut short.
        worker.submit([&] { pausedFully = worker.pause(std::chrono::hours(1)); });
        for (int job = 0; job < 3; ++job) worker.submit([&] { ++done; }, [&] { delivered = true; });
    }
    EXPECT_FALSE(pausedFully) << "the end cuts a pause short";
    EXPECT_EQ(done.load(), 3);
    frames.next();
    EXPECT_FALSE(delivered) << "the poll posted before the end finds the worker gone";
}

}  // namespace
}  // namespace platform
