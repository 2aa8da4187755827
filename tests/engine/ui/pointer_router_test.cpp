/*
 * Checks how pointer input becomes events on widgets: which graphic is hit, which handler hears of
 * it, and in what order. Tests place widgets on a canvas of 720 by 1280, feed in presses, moves,
 * releases and wheel turns, and compare the log written by recording components. A press that
 * lands on a graphic without a handler goes up to a parent that has one. The object that took the
 * press keeps receiving the drag, even while the pointer is over another.
 */
#include "engine/ui/pointer_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "ui_test_scene.h"

namespace {

using engine::ui::PointerEvent;
using engine::ui::WidgetDef;

// Writes down every pointer event its object receives.
struct Recorder : engine::Component,
                  engine::ui::PointerDownHandler,
                  engine::ui::PointerUpHandler,
                  engine::ui::PointerClickHandler,
                  engine::ui::PointerEnterHandler,
                  engine::ui::PointerExitHandler,
                  engine::ui::BeginDragHandler,
                  engine::ui::DragHandler,
                  engine::ui::EndDragHandler {
    // Shared by all recorders of a test, so it holds the order of events across objects. It must
    // be set before the first event, because `note` uses it unchecked.
    std::vector<std::string>* log = nullptr;
    // Holds this object's events alone, in the order they came, so an index here differs from one
    // in the shared log.
    std::vector<PointerEvent> events;

    void note(const char* what, const PointerEvent& event) {
        log->push_back(gameObject().name() + "." + what);
        events.push_back(event);
    }
    void onPointerDown(const PointerEvent& event) override { note("down", event); }
    void onPointerUp(const PointerEvent& event) override { note("up", event); }
    void onPointerClick(const PointerEvent& event) override { note("click", event); }
    void onPointerEnter(const PointerEvent& event) override { note("enter", event); }
    void onPointerExit(const PointerEvent& event) override { note("exit", event); }
    void onBeginDrag(const PointerEvent& event) override { note("beginDrag", event); }
    void onDrag(const PointerEvent& event) override { note("drag", event); }
    void onEndDrag(const PointerEvent& event) override { note("endDrag", event); }
};

// Like a ball slot: it takes presses and hears the pointer come over it, nothing else.
struct Slot : engine::Component, engine::ui::PointerDownHandler, engine::ui::PointerEnterHandler {
    // The index and both pointers are set by the test after the component is added, and must be in
    // place before any pointer event.
    int index = 0;
    int* pressedSlot = nullptr;
    int* enteredSlot = nullptr;
    void onPointerDown(const PointerEvent&) override { *pressedSlot = index; }
    void onPointerEnter(const PointerEvent&) override { *enteredSlot = index; }
};

struct RouterTest : ::testing::Test {
    ui_test::UiScene ui;
    std::vector<std::string> log;

    // Positions count from the middle of the parent. On the canvas that is (360, 640), so a widget
    // 100 wide at x -100 covers 210 to 310.
    engine::ui::Image& image(const std::string& name, glm::vec2 size, glm::vec2 position,
                             engine::Transform* parent = nullptr) {
        return engine::ui::makeImage(ui.scene, parent != nullptr ? *parent : ui.canvas.transform(),
                                     WidgetDef::centred(name, size, position));
    }
    // Adds the recorder and connects it to the fixture's log; the reference gives access to the
    // full events.
    Recorder& recorded(engine::ui::Image& widget) {
        auto& recorder = widget.gameObject().addComponent<Recorder>();
        recorder.log = &log;
        return recorder;
    }
    // Asks both hit tests and reports a mismatch, so each test that uses this name also checks
    // that they agree.
    std::string hitName(glm::vec2 at) {
        engine::GameObject* hit = engine::ui::hitTest(engine::ui::buildDrawList(ui.scene), at);
        EXPECT_EQ(engine::ui::hitTest(ui.scene, at), hit)
            << "the walk without a list disagrees at " << at.x << "," << at.y;
        return hit != nullptr ? hit->name() : "nothing";
    }
};

TEST_F(RouterTest, HitTestTakesTheTopmostGraphicThatCatchesThePointer) {
    const glm::vec2 centre{360, 640};
    auto& back = image("back", {400, 400}, {0, 0});
    auto& front = image("front", {200, 200}, {0, 0});
    EXPECT_EQ(hitName(centre), "front") << "the later sibling is drawn over the earlier";

    // Drawn after `back`, its parent, but still before `front`, because a whole subtree is
    // finished before the next sibling starts.
    auto& child = image("child", {50, 50}, {0, 0}, &back.transform());
    EXPECT_EQ(hitName(centre), "front") << "a child stays inside its parent's place in the order";
    front.gameObject().hide();
    EXPECT_EQ(hitName(centre), "child") << "a hidden object is not hit";
    // From here each change removes one more candidate, so the hit falls back from the child to
    // its parent and then to nothing.
    child.setRaycastTarget(false);
    EXPECT_EQ(hitName(centre), "back") << "a graphic that lets the pointer through";
    back.setEnabled(false);
    EXPECT_EQ(hitName(centre), "nothing") << "a disabled graphic is not hit";

    auto& overlay = engine::ui::makeCanvas(ui.scene, "overlay", 5);
    image("popup", {100, 100}, {0, 0}, &overlay.transform());
    auto& later = engine::ui::makeCanvas(ui.scene, "later", 1);
    image("late", {100, 100}, {0, 0}, &later.transform());
    EXPECT_EQ(hitName(centre), "popup") << "the higher sort order wins over the later canvas";
}

TEST_F(RouterTest, DrawListOrdersParentsBeforeChildrenAndCanvasesBySortOrder) {
    // Made and filled before the other widgets, so only its sort order can put its image at the
    // end of the list.
    auto& top = engine::ui::makeCanvas(ui.scene, "top", 2);
    image("on top", {10, 10}, {0, 0}, &top.transform());
    auto& a = image("a", {10, 10}, {0, 0});
    image("a child", {10, 10}, {0, 0}, &a.transform());
    image("b", {10, 10}, {0, 0});
    std::vector<std::string> order;
    for (const auto& item : engine::ui::buildDrawList(ui.scene)) {
        order.push_back(item.graphic->gameObject().name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a child", "b", "on top"}));
}

TEST_F(RouterTest, MaskedViewportHidesWhatLiesOutsideIt) {
    auto& viewport = image("viewport", {200, 200}, {0, 0});
    // Without this the viewport itself could catch the pointer, and a point inside it would not
    // tell whether the row was hit.
    viewport.setRaycastTarget(false);
    viewport.gameObject().addComponent<engine::ui::RectMask>();
    image("row", {200, 100}, {0, 100}, &viewport.transform());  // half inside, half above
    // The viewport covers y 540 to 740 and the row 690 to 790. So 700 lies in both, while 760 is
    // on the row but cut off by the mask.
    EXPECT_EQ(hitName({360, 700}), "row");
    EXPECT_EQ(hitName({360, 760}), "nothing");
}

TEST_F(RouterTest, PressDragAcrossAndReleaseGivesEventsInOrder) {
    auto& a = recorded(image("A", {100, 100}, {-100, 0}));
    auto& b = recorded(image("B", {100, 100}, {100, 0}));

    // A covers x 210 to 310 and B covers 410 to 510, so the press is in the middle of A.
    ui.press({260, 640});
    ui.moveTo({280, 640});  // beyond the drag threshold, still over A
    ui.moveTo({460, 640});  // over B
    ui.release({460, 640});

    // The release over B gives no click, neither to A nor to B, and B hears nothing of the drag.
    // The last exit comes because the pointer leaves once it is released.
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.down", "A.beginDrag", "A.drag", "A.exit",
                                             "B.enter", "A.drag", "A.endDrag", "A.up", "B.exit"}));
    // The drag over B: A took the press and the drag; B is under the pointer.
    const PointerEvent& dragOverB = a.events[5];
    EXPECT_EQ(dragOverB.pressed, &a.gameObject());
    EXPECT_EQ(dragOverB.hovered, &b.gameObject());
    // The step is measured from the previous move, 460 - 280 = 180, while the press position stays
    // where the press began.
    EXPECT_EQ(dragOverB.delta, glm::vec2(180, 0));
    EXPECT_EQ(dragOverB.pressPosition, glm::vec2(260, 640));
    EXPECT_TRUE(dragOverB.dragging);
}

TEST_F(RouterTest, ClickNeedsTheReleaseOverThePressedObject) {
    auto& button = image("button", {100, 100}, {0, 0});
    recorded(button);
    // Lies over the middle of the button and has no handler of its own, so the tap hits the label
    // and the button must hear it.
    image("label", {40, 40}, {0, 0}, &button.transform());

    ui.tap({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click",
                                             "button.exit"}))
        << "a press on the child goes up to the nearest handler";

    log.clear();
    ui.press({360, 640});
    // A move of 5 units gives no drag event, whereas the 20 units in the test before did.
    ui.moveTo({365, 640});   // a small wobble is no drag
    ui.release({600, 640});  // the last movement still arrives, as a drag
    // The release at x 600 is off the button, which ends at 410, so no click follows the up event.
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.exit", "button.beginDrag",
                                             "button.drag", "button.endDrag", "button.up"}));
}

TEST_F(RouterTest, DraggingFromSlotToSlotEntersEachSlotPassed) {
    int pressed = -1;
    int entered = -1;
    for (int index = 0; index < 3; ++index) {
        // The slots are centred on x 210, 360 and 510, each 100 wide with gaps of 50 between them.
        auto& slot = image("slot", {100, 100}, {-150.0f + 150.0f * static_cast<float>(index), 0})
                         .gameObject()
                         .addComponent<Slot>();
        slot.index = index;
        slot.pressedSlot = &pressed;
        slot.enteredSlot = &entered;
        // The ball handles no events, so presses and enters that hit it go up to the slot.
        image("ball", {80, 80}, {0, 0}, &slot.transform());  // the slot's picture covers most of it
    }
    ui.press({210, 640});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(entered, 0);
    ui.moveTo({360, 640});
    EXPECT_EQ(entered, 1);
    ui.moveTo({360, 300});  // off every slot
    ui.release({360, 300});
    // A slot has no exit handler, so leaving it changes nothing and the last index stays.
    EXPECT_EQ(entered, 1) << "the last slot entered stays the target";
    EXPECT_EQ(pressed, 0);
}

TEST_F(RouterTest, DragTakenByTheScrollViewEndsTheButtonPress) {
    engine::ui::ScrollViewDef def;
    def.widget = WidgetDef::centred("list", {300, 300});
    def.layout = engine::ui::LayoutSettings{};
    auto& scroll = engine::ui::makeScrollView(ui.scene, ui.canvas.transform(), def);
    int clicks = 0;
    engine::ui::Button* first = nullptr;
    for (int index = 0; index < 6; ++index) {
        auto& button = engine::ui::makeButton(ui.scene, scroll.content()->transform(),
                                              WidgetDef::centred("row", {0, 100}));
        button.onClick.add([&clicks] { ++clicks; });
        // Keeps the topmost row, the one the press at y 700 lands on.
        if (first == nullptr) first = &button;
    }
    ui.press({360, 700});
    EXPECT_TRUE(first->isPressed());
    ui.moveTo({360, 760});
    EXPECT_FALSE(first->isPressed()) << "the scroll view took the drag";
    ui.release({360, 760});
    // The content moved up along with the pointer, so the release is still over the first row.
    // Only the ended press keeps it from being a click.
    EXPECT_EQ(clicks, 0);
    // The list is 300 high around 640, so its top is at 790, and the content follows the drag from
    // 700 to 760.
    EXPECT_FLOAT_EQ(scroll.content()->rect().max.y, 790 + 60);
}

TEST_F(RouterTest, NoClickFromAButtonThatIsNotInteractable) {
    int clicks = 0;
    auto& button =
        engine::ui::makeButton(ui.scene, ui.canvas.transform(), WidgetDef::centred("potion", {100, 100}));
    button.onClick.add([&clicks] { ++clicks; });
    button.setInteractable(false);
    ui.tap({360, 640});
    EXPECT_EQ(clicks, 0);
    // The same tap now clicks, which shows that the earlier one did reach the button and was
    // turned down there.
    button.setInteractable(true);
    ui.tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(RouterTest, HandlerHiddenOrDestroyedDuringAPressHearsNothingMore) {
    auto& a = recorded(image("A", {100, 100}, {0, 0}));
    ui.press({360, 640});
    // Hidden between press and release, so the move, the exit and the release that follow have no
    // one to go to.
    a.gameObject().hide();
    ui.moveTo({380, 640});
    a.gameObject().destroy();
    // Lets the destruction take effect, so the release comes after the pressed object is really
    // gone.
    ui.runtime.stepSeconds(ui_test::kFrame);
    ui.release({380, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.down"}));

    ui.tap({360, 640});  // the router holds nothing of the removed object
    EXPECT_EQ(ui.runtime.pointerRouter().hovered(), nullptr);
}

TEST_F(RouterTest, ATapWithinOneFrameStillClicks) {
    recorded(image("A", {100, 100}, {0, 0}));
    // Both events are given to the input before a single step, so the router finds a press and its
    // release in the same frame.
    ui.runtime.input().pressPointer({360, 640});
    ui.runtime.input().releasePointer({360, 640});
    ui.runtime.stepSeconds(ui_test::kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

TEST_F(RouterTest, AQuickDragWithinOneFrameIsRoutedEventByEventInTheOrderItCame) {
    recorded(image("A", {100, 100}, {-100, 0}));
    recorded(image("B", {100, 100}, {100, 0}));
    auto& input = ui.runtime.input();
    input.pressPointer({260, 640});
    // Falls in the gap between A, which ends at 310, and B, which starts at 410. This one move
    // both leaves A and begins the drag, so the exit is logged before beginDrag.
    input.movePointer({360, 640});
    input.movePointer({460, 640});
    input.releasePointer({460, 640});
    ui.runtime.stepSeconds(ui_test::kFrame);
    // Halfway, between the two, the pointer has left A.
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "A.beginDrag", "A.drag",
                                             "B.enter", "A.drag", "A.endDrag", "A.up", "B.exit"}))
        << "the press lands where it went down, not where the pointer ended";
}

TEST_F(RouterTest, TheWheelScrollsTheScrollViewUnderThePointerOnly) {
    engine::ui::ScrollViewDef def;
    def.widget = WidgetDef::centred("list", {300, 300});
    def.layout = engine::ui::LayoutSettings{};
    auto& scroll = engine::ui::makeScrollView(ui.scene, ui.canvas.transform(), def);
    // Six rows of 100 are taller than the view of 300, so there is room to scroll by 60.
    for (int index = 0; index < 6; ++index) {
        engine::ui::makeButton(ui.scene, scroll.content()->transform(), WidgetDef::centred("row", {0, 100}));
    }
    // Taken before any wheel input, as the position that all later checks measure from.
    const float top = scroll.content()->rect().max.y;
    auto& input = ui.runtime.input();
    // The list covers x 210 to 510 and y 490 to 790, so this point is well outside it.
    input.movePointer({50, 50});
    input.scroll({0, 60});
    ui.runtime.stepSeconds(ui_test::kFrame);
    EXPECT_FLOAT_EQ(scroll.content()->rect().max.y, top) << "the wheel away from the list moves nothing";
    input.movePointer({360, 700});
    input.scroll({0, 60});
    ui.runtime.stepSeconds(ui_test::kFrame);
    EXPECT_FLOAT_EQ(scroll.content()->rect().max.y, top + 60)
        << "over a button of the list, the list scrolls";
    // No new input is given for this step, so the wheel amount must have been used up by the one
    // before.
    ui.runtime.stepSeconds(ui_test::kFrame);
    EXPECT_FLOAT_EQ(scroll.content()->rect().max.y, top + 60) << "a turn of the wheel scrolls once";
}

}  // namespace
