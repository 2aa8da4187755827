#include "platform/service_worker.h"

#include <algorithm>
#include <utility>

namespace platform {

ServiceWorker::ServiceWorker(Post post, Pacing pacing)
    : post_(std::move(post)), pacing_(pacing), shared_(std::make_shared<Shared>()) {
#ifndef __EMSCRIPTEN__
    thread_ = std::thread([this] { run(); });
#endif
}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->changed.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ServiceWorker::submit(std::function<void()> work, std::function<void()> deliver) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queued.push_back({++submitted_, std::move(work), std::move(deliver)});
    }
    shared_->changed.notify_all();
#ifdef __EMSCRIPTEN__
    // The browser starts no threads, and its storage is in memory (written back to
    // the browser's own storage asynchronously), so the job is done now; its answer
    // still comes in a later frame.
    {
        std::unique_lock lock(shared_->mutex);
        while (!shared_->queued.empty()) doNextJob(lock);
    }
#endif
    schedulePoll();
}

bool ServiceWorker::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(shared_->mutex);
    const std::uint64_t target = submitted_;
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->doneUpTo >= target; });
}

bool ServiceWorker::pause(std::chrono::milliseconds pause) {
#ifdef __EMSCRIPTEN__
    // Nothing else holds the browser's storage, so there is nothing to wait for.
    (void)pause;
    return !stopping();
#endif
    std::unique_lock lock(shared_->mutex);
    return !shared_->changed.wait_for(lock, pause, [&] { return shared_->stop; });
}

bool ServiceWorker::stopping() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->stop;
}

void ServiceWorker::run() {
    std::unique_lock lock(shared_->mutex);
    while (true) {
        shared_->changed.wait(lock, [&] { return shared_->stop || !shared_->queued.empty(); });
        if (shared_->queued.empty()) return;
        doNextJob(lock);
    }
}

void ServiceWorker::doNextJob(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(shared_->queued.front());
    shared_->queued.pop_front();
    lock.unlock();
    job.work();
    job.work = nullptr;
    lock.lock();
    shared_->doneUpTo = job.number;
    shared_->done.push_back(std::move(job));
    shared_->changed.notify_all();
}

// One posted call a frame while answers are outstanding, none while idle.
void ServiceWorker::schedulePoll() {
    if (pollPosted_) return;
    pollPosted_ = true;
    post_([this, alive = std::weak_ptr<Shared>(shared_)] {
        if (alive.expired()) return;
        poll();
    });
}

void ServiceWorker::poll() {
    pollPosted_ = false;
    std::uint64_t upTo = submitted_;
    if (pacing_ == Pacing::NextFrame) {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return shared_->doneUpTo >= upTo || shared_->stop; });
    }
    // A delivery may submit again; that job is answered in a later frame.
    for (Job& job : takeDone(upTo)) {
        delivered_ = job.number;
        if (job.deliver) job.deliver();
    }
    if (delivered_ < submitted_) schedulePoll();
}

std::vector<ServiceWorker::Job> ServiceWorker::takeDone(std::uint64_t upTo) {
    std::lock_guard lock(shared_->mutex);
    auto& done = shared_->done;
    auto end = std::find_if(done.begin(), done.end(), [upTo](const Job& job) { return job.number > upTo; });
    std::vector<Job> due(std::make_move_iterator(done.begin()), std::make_move_iterator(end));
    done.erase(done.begin(), end);
    return due;
}

}  // namespace platform
