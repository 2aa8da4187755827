/*
 * Compares two ways of finding the graphic under the pointer: searching a full draw list, and
 * walking the scene directly. Random widget trees are built from a seed, and both searches are
 * asked at a grid of points over the canvas and a little beyond it. Random values are drawn in a
 * fixed order, so a seed named in a failure builds the same tree again.
 */
#include "engine/ui/draw_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

namespace {

using engine::ui::WidgetDef;

glm::vec2 randomPoint(engine::Random& dice, glm::vec2 low, glm::vec2 high) {
    // Braces evaluate their parts from left to right, so x is always drawn before y. Function
    // arguments carry no such promise, and a seed could then give different trees.
    return {dice.rangeFloat(low.x, high.x), dice.rangeFloat(low.y, high.y)};
}

engine::ui::LayoutSettings randomLayout(engine::Random& dice) {
    engine::ui::LayoutSettings settings;
    settings.kind = static_cast<engine::ui::LayoutKind>(dice.rangeInclusive(0, 2));
    settings.padding = {dice.rangeFloat(0, 20), dice.rangeFloat(0, 20), dice.rangeFloat(0, 20),
                        dice.rangeFloat(0, 20)};
    settings.spacing = randomPoint(dice, {0, 0}, {15, 15});
    settings.cellSize = randomPoint(dice, {20, 20}, {120, 120});
    settings.columns = dice.rangeInclusive(0, 3);
    settings.stretchChildren = dice.rangeInclusive(0, 1) == 1;
    settings.fitContent = dice.rangeInclusive(0, 3) == 0;
    return settings;
}

// A widget tree of every kind the walk treats apart: canvases of several sort
// orders (one inside another's tree), layout groups (some fitting their
// content), masks, objects without a rect, hidden objects, disabled graphics,
// graphics that let the pointer through, and two graphics on one object.
void buildRandomTree(ui_test::UiScene& ui, engine::Random& dice) {
    // Every object made below joins this list unless noted otherwise by its own branch, so later
    // widgets can nest under earlier ones to any depth. It starts with three canvases, so a parent
    // can always be picked.
    std::vector<engine::GameObject*> parents{&ui.canvas};
    parents.push_back(&engine::ui::makeCanvas(ui.scene, "high", 3));
    parents.push_back(&engine::ui::makeCanvas(ui.scene, "low", -1));
    for (int made = 0; made < 90; ++made) {
        engine::GameObject& parent =
            *parents[static_cast<std::size_t>(dice.rangeExclusive(0, static_cast<int>(parents.size())))];
        const std::string name = "w" + std::to_string(made);
        // The bounds are inclusive: 0 to 15 makes this a chance of 1 in 16. The other rolls work
        // the same way.
        if (dice.rangeInclusive(0, 15) == 0) {
            parents.push_back(&ui.scene.createObject(name + " (no rect)", &parent.transform()));
            continue;
        }
        if (dice.rangeInclusive(0, 30) == 0) {
            engine::GameObject& inner = engine::ui::makeCanvas(ui.scene, name + " (canvas)", 1);
            inner.transform().setParent(&parent.transform(), false);
            parents.push_back(&inner);
            continue;
        }
        WidgetDef def;
        def.name = name;
        def.anchorMin = randomPoint(dice, {0, 0}, {1, 1});
        // Keeps the upper anchor from falling below the lower on either axis. A lower anchor of
        // (0.6, 0.2) and a draw of (0.3, 0.9) give (0.6, 0.9).
        def.anchorMax = glm::max(def.anchorMin, randomPoint(dice, {0, 0}, {1, 1}));
        def.pivot = randomPoint(dice, {0, 0}, {1, 1});
        def.size = randomPoint(dice, {-20, -20}, {300, 300});
        def.position = randomPoint(dice, {-200, -200}, {200, 200});
        engine::ui::Image& image = engine::ui::makeImage(ui.scene, parent.transform(), def);
        engine::GameObject& object = image.gameObject();
        image.setRaycastTarget(dice.rangeInclusive(0, 3) != 0);
        image.setEnabled(dice.rangeInclusive(0, 7) != 0);
        if (dice.rangeInclusive(0, 5) == 0) {
            // Puts a second graphic beside the image, with its own roll for catching the pointer.
            engine::ui::Text& text = object.addComponent<engine::ui::Text>();
            text.setRaycastTarget(dice.rangeInclusive(0, 1) == 0);
        }
        if (dice.rangeInclusive(0, 5) == 0) {
            object.addComponent<engine::ui::RectMask>();
        }
        if (dice.rangeInclusive(0, 4) == 0) {
            auto& group = object.addComponent<engine::ui::LayoutGroup>();
            group.setSettings(randomLayout(dice));
            group.setEnabled(dice.rangeInclusive(0, 5) != 0);
        }
        if (dice.rangeInclusive(0, 9) == 0) {
            object.hide();
        }
        // Hidden objects are added too, so widgets also end up beneath a hidden parent.
        parents.push_back(&object);
    }
}

// The walk that stops at the first catch must find what the whole draw list finds, at every point.
TEST(HitTest, WalkAgreesWithTheDrawListOverRandomWidgetTrees) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        ui_test::UiScene ui;
        engine::Random dice(seed);
        buildRandomTree(ui, dice);
        // One list serves all points of a tree, because nothing in the scene is changed while they
        // are tested.
        const std::vector<engine::ui::DrawItem> drawn = engine::ui::buildDrawList(ui.scene);
        std::set<const engine::GameObject*> seen;
        // The grid starts 10 units outside the canvas and ends up to 10 beyond it. That makes 68
        // by 119 points, 8092 for each tree.
        for (float x = -10.0f; x <= 730.0f; x += 11.0f) {
            for (float y = -10.0f; y <= 1290.0f; y += 11.0f) {
                const engine::GameObject* expected = engine::ui::hitTest(drawn, {x, y});
                // Stops at the first mismatch, as one wrong tree could fail at thousands of
                // points.
                ASSERT_EQ(engine::ui::hitTest(ui.scene, {x, y}), expected)
                    << "seed " << seed << " at " << x << "," << y << ": the list has "
                    << (expected != nullptr ? expected->name() : "nothing");
                // A miss goes in as null and counts as one value, so more than 5 means at least
                // five different objects were hit.
                seen.insert(expected);
            }
        }
        // Guards the comparison itself: a tree that catches nothing anywhere would prove nothing.
        EXPECT_GT(seen.size(), 5u) << "seed " << seed;
    }
}

}  // namespace
