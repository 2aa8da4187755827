/*
 * Places widgets on a test canvas and compares their rectangles with numbers worked out by hand.
 * Widgets are built from a WidgetDef by placeWidget or makeWidget, and rect() is read back without
 * the tests stepping a frame, so a rect has to be right as soon as its inputs change. The expected
 * numbers rest on a canvas 720 wide and 1280 high with y growing upwards, its centre at (360,
 * 640). The last two tests add a LayoutGroup, whose settings then decide where the children go.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "ui_test_scene.h"

namespace {

using engine::ui::LayoutGroup;
using engine::ui::LayoutKind;
using engine::ui::LayoutSettings;
using engine::ui::Rect;
using engine::ui::RectTransform;
using engine::ui::WidgetDef;

// All five arguments share one type, so a swapped pair still compiles: keep to the order lower
// anchor, upper anchor, pivot, size, position.
WidgetDef def(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 size, glm::vec2 position) {
    WidgetDef made;
    made.anchorMin = anchorMin;
    made.anchorMax = anchorMax;
    made.pivot = pivot;
    made.size = size;
    made.position = position;
    return made;
}

void expectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x) << label;
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y) << label;
    EXPECT_FLOAT_EQ(actual.max.x, expected.max.x) << label;
    EXPECT_FLOAT_EQ(actual.max.y, expected.max.y) << label;
}

// Both expected rects are in canvas space; the child's is not relative to the panel.
struct RectCase {
    std::string label;
    WidgetDef panel;
    WidgetDef child;
    Rect panelRect;
    Rect childRect;
};

TEST(RectTransform, RectFollowsAnchorsAndPivotThroughTwoLevels) {
    const glm::vec2 centre{0.5f, 0.5f};
    const WidgetDef middle = def(centre, centre, centre, {200, 100}, {0, 0});
    const Rect middleRect{{260, 590}, {460, 690}};
    // The anchors pick a span of the parent, size is added to that span, and position shifts the
    // pivot. In the second case the span is the whole 200 x 100 parent, so a size of (-20, -10)
    // leaves 180 x 90. In the third the span is the single point (460, 690), the pivot lands at
    // (455, 685), and the 40 x 40 child reaches left and down from there.
    const std::vector<RectCase> cases{
        {"point anchor at the parent's corner, pivot at the child's corner",
         middle,
         def({0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}),
         middleRect,
         {{270, 595}, {320, 615}}},
        {"stretched child with a negative size delta is inset",
         middle,
         def({0, 0}, {1, 1}, centre, {-20, -10}, {0, 0}),
         middleRect,
         {{270, 595}, {450, 685}}},
        {"top right anchor with a top right pivot",
         middle,
         def({1, 1}, {1, 1}, {1, 1}, {40, 40}, {-5, -5}),
         middleRect,
         {{415, 645}, {455, 685}}},
        {"stretched across, pinned to the middle by its bottom edge",
         middle,
         def({0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 0}),
         middleRect,
         {{260, 640}, {460, 670}}},
        {"parent hung from the canvas's top left corner",
         def({0, 1}, {0, 1}, {0, 1}, {300, 200}, {20, -20}),
         def(centre, centre, centre, {100, 50}, {10, 0}),
         {{20, 1060}, {320, 1260}},
         {{130, 1135}, {230, 1185}}},
        {"parent covering the lower half, child at a quarter of it",
         def({0, 0}, {1, 0.5f}, centre, {0, 0}, {0, 0}),
         def({0.25f, 0.25f}, {0.25f, 0.25f}, centre, {20, 20}, {0, 0}),
         {{0, 0}, {720, 640}},
         {{170, 150}, {190, 170}}},
    };
    for (const RectCase& test : cases) {
        ui_test::UiScene ui;
        auto& panel = ui.scene.createObject("panel", &ui.canvas.transform());
        auto& panelRect = engine::ui::placeWidget(panel, test.panel);
        auto& child = ui.scene.createObject("child", &panel.transform());
        auto& childRect = engine::ui::placeWidget(child, test.child);
        expectRect(panelRect.rect(), test.panelRect, test.label + " (panel)");
        expectRect(childRect.rect(), test.childRect, test.label);
        // Resolving against a parent rect passed in must agree with what rect() finds through the
        // hierarchy.
        expectRect(childRect.rectWithin(panelRect.rect()), test.childRect, test.label + " (within)");
    }
}

TEST(RectTransform, ObjectWithoutRectPassesItsParentsRectThrough) {
    ui_test::UiScene ui;
    auto& panel = engine::ui::makeWidget(ui.scene, ui.canvas.transform(),
                                         WidgetDef::centred("panel", {200, 100}, {100, 0}));
    // No placeWidget here, so the group gets no rect from the test and the stretched child has to
    // fill the panel, whose centre is x = 360 + 100.
    auto& group = ui.scene.createObject("plain group", &panel.transform());
    auto& child = engine::ui::makeWidget(ui.scene, group.transform(), WidgetDef::stretched("child"));
    expectRect(child.getComponent<RectTransform>()->rect(), {{360, 590}, {560, 690}},
               "through a plain object");
}

TEST(RectTransform, SetCanvasPositionPutsThePivotOnThePoint) {
    ui_test::UiScene ui;
    auto& panel = engine::ui::makeWidget(ui.scene, ui.canvas.transform(),
                                         def({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 0}, {30, 40}));
    auto& marker = engine::ui::placeWidget(ui.scene.createObject("marker", &panel.transform()),
                                           def({1, 0}, {1, 0}, {0.2f, 0.8f}, {50, 50}, {0, 0}));
    // The panel is stretched, resized and shifted, and the marker hangs from its lower right
    // corner, so all of that has to be undone to land on the point.
    marker.setCanvasPosition({123.0f, 987.0f});
    EXPECT_FLOAT_EQ(marker.canvasPosition().x, 123.0f);
    EXPECT_FLOAT_EQ(marker.canvasPosition().y, 987.0f);
    // A pivot of (0.2, 0.8) on a 50 x 50 rect lies 10 from the left and 40 from the bottom: 123 -
    // 10 = 113 and 987 - 40 = 947.
    expectRect(marker.rect(), {{113, 947}, {163, 997}}, "rect around the pivot");
}

TEST(LayoutGroup, VerticalListStacksActiveChildrenAndFitsItsLength) {
    ui_test::UiScene ui;
    auto& list = engine::ui::makeWidget(ui.scene, ui.canvas.transform(),
                                        def({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -100}));
    LayoutSettings settings;
    settings.kind = LayoutKind::Vertical;
    settings.padding = {10, 10, 5, 5};
    settings.spacing = {0, 4};
    settings.fitContent = true;
    list.addComponent<LayoutGroup>().setSettings(settings);
    std::vector<RectTransform*> rows;
    for (float height : {30.0f, 50.0f, 20.0f}) {
        // The width of 999 must not survive: the list gives each row its own 720 less 10 of
        // padding on either side.
        rows.push_back(&engine::ui::placeWidget(ui.scene.createObject("row", &list.transform()),
                                                WidgetDef::centred("row", {999, height})));
    }
    // Hidden only once all three rows are in place, so the list has to close the gap afterwards.
    rows[1]->gameObject().hide();

    expectRect(rows[0]->rect(), {{10, 1145}, {710, 1175}}, "first row under the top padding");
    expectRect(rows[2]->rect(), {{10, 1121}, {710, 1141}}, "the hidden row takes no place");
    // The top edge stays at 1280 - 100 = 1180 because the pivot is at the top; the height is 5 +
    // 30 + 4 + 20 + 5 = 64.
    expectRect(list.getComponent<RectTransform>()->rect(), {{0, 1116}, {720, 1180}},
               "list fitted to two rows");
}

TEST(LayoutGroup, GridFillsRowsLeftToRightThenDown) {
    ui_test::UiScene ui;
    auto& grid = engine::ui::makeWidget(ui.scene, ui.canvas.transform(),
                                        def({0, 0}, {0, 0}, {0, 0}, {350, 400}, {0, 0}));
    LayoutSettings settings;
    settings.kind = LayoutKind::Grid;
    settings.cellSize = {100, 80};
    settings.spacing = {10, 20};
    grid.addComponent<LayoutGroup>().setSettings(settings);
    std::vector<RectTransform*> cells;
    for (int index = 0; index < 5; ++index) {
        cells.push_back(
            &engine::ui::placeWidget(ui.scene.createObject("cell", &grid.transform()), WidgetDef{}));
    }
    // 350 wide holds three cells of 100 with gaps of 10.
    expectRect(cells[2]->rect(), {{220, 320}, {320, 400}}, "third cell ends the first row");
    // Column 1 starts at 100 + 10 = 110, and row 1 has its top at 400 - 80 - 20 = 300.
    expectRect(cells[4]->rect(), {{110, 220}, {210, 300}}, "fifth cell is second in the second row");
}

}  // namespace
