#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

// Work that may stop part-way to wait for an answer from far away and goes
// on where it stopped when the answer comes, written top to bottom:
//
//   engine::Task<int> Score() {
//       const Reply reply = co_await server.ask("/score");
//       co_return reply.number;
//   }
//
// A task starts when it is awaited, or when `start` is called on the one at
// the top; each task that awaits another goes on when that one finishes, with
// its result or its exception. Whatever resumes a waiting task (an answer's
// callback) runs the rest of it, up to the next wait.
template <typename T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
    coro::coroutine_handle<> continuation;
    // Set once the awaiting task has stopped to wait for this one.
    bool awaitingStopped = false;
    std::exception_ptr failure;

    coro::suspend_always initial_suspend() noexcept { return {}; }

    // Resumes the awaiting task only when it stopped to wait: one that finds
    // this task done at once goes on by itself, so a loop of tasks that finish
    // at once stays as flat as a loop of calls (the browser has no tail calls
    // to hand over with).
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(coro::coroutine_handle<Promise> finished) noexcept {
            auto& promise = finished.promise();
            if (promise.awaitingStopped) promise.continuation.resume();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    void return_value(T result) { value = std::move(result); }
    T take() {
        if (failure) std::rethrow_exception(failure);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {
        if (failure) std::rethrow_exception(failure);
    }
};

}  // namespace detail

template <typename T>
class Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // Destroying a task that waits drops the rest of its work: whatever would
    // have resumed it must be told first.
    ~Task() { reset(); }

    // For the task at the top: runs it up to its first wait, or to its end.
    void start() { handle_.resume(); }
    bool done() const { return !handle_ || handle_.done(); }
    // Once done: its result, or the exception it ended with.
    T result() { return handle_.promise().take(); }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> awaiting) {
        handle_.promise().continuation = awaiting;
        handle_.resume();
        if (handle_.done()) return false;
        handle_.promise().awaitingStopped = true;
        return true;
    }
    T await_resume() { return handle_.promise().take(); }

  private:
    friend promise_type;
    explicit Task(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace detail

}  // namespace engine
