/*
 * Drives sliders, toggles, joysticks and scroll views through a simulated pointer and direct
 * setters, then checks values, rectangles and the notices sent to listeners. Further tests cover
 * text alignment and how sibling order decides drawing and hits. Each pointer call steps one
 * frame, so its effect can be read straight afterwards. Coordinates have y growing upwards, and a
 * widget centred without an offset sits around (360, 640).
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_scene.h"

namespace {

using engine::ui::WidgetDef;

// One row of the slider table: the range, the value to set and the value the slider must then
// hold.
struct SliderCase {
    std::string label;
    float minValue;
    float maxValue;
    bool wholeNumbers;
    float set;
    float expected;
};

TEST(Slider, ValueStaysInRangeAndAnnouncesOnlyChanges) {
    // Whole-number sliders round to the nearest integer and send halves to the even one, so 2.5
    // gives 2, not 3. In the reversed range from 10 to 0, setting 12 still ends at 10.
    const std::vector<SliderCase> cases{
        {"inside the range", 0, 10, false, 3.25f, 3.25f},
        {"above the maximum holds the maximum", 0, 40, false, 40.5f, 40.0f},
        {"below the minimum", 5, 10, false, -1.0f, 5.0f},
        {"whole numbers round halves to even", 0, 10, true, 2.5f, 2.0f},
        {"whole numbers round to nearest", 0, 10, true, 3.6f, 4.0f},
        {"a reversed range still clamps", 10, 0, false, 12.0f, 10.0f},
    };
    for (const SliderCase& test : cases) {
        ui_test::UiScene ui;
        engine::ui::SliderDef def;
        def.minValue = test.minValue;
        def.maxValue = test.maxValue;
        def.wholeNumbers = test.wholeNumbers;
        // Starting at the minimum decides which rows stay silent: setting -1 in the range 5 to 10
        // clamps to 5, which is no change.
        def.value = test.minValue;
        auto& slider = engine::ui::makeSlider(ui.scene, ui.canvas.transform(), def);
        std::vector<float> heard;
        slider.onValueChanged.add([&heard](float value) { heard.push_back(value); });
        slider.setValue(test.set);
        EXPECT_FLOAT_EQ(slider.value(), test.expected) << test.label;
        // Setting the same value again must add no second notice, which the comparison with a
        // single entry proves.
        slider.setValue(test.set);
        const std::vector<float> once{test.expected};
        // The list is empty when the clamped result equals the starting minimum, and holds exactly
        // one entry otherwise.
        EXPECT_EQ(heard, test.expected == test.minValue ? std::vector<float>{} : once) << test.label;
    }
}

TEST(Slider, NarrowerRangeMovesTheValueAndSilentSetsStaySilent) {
    ui_test::UiScene ui;
    engine::ui::SliderDef def;
    def.maxValue = 60;
    auto& gauge = engine::ui::makeSlider(ui.scene, ui.canvas.transform(), def);
    std::vector<float> heard;
    gauge.onValueChanged.add([&heard](float value) { heard.push_back(value); });
    gauge.setValueWithoutNotify(50);
    // NaN is ignored: the value stays at 50 and listeners hear nothing.
    gauge.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(gauge.value(), 50);
    gauge.setMaxValue(45);
    EXPECT_FLOAT_EQ(gauge.value(), 45);
    // Lowering the maximum to 45 pulls the value down from 50 and announces it. The silent 50 must
    // not appear.
    EXPECT_EQ(heard, std::vector<float>{45});
    EXPECT_FLOAT_EQ(gauge.fillRect()->anchorMax().x, 1.0f) << "a full gauge shows full";
}

TEST(Slider, PressingAndDraggingAlongTheTrackSetsTheValue) {
    ui_test::UiScene ui;
    engine::ui::SliderDef def;
    def.widget = WidgetDef::centred("volume", {400, 40});  // x from 160 to 560
    def.handleSize = 20;
    auto& slider = engine::ui::makeSlider(ui.scene, ui.canvas.transform(), def);
    ui.press({260, 640});
    // The value is the pointer's share of the track: (260 - 160) / 400 = 0.25. The later move to x
    // 460 gives 0.75, and its different y has no effect.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    ui.moveTo({460, 650});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // The drag goes on past the track's end at x 560, and the value is held at 1.
    ui.moveTo({900, 650});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    ui.release({900, 650});
    // At full value the handle's centre lies on the track's end, so the handle's width of 20 does
    // not shorten the usable track.
    EXPECT_FLOAT_EQ(slider.handleRect()->rect().center().x, 560.0f);

    slider.setInteractable(false);
    ui.tap({260, 640});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f) << "a gauge is not set by the pointer";
}

TEST(Toggle, ClickFlipsWithNoticeAndRestoringIsSilent) {
    ui_test::UiScene ui;
    auto& toggle =
        engine::ui::makeToggle(ui.scene, ui.canvas.transform(), WidgetDef::centred("sound", {80, 80}), true);
    std::vector<bool> heard;
    toggle.onValueChanged.add([&heard](bool on) { heard.push_back(on); });

    ui.tap({360, 640});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.checkmark()->enabled());
    toggle.setIsOnWithoutNotify(true);
    // The silent setter skips the listeners but must still update the checkmark.
    EXPECT_TRUE(toggle.checkmark()->enabled());
    toggle.setIsOn(true);
    toggle.setIsOn(false);
    // The first notice comes from the tap and the second from the last setIsOn(false). Restoring
    // silently and setting true when already on add none.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));

    toggle.setInteractable(false);
    ui.tap({360, 640});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggle.targetGraphic()->tint(), toggle.colours().disabled);
}

TEST(Joystick, ReportsTheOffsetWithinItsRadiusAndSpringsBack) {
    ui_test::UiScene ui;
    engine::ui::JoystickDef def;
    def.widget = WidgetDef::centred("stick", {200, 200});  // radius 100 around (360, 640)
    auto& stick = engine::ui::makeJoystick(ui.scene, ui.canvas.transform(), def);
    std::vector<std::string> heard;
    stick.onDragStart.add([&heard] { heard.push_back("start"); });
    stick.onDragEnd.add([&heard] { heard.push_back("end"); });
    stick.onValueChanged.add(
        [&heard](glm::vec2 at) { heard.push_back(std::to_string(at.x) + "," + std::to_string(at.y)); });

    ui.press({410, 640});
    // The position is the offset divided by the radius: (410 - 360) / 100 = 0.5.
    EXPECT_EQ(stick.position(), glm::vec2(0.5f, 0.0f));
    ui.moveTo({360, 940});  // three radii up: held at the rim
    EXPECT_EQ(stick.position(), glm::vec2(0.0f, 1.0f));
    // The handle stops at the rim, 640 + 100 = 740, although the pointer is at 940.
    EXPECT_FLOAT_EQ(stick.handle()->rect().center().y, 740.0f);
    ui.release({360, 940});
    EXPECT_EQ(stick.position(), glm::vec2(0.0f));
    // Order matters to listeners: the start comes before the first value, and the return to zero
    // is announced before the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "0.500000,0.000000", "0.000000,1.000000",
                                               "0.000000,0.000000", "end"}));

    heard.clear();
    ui.press({360, 600});
    stick.gameObject().hide();
    EXPECT_EQ(stick.position(), glm::vec2(0.0f)) << "a hidden stick lets go";
    // Hiding in mid-drag ends it as a release would, with a zero value and then the end. The press
    // 40 below the centre gave -0.4.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "0.000000,-0.400000", "0.000000,0.000000", "end"}));
}

TEST(ScrollView, DragScrollsWithinTheContentAndClipsRowsOutside) {
    ui_test::UiScene ui;
    engine::ui::ScrollViewDef def;
    def.widget = WidgetDef::centred("list", {300, 300});  // viewport y from 490 to 790
    // With a layout set, the rows are stacked and the content grows with them: ten rows of 100
    // make the height of 1000 checked below.
    def.layout = engine::ui::LayoutSettings{};
    auto& scroll = engine::ui::makeScrollView(ui.scene, ui.canvas.transform(), def);
    std::vector<engine::ui::Image*> rows;
    for (int index = 0; index < 10; ++index) {
        rows.push_back(&engine::ui::makeImage(ui.scene, scroll.content()->transform(),
                                              WidgetDef::centred("row " + std::to_string(index), {0, 100})));
    }
    EXPECT_EQ(scroll.contentSize(), glm::vec2(300, 1000));
    // Vertical position 1 is the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll.verticalPosition(), 1.0f);

    ui.press({360, 500});
    ui.moveTo({360, 850});  // up by 350 of the 700 hidden
    // The content is 1000 high and the viewport 300, which leaves 700 to scroll; dragging from y
    // 500 to 850 covers half of it.
    EXPECT_FLOAT_EQ(scroll.verticalPosition(), 0.5f);
    ui.moveTo({360, 2000});
    EXPECT_FLOAT_EQ(scroll.verticalPosition(), 0.0f) << "the bottom row stops at the viewport's bottom";
    ui.release({360, 2000});

    const auto drawn = engine::ui::buildDrawList(ui.scene);
    // At the bottom, row 9 starts at y 490 and each row is 100 high, so row 7 spans 690 to 790 and
    // contains 780. Row 6 would span 790 to 890, but clipping keeps it from being hit at 850.
    engine::GameObject* inside = engine::ui::hitTest(drawn, {360, 780});
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->name(), "row 7");
    EXPECT_EQ(engine::ui::hitTest(drawn, {360, 850}), nullptr) << "row 6 lies above the viewport";

    scroll.setVerticalPosition(1.0f);
    // Back at the top, the first row's upper edge meets the viewport's upper edge at 790.
    EXPECT_FLOAT_EQ(rows[0]->rectTransform()->rect().max.y, 790.0f);
}

}  // namespace

// A window built before a button must still be brought over it: sibling order decides both drawing and taps.
TEST(TextAlignment, EachAlignmentPlacesTextByItsNameNotItsOrder) {
    using engine::ui::TextAlignment;
    struct Case {
        TextAlignment alignment;
        int across;
        int down;
    };
    // Columns count from left to right and rows from top to bottom, so LowerCenter must give 1
    // across and 2 down. Writing out each pair keeps the test independent of the enum's numeric
    // order.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 0},    {TextAlignment::UpperCenter, 1, 0},
        {TextAlignment::UpperRight, 2, 0},   {TextAlignment::MiddleLeft, 0, 1},
        {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::MiddleRight, 2, 1},
        {TextAlignment::LowerLeft, 0, 2},    {TextAlignment::LowerCenter, 1, 2},
        {TextAlignment::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_EQ(engine::ui::horizontalPlace(c.alignment), c.across);
        EXPECT_EQ(engine::ui::verticalPlace(c.alignment), c.down);
    }
}

TEST(SiblingOrder, MovingAWidgetLastPutsItOverItsSiblingsForDrawingAndTaps) {
    ui_test::UiScene ui;
    engine::Transform& root = ui.canvas.transform();
    auto& window =
        engine::ui::makeImage(ui.scene, root, engine::ui::WidgetDef::centred("Window", {200, 200}));
    auto& button = engine::ui::makeImage(ui.scene, root, engine::ui::WidgetDef::centred("Button", {50, 50}));
    // Sits 80 to the side, within the window but clear of the button, so it never answers the hit
    // tests at the centre.
    auto& other =
        engine::ui::makeImage(ui.scene, root, engine::ui::WidgetDef::centred("Other", {10, 10}, {80, 0}));
    const glm::vec2 centre = button.gameObject().getComponent<engine::ui::RectTransform>()->rect().center();
    EXPECT_EQ(engine::ui::hitTest(ui.scene, centre), &button.gameObject());

    window.transform().setAsLastSibling();
    // Moving the window from 0 to 2 shifts the button from 1 to 0.
    EXPECT_EQ(window.transform().siblingIndex(), 2u);
    EXPECT_EQ(button.transform().siblingIndex(), 0u);
    EXPECT_EQ(engine::ui::hitTest(ui.scene, centre), &window.gameObject());
    const auto drawn = engine::ui::buildDrawList(ui.scene);
    ASSERT_EQ(drawn.size(), 3u);
    // The list runs from back to front, so its last entry is drawn on top and must be the widget
    // that takes the tap.
    EXPECT_EQ(drawn.back().graphic, &window);

    window.transform().setSiblingIndex(0);
    EXPECT_EQ(engine::ui::hitTest(ui.scene, centre), &button.gameObject());
    EXPECT_EQ(other.transform().siblingIndex(), 2u) << "the others keep their order";
}
