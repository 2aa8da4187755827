// Touches fed from inside a frame, as the automatic player feeds them, reach
// the pointer routing and the frame's updates just as a window's do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Gesture.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_factory.h"

namespace {

using Log = std::vector<std::string>;

// Writes what the pointer routing delivers into a log shared by several widgets, so that a test
// can check the order across them and not just the counts.
class Recorder final : public engine::Component,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerEnterHandler {
  public:
    // Not owned, and used without a check, so it must be set before the first frame that feeds a
    // touch.
    Log* log = nullptr;
    void onPointerDown(const engine::ui::PointerEvent&) override {
        log->push_back("down " + gameObject().name());
    }
    void onPointerEnter(const engine::ui::PointerEvent&) override {
        log->push_back("enter " + gameObject().name());
    }
};

// Reads the release in its update, as the ball strip ends a drag.
class ReleaseWatch final : public engine::Component {
  public:
    // The same log as the recorders', which places the release among their events.
    Log* log = nullptr;
    void update() override {
        if (runtime().input().pointerReleasedThisFrame()) {
            log->push_back("released");
        }
    }
};

// Feeds its gesture one touch a frame from a routine.
class Finger final : public engine::Component {
  public:
    autoplay::Gesture gesture;
    // The gesture is filled in after the component is added, so the routine has to begin later
    // than that: over an empty gesture it would end at once.
    void start() override { startRoutine(Play()); }

  private:
    engine::Routine Play() {
        // The loop walks the member itself, not a copy, so the gesture must stay unchanged while
        // the routine runs.
        for (const autoplay::Touch& touch : gesture) {
            autoplay::Apply(touch, runtime().input());
            // Without this wait the press, moves and release would fall into one frame, and no
            // frame would see the pointer held.
            co_await engine::NextFrame{};
        }
    }
};

// Members are initialised in the order written: the scene comes from the runtime and the canvas
// from the scene, so these three must keep their order.
struct FingerScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    engine::GameObject& canvas = engine::ui::makeCanvas(scene);
    Log log;

    glm::vec2 centreOf(const engine::Component& widget) {
        return widget.getComponent<engine::ui::RectTransform>()->rect().center();
    }
    Recorder& box(const std::string& name, glm::vec2 position) {
        auto& image = engine::ui::makeImage(scene, canvas.transform(),
                                            engine::ui::WidgetDef::centred(name, {100.0f, 100.0f}, position));
        auto& recorder = image.gameObject().addComponent<Recorder>();
        recorder.log = &log;
        return recorder;
    }
    // The returned finger starts playing by itself once frames run.
    Finger& finger(autoplay::Gesture gesture) {
        auto& hand = scene.createObject("Finger").addComponent<Finger>();
        hand.gesture = std::move(gesture);
        return hand;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.stepSeconds(1.0 / 60.0);
        }
    }
};

TEST(GestureFromARoutine, ATapFromARoutineClicksTheButtonOnce) {
    FingerScene s;
    auto& button = engine::ui::makeButton(s.scene, s.canvas.transform(),
                                          engine::ui::WidgetDef::centred("Button", {100.0f, 100.0f}));
    int clicks = 0;
    button.onClick.add([&clicks] { ++clicks; });
    s.finger(autoplay::Tap(s.centreOf(button)));
    // Enough frames to play the tap to its end; the check that the pointer is no longer held would
    // fail if the release were still to come.
    s.run(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.runtime.input().pointerHeld());
}

// The boxes are 100 wide with centres 400 apart, so they do not overlap and "enter To" can only
// come from the movement. Comparing the whole log also rules out a second press or a release seen
// in two frames.
TEST(GestureFromARoutine, ADragPressesEntersAndReleasesWhereTheUpdatesSeeIt) {
    FingerScene s;
    Recorder& from = s.box("From", {-200.0f, 0.0f});
    Recorder& to = s.box("To", {200.0f, 0.0f});
    s.scene.createObject("Watch").addComponent<ReleaseWatch>().log = &s.log;
    s.finger(autoplay::Drag(s.centreOf(from), s.centreOf(to)));
    s.run(8);
    EXPECT_EQ(s.log, (Log{"enter From", "down From", "enter To", "released"}));
}

}  // namespace
