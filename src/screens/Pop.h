#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/timer_id.h"

// A short bounce of a widget that answers an action (a counter that changed, a thing bought, a
// merge): it swells by kSwell at once and settles back within kSeconds. A text grows its font, anything
// else its box. Played again mid-bounce, it starts over from the size at rest.
class Pop : public engine::Component {
  public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kSwell = 0.3f;

    void Play();
    // How much larger than at rest the widget is now: 0 at rest, up to kSwell.
    float Swell() const { return swell_; }

    void onDisable() override;

  private:
    engine::Routine Bounce();
    void Apply(float swell);

    std::optional<engine::RoutineId> running_;
    int restingFont_ = 0;
    glm::vec2 restingSize_{0.0f};
    glm::vec2 restingPosition_{0.0f};
    float swell_ = 0.0f;
};
