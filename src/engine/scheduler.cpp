/*
 * Runs coroutines and delayed calls on behalf of components, each entry tied to its owner. runDue
 * first resumes the routines whose wait is over, then makes the timer calls that have come due;
 * both walks go by index, because the code they run may append to the vectors. Ending an entry
 * only marks it: a routine loses its coroutine handle, a timer gets its cancelled flag, and ended_
 * records that there is something to sweep. compact erases the marked entries once passDepth_ is
 * back to zero, so indices hold during a pass or a resume.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

Scheduler::~Scheduler() { clear(); }

RoutineId Scheduler::start(Component& owner, Routine routine, Ticks now, std::int64_t frame) {
    if (!routine.valid()) {
        return 0;
    }
    RoutineId id = nextId_++;
    routines_.push_back({id, Handle<Component>(owner), &owner, routine.release()});
    // A routine that finishes in its first run also yields 0, which no entry has as its id because
    // nextId_ starts at 1.
    if (!resume(routines_.size() - 1, now, frame)) {
        return 0;
    }
    return id;
}

bool Scheduler::resume(std::size_t index, Ticks now, std::int64_t frame) {
    Routine::Handle coroutine = routines_[index].coroutine;
    // Cleared so the previous wait does not carry over; a suspension that sets no kind is then
    // treated as due in the next frame's pass.
    coroutine.promise().waitKind = Routine::WaitKind::None;
    routines_[index].running = true;
    // No compaction while it runs: it may stop routines, and indices must stay put.
    ++passDepth_;
    coroutine.resume();
    --passDepth_;
    // The routine may have started others, so the vector may have moved.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (entry.stopRequested || coroutine.done()) {
        coroutine.destroy();
        entry.coroutine = {};
        ended_ = true;
        return false;
    }
    auto& promise = coroutine.promise();
    entry.due = now + promise.waitTicks;
    entry.suspendedFrame = frame;
    return true;
}

void Scheduler::requestStop(RoutineEntry& entry) {
    if (!entry.coroutine) {
        return;
    }
    // A coroutine must not be destroyed while it is executing, so one that stops itself is only
    // flagged here, and resume destroys it once control comes back.
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    entry.coroutine.destroy();
    entry.coroutine = {};
    ended_ = true;
}

void Scheduler::stopRoutine(RoutineId id) {
    for (auto& entry : routines_) {
        if (entry.id == id) {
            requestStop(entry);
        }
    }
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (auto& entry : routines_) {
        if (entry.ownerAddress == &owner) {
            requestStop(entry);
        }
    }
    compact();
}

TimerId Scheduler::invoke(Component& owner, std::function<void()> call, Ticks due, Ticks period) {
    TimerId id = nextId_++;
    // A negative period counts as 0, so the call is made once.
    timers_.push_back({id, Handle<Component>(owner), &owner, std::move(call), due, period < 0 ? 0 : period});
    nextTimerDue_ = std::min(nextTimerDue_, due);
    return id;
}

void Scheduler::cancelInvoke(TimerId id) {
    for (auto& timer : timers_) {
        if (timer.id == id) {
            // nextTimerDue_ is left alone: a bound that is too early costs one walk, which works
            // it out again.
            timer.cancelled = true;
            ended_ = true;
        }
    }
}

void Scheduler::cancelInvokesOf(const Component& owner) {
    for (auto& timer : timers_) {
        if (timer.ownerAddress == &owner) {
            timer.cancelled = true;
            ended_ = true;
        }
    }
    compact();
}

bool Scheduler::isInvoking(const Component& owner) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const TimerEntry& timer) {
        return !timer.cancelled && timer.ownerAddress == &owner && timer.owner.exists();
    });
}

void Scheduler::runDue(Ticks now, std::int64_t frame) {
    ++passDepth_;
    runRoutines(now, frame);
    runTimers(now);
    --passDepth_;
    compact();
}

void Scheduler::runRoutines(Ticks now, std::int64_t frame) {
    // Routines started during this pass have just run up to their first wait; they wait from now.
    const std::size_t count = routines_.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineEntry& entry = routines_[index];
        if (!entry.coroutine) {
            continue;
        }
        if (!entry.owner.exists()) {
            requestStop(entry);
            continue;
        }
        // A routine that suspended in this frame is passed over whatever it waits for: started in
        // frame 10, it is not looked at again before frame 11.
        if (entry.suspendedFrame == frame) {
            continue;
        }
        auto& promise = entry.coroutine.promise();
        bool due = false;
        switch (promise.waitKind) {
            case Routine::WaitKind::Seconds:
                due = now >= entry.due;
                break;
            case Routine::WaitKind::NextFrame:
            case Routine::WaitKind::None:
                due = true;
                break;
            case Routine::WaitKind::Condition:
                due = !promise.condition || promise.condition();
                break;
        }
        // Looked up by index again, since the condition may have started routines and moved the
        // vector.
        if (due && routines_[index].coroutine) {
            resume(index, now, frame);
        }
    }
}

void Scheduler::runTimers(Ticks now) {
    if (now < nextTimerDue_) {
        return;
    }
    // Worked out again below; calls made meanwhile that add timers lower it too.
    nextTimerDue_ = kNoTimerDue;
    const std::size_t count = timers_.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A repeating timer catches up within one pass: with due 100, period 10 and now 125 it is
        // called for 100, 110 and 120, and is left due at 130.
        while (!timers_[index].cancelled && timers_[index].due <= now) {
            TimerEntry& timer = timers_[index];
            if (!timer.owner.exists()) {
                timer.cancelled = true;
                ended_ = true;
                break;
            }
            // Settled before the call, so a one-time timer no longer counts in isInvoking while
            // its own call runs.
            if (timer.period == 0) {
                timer.cancelled = true;
                ended_ = true;
            } else {
                timer.due += timer.period;
            }
            // Copied: the call may add timers and move the vector.
            std::function<void()> call = timer.call;
            call();
        }
        if (!timers_[index].cancelled) {
            nextTimerDue_ = std::min(nextTimerDue_, timers_[index].due);
        }
    }
}

void Scheduler::compact() {
    // When a pass holds the sweep back, ended_ stays set, so a later compaction still finds the
    // work.
    if (passDepth_ > 0 || !ended_) {
        return;
    }
    ended_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& entry) { return !entry.coroutine; }),
                    routines_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const TimerEntry& timer) { return timer.cancelled; }),
                  timers_.end());
}

void Scheduler::clear() {
    for (auto& entry : routines_) {
        if (entry.coroutine && !entry.running) {
            entry.coroutine.destroy();
        }
        entry.coroutine = {};
    }
    routines_.clear();
    timers_.clear();
    nextTimerDue_ = kNoTimerDue;
    ended_ = false;
}

// Ended entries can linger until the next compaction, so the vector's size would count too many.
std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineEntry& entry) { return entry.coroutine; }));
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                  [](const TimerEntry& timer) { return !timer.cancelled; }));
}

}  // namespace engine
