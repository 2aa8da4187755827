/*
 * Converts seconds to whole ticks and advances the frame clock, whose running time grows by the
 * scaled length of each frame while the real length is kept beside it.
 */
#include "engine/game_clock.h"

#include <cmath>
#include <limits>

namespace engine {

Ticks secondsToTicks(double seconds) {
    // The negated test also turns NaN into 0.
    if (!(seconds > 0.0)) {
        return 0;
    }
    double ticks = std::nearbyint(seconds * static_cast<double>(kTicksPerSecond));
    constexpr double largest = static_cast<double>(std::numeric_limits<Ticks>::max() / 2);
    return ticks >= largest ? static_cast<Ticks>(largest) : static_cast<Ticks>(ticks);
}

Ticks GameClock::beginFrame(Ticks unscaled) {
    if (unscaled < 0) {
        unscaled = 0;
    }
    unscaledDelta_ = unscaled;
    // At scale 1 the count skips the trip through double, so it stays exact.
    delta_ = timeScale_ == 1.0f
                 ? unscaled
                 : static_cast<Ticks>(std::nearbyint(static_cast<double>(unscaled) * timeScale_));
    now_ += delta_;
    ++frameCount_;
    return delta_;
}

}  // namespace engine
