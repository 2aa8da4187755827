// The browser's way of running the networked services: it starts no threads,
// so each step runs in the page's event loop, its requests answered by fetch
// in later turns of it, and no frame waits for them.
#include <emscripten/eventloop.h>

#include <exception>

#include "engine/log.h"
#include "platform/network_game_services.h"
#include "platform/network_services_worker.h"

namespace platform {

NetworkGameServices::NetworkGameServices(Options options, SecretKey key, Post post)
    : options_(std::move(options)),
      post_(std::move(post)),
      worker_(std::make_unique<Worker>(openServicesTransport(options_.url), options_.dataFolder,
                                       std::move(key))) {}

NetworkGameServices::~NetworkGameServices() {
    if (timer_ != 0) emscripten_clear_timeout(timer_);
    // A step waiting for an answer is dropped here; the transport, gone with
    // the worker right after, never hands it the answer.
    running_ = {};
}

void NetworkGameServices::enqueue(Job job) {
    jobs_.push_back(std::move(job));
    startNextStep();
}

void NetworkGameServices::startNextStep() {
    if (!running_.done()) return;
    if (timer_ != 0) {
        emscripten_clear_timeout(timer_);
        timer_ = 0;
    }
    std::optional<Job> job;
    if (!jobs_.empty()) {
        job = std::move(jobs_.front());
        jobs_.pop_front();
    }
    running_ = runStep(std::move(job));
    running_.start();
}

engine::Task<> NetworkGameServices::runStep(std::optional<Job> job) {
    try {
        outboxLeft_ = co_await step(std::move(job));
    } catch (const std::exception& error) {
        // A full disk or a damaged outbox: the request fails, the game plays on, and the outbox
        // is tried again after the retry delay.
        engine::log().warn("game services: {}", error.what());
        outboxLeft_ = OutboxLeft::ForLater;
    }
    // The next step starts from the event loop: this one's frame is still running here.
    if (!jobs_.empty() || outboxLeft_ == OutboxLeft::MoreToSend)
        scheduleNextStep(std::chrono::milliseconds(0));
    else if (outboxLeft_ == OutboxLeft::ForLater)
        scheduleNextStep(options_.retryDelay);
}

void NetworkGameServices::scheduleNextStep(std::chrono::milliseconds delay) {
    timer_ =
        emscripten_set_timeout(&NetworkGameServices::nextStepDue, static_cast<double>(delay.count()), this);
}

void NetworkGameServices::nextStepDue(void* services) {
    auto& self = *static_cast<NetworkGameServices*>(services);
    self.timer_ = 0;
    self.startNextStep();
}

// The page cannot block; nothing calls this there but the end of a game, which gets no wait.
void NetworkGameServices::waitUntilIdle() {}

bool NetworkGameServices::waitForPendingWork(std::chrono::milliseconds) {
    return jobs_.empty() && running_.done();
}

}  // namespace platform
