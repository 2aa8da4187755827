#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/game_clock.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/timer_id.h"

namespace engine {

class Component;

// The scene's routines and delayed calls. Everything here belongs to a
// component and ends with it; nothing runs for a component that is gone.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine at once up to its first wait.
    RoutineId start(Component& owner, Routine routine, Ticks now, std::int64_t frame);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& owner);

    TimerId invoke(Component& owner, std::function<void()> call, Ticks due, Ticks period);
    void cancelInvoke(TimerId id);
    void cancelInvokesOf(const Component& owner);
    bool isInvoking(const Component& owner) const;

    // Resumes the routines whose waits are over and makes the calls that are due.
    void runDue(Ticks now, std::int64_t frame);
    void clear();

    std::size_t routineCount() const;
    // Delayed calls still to come; the headless run reports it so a long run shows none piling up.
    std::size_t timerCount() const;

  private:
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        const Component* ownerAddress;
        Routine::Handle coroutine;
        Ticks due = 0;
        std::int64_t suspendedFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };
    struct TimerEntry {
        TimerId id;
        Handle<Component> owner;
        const Component* ownerAddress;
        std::function<void()> call;
        Ticks due;
        Ticks period;  // 0: once
        bool cancelled = false;
    };

    // Returns false when the routine has finished or was stopped while running.
    bool resume(std::size_t index, Ticks now, std::int64_t frame);
    void requestStop(RoutineEntry& entry);
    void runRoutines(Ticks now, std::int64_t frame);
    void runTimers(Ticks now);
    void compact();

    std::vector<RoutineEntry> routines_;
    std::vector<TimerEntry> timers_;
    static constexpr Ticks kNoTimerDue = std::numeric_limits<Ticks>::max();
    // No timer that is not cancelled falls due before this, so most frames skip the walk.
    Ticks nextTimerDue_ = kNoTimerDue;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
    // Whether an entry has ended since the last compaction: most frames nothing
    // has, and every removed component asks for one.
    bool ended_ = false;
};

}  // namespace engine
