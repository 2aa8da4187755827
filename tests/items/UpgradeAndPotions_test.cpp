/*
 * Checks where the upgrade window and the potion panel lie on the canvas and which of them takes a
 * tap where they overlap. Both tests build their own UpgradeScene. The first compares rectangles
 * with fixed canvas coordinates; the second taps widgets and reads the potion count in the store
 * to learn which one got the tap.
 */
#include <gtest/gtest.h>

#include "UpgradeTestScene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace {

using engine::ui::Rect;
using upgrade_test::UpgradeScene;

Rect RectOf(const engine::GameObject& object) {
    return object.getComponent<engine::ui::RectTransform>()->rect();
}

// The comparison is inclusive, so a widget flush with the panel's edge, or as large as the panel,
// still counts as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST(UpgradeAndPotions, WidgetsSitInTheirPlacesOnTheCanvas) {
    UpgradeScene world;
    world.build();
    EXPECT_FALSE(world.built.upgradeWindow->activeSelf());
    EXPECT_EQ(RectOf(*world.built.upgradeWindow), (Rect{{20, 100}, {700, 1120}}));
    EXPECT_EQ(RectOf(world.built.openUpgrade->gameObject()), (Rect{{628, 110}, {710, 206}}));

    const Rect panel = RectOf(world.potions().gameObject());
    EXPECT_EQ(panel, (Rect{{510, 760}, {710, 960}}));
    for (auto* widget : world.potions().gameObject().getComponentsInChildren<engine::ui::RectTransform>()) {
        SCOPED_TRACE(widget->gameObject().name());
        EXPECT_TRUE(Inside(widget->rect(), panel));
    }
    for (const auto& gauge : world.potions().GetPotionSlider) {
        EXPECT_FALSE(gauge->interactable());
    }
}

// Windows lie over the panels: a tap on the open window never reaches the potion under it.
TEST(UpgradeAndPotions, OpenWindowCoversThePotionPanel) {
    UpgradeScene world;
    world.prefs.setInt("Posion0", 1);
    world.build();
    world.tap(*world.built.openUpgrade);
    // The panel reaches x 710 but the window ends at x 700, so the button's centre must stay left
    // of 700 for the window to cover it.
    world.tap(*world.potions().CriBtn);
    EXPECT_EQ(world.store->GetPosionCount(0), 1);

    world.tap(*world.built.closeUpgrade);
    world.tap(*world.potions().CriBtn);
    EXPECT_EQ(world.store->GetPosionCount(0), 0);
}

}  // namespace
