// The desktop's way of running the networked services: one thread of their
// own, on which libcurl's requests block, never the game's.
#include <exception>

#include "engine/log.h"
#include "platform/network_game_services.h"
#include "platform/network_services_worker.h"

namespace platform {

NetworkGameServices::NetworkGameServices(Options options, SecretKey key, Post post)
    : options_(std::move(options)),
      post_(std::move(post)),
      worker_(std::make_unique<Worker>(openServicesTransport(options_.url), options_.dataFolder,
                                       std::move(key))) {
    thread_ = std::thread([this] { run(); });
}

NetworkGameServices::~NetworkGameServices() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NetworkGameServices::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void NetworkGameServices::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty() && outboxLeft_ != OutboxLeft::MoreToSend) {
            idle_.notify_all();
            if (outboxLeft_ == OutboxLeft::ForLater)
                wake_.wait_for(lock, options_.retryDelay);
            else
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
        }
        std::optional<Job> job;
        if (!jobs_.empty()) {
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        busy_ = true;
        lock.unlock();
        // A full disk or a damaged outbox: the request fails, the game plays on, and the outbox
        // is tried again after the retry delay.
        OutboxLeft left = OutboxLeft::ForLater;
        try {
            auto task = step(std::move(job));
            task.start();
            // libcurl answers before its call returns, so the step has run to its end.
            if (!task.done()) std::terminate();
            left = task.result();
        } catch (const std::exception& error) {
            engine::log().warn("game services: {}", error.what());
        }
        lock.lock();
        outboxLeft_ = left;
        busy_ = false;
    }
}

void NetworkGameServices::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

bool NetworkGameServices::waitForPendingWork(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [&] { return jobs_.empty() && !busy_; });
}

}  // namespace platform
