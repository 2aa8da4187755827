#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "engine/timer_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The short message of the battle screen: a line in the player's language over every window and
// overlay, near what it answers, that fades after a couple of seconds. It takes no taps. A new
// message replaces the one showing, so rapid refusals each show.
class Toast : public engine::Component {
  public:
    static inline engine::SingleInstance<Toast> current;

    static constexpr float kShownSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.5f;
    // Above the point it answers, so the finger that tapped does not hide it.
    static constexpr float kLift = 90.0f;

    // The message's box (under the toast's object), its backing and its text.
    engine::Handle<engine::ui::Image> Backing;
    engine::Handle<engine::ui::Text> MessageText;
    // Where a message may stand: its centre is kept this far inside the canvas's edges.
    glm::vec2 CanvasSize{720.0f, 1280.0f};

    void awake() override;
    void onDisable() override;

    // Shows `text` centred kLift above `near` (canvas units), kept on the canvas.
    void Show(const std::string& text, glm::vec2 near);
    // Shows `text` above the last place the pointer touched.
    void ShowAtPointer(const std::string& text);
    // What is shown now; empty once it has faded.
    std::string Shown() const;

    // Through the registered toast; nothing while none is registered.
    static void ShowOnCurrent(const std::string& text);

  private:
    engine::Routine FadeOut();
    void SetAlpha(float alpha);

    std::optional<engine::RoutineId> running_;
};
