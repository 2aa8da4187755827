#pragma once

#include <cstdint>

namespace engine {

// Game time is counted in whole ticks so that waits add up exactly: at any
// common frame rate (24, 25, 30, 50, 60, 72, 90, 100, 120, 144, 240 per
// second) and at the 0.02 s physics step, a frame is a whole number of ticks,
// and a wait of 1.5 s at 60 frames per second takes exactly 90 frames.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond =
    2 * 2 * 2 * 2 * 2 * 2 * 3 * 3 * 5 * 5 * 5 * 5 * 5 * 5 * 7;  // 63 000 000

Ticks secondsToTicks(double seconds);
// Inline: the frame reads its time in seconds dozens of times.
inline double ticksToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// The frame's view of time. Only the frame loop advances it; game code reads it.
class GameClock {
  public:
    static constexpr Ticks kFixedStep = kTicksPerSecond / 50;

    float deltaTime() const {
        return inFixedStep_ ? fixedDeltaTime() : static_cast<float>(ticksToSeconds(delta_));
    }
    float unscaledDeltaTime() const { return static_cast<float>(ticksToSeconds(unscaledDelta_)); }
    static float fixedDeltaTime() { return static_cast<float>(ticksToSeconds(kFixedStep)); }

    // Running time since the clock began, scaled. A double: a float loses
    // whole milliseconds after a few hours of play.
    double time() const { return ticksToSeconds(now_); }
    Ticks now() const { return now_; }
    Ticks deltaTicks() const { return delta_; }
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Starts a frame of the given real duration; returns the scaled ticks it adds.
    Ticks beginFrame(Ticks unscaled);
    void beginFixedStep() { inFixedStep_ = true; }
    void endFixedStep() { inFixedStep_ = false; }

  private:
    Ticks now_ = 0;
    Ticks delta_ = 0;
    Ticks unscaledDelta_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    bool inFixedStep_ = false;
};

}  // namespace engine
