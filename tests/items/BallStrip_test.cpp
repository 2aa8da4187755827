/*
 * Checks the layout of the ball strip: slots 0 to 7 form a row of attack cells with gauges, and
 * slots 8 to 39 fill two storage panels. Positions are compared as resolved rectangles. The
 * storage test also asks the hit test what lies at a cell's centre, so drawing order counts there
 * as well as geometry.
 */
#include <gtest/gtest.h>

#include "engine/ui/draw_list.h"
#include "items/BallStripTestScene.h"

namespace {

using items_test::BallStripScene;
namespace ui = engine::ui;

ui::Rect RectOf(const engine::GameObject& object) { return object.getComponent<ui::RectTransform>()->rect(); }

TEST(BallStrip, AttackSlotsSitUnderTheArenaWithTheirGauges) {
    BallStripScene world;
    ASSERT_EQ(world.strip.slots.size(), 40u);
    ASSERT_EQ(world.strip.attackGauges.size(), 8u);
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        const engine::GameObject& view = world.strip.slots[static_cast<std::size_t>(slot)]->gameObject();
        // Cells are 80 wide on a pitch of 87.5, which leaves 7.5 between neighbours; slot 7 runs
        // from 632.5 to 712.5.
        const glm::vec2 corner{20.0f + 87.5f * static_cast<float>(slot), 300.0f};
        EXPECT_EQ(RectOf(view), (ui::Rect{corner, corner + glm::vec2(80.0f)}));
        EXPECT_TRUE(view.activeInHierarchy());
        const ui::Image& gauge = *world.strip.attackGauges[static_cast<std::size_t>(slot)];
        EXPECT_EQ(gauge.transform().parent(), &view.transform());
        // The gauge is a child of its slot, so as a raycast target it could take the click meant
        // for the slot.
        EXPECT_FALSE(gauge.raycastTarget());
        EXPECT_EQ(world.strip.slots[static_cast<std::size_t>(slot)]->m_slotindex, slot);
    }
}

TEST(BallStrip, StorageSlotsFillTheirPanelsFourByFour) {
    BallStripScene world;
    world.openPanels(2);
    const auto drawn = ui::buildDrawList(world.scene());
    for (int slot = 8; slot < 40; ++slot) {
        SCOPED_TRACE(slot);
        // Sixteen slots go to a panel: slot 23 gives 15 / 16 = 0 and slot 24 gives 16 / 16 = 1.
        const int panel = (slot - 8) / 16;
        const ui::Rect area = RectOf(*world.strip.storagePanels[static_cast<std::size_t>(panel)]);
        const ui::Rect cell = RectOf(world.strip.slots[static_cast<std::size_t>(slot)]->gameObject());
        EXPECT_EQ(cell.size(), glm::vec2(80.0f));
        EXPECT_EQ(cell.intersect(area), cell);
        // The pointer reaches every slot over the arena's drag panel.
        EXPECT_EQ(ui::hitTest(drawn, cell.center()),
                  &world.strip.slots[static_cast<std::size_t>(slot)]->gameObject());
    }
    EXPECT_EQ(RectOf(*world.strip.storagePanels[0]), (ui::Rect{{20.0f, 420.0f}, {360.0f, 760.0f}}));
    EXPECT_EQ(RectOf(*world.strip.storagePanels[1]), (ui::Rect{{370.0f, 420.0f}, {710.0f, 760.0f}}));
}

}  // namespace
