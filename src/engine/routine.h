#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/coroutine.h"
#include "engine/game_clock.h"

namespace engine {

// A routine reads top to bottom like the behaviour it implements:
//
//   engine::Routine SpawnLoop() {
//       while (true) {
//           Check();
//           co_await engine::WaitSeconds{1.0f};
//       }
//   }
//
// Hand it to Component::startRoutine; the scene resumes it when its wait is over.
class Routine {
  public:
    enum class WaitKind { None, Seconds, NextFrame, Condition };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        Ticks waitTicks = 0;
        std::function<bool()> condition;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The scene starts it, so that it runs within its owner's lifetime.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game logic does not throw; a throw inside a routine is a bug, not a state to carry on from.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Waits this many seconds of scaled game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().waitKind = Routine::WaitKind::Seconds;
        routine.promise().waitTicks = secondsToTicks(seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().waitKind = Routine::WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) {
        routine.promise().waitKind = Routine::WaitKind::Condition;
        routine.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
