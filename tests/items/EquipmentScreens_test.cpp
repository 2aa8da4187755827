/*
 * Checks how the equipment windows are built and joined up: where they sit, which button opens or
 * closes what, and which type a draw button serves. Clicks and drags go through the scene, as a
 * player's would. Later tests cover scrolling, second instances of the windows that have a static
 * current pointer, and the hint in an empty list. Shop and equipment screen share their state
 * through the store, and the screen picks up changes when it is opened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/scroll_view.h"
#include "items/EquipmentTestScene.h"

namespace {

using items_test::EquipmentScene;
namespace ui = engine::ui;

ui::Rect RectOf(const engine::GameObject& object) { return object.getComponent<ui::RectTransform>()->rect(); }
ui::Rect RectOf(const engine::Component& widget) { return RectOf(widget.gameObject()); }

TEST(EquipmentScreens, WindowsStartHiddenWhereTheLayoutPutsThem) {
    EquipmentScene world;
    const auto& built = world.screens;
    // All five windows have to be in this list, since the loop below goes through it to check that
    // they start hidden.
    EXPECT_EQ(built.windows,
              (std::vector<engine::GameObject*>{built.equipScreen, built.shopWindow, built.detailWindow,
                                                built.combiPanel, built.resultPanel}));
    for (const engine::GameObject* window : built.windows) {
        SCOPED_TRACE(window->name());
        EXPECT_FALSE(window->activeSelf());
    }
    const ui::Rect fullWindow{{20.0f, 100.0f}, {700.0f, 1120.0f}};
    EXPECT_EQ(RectOf(*built.equipScreen), fullWindow);
    EXPECT_EQ(RectOf(*built.shopWindow), fullWindow);
    EXPECT_EQ(RectOf(*built.openEquipButton), (ui::Rect{{454.0f, 110.0f}, {536.0f, 206.0f}}));
    EXPECT_EQ(RectOf(*built.openShopButton), (ui::Rect{{541.0f, 110.0f}, {623.0f, 206.0f}}));
    // A combination takes four pieces, so the window needs at least four places to show them.
    EXPECT_GE(built.combiPieces.size(), 4u);

    // The four lists sit side by side inside the screen, with the equipped row above them.
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const ui::Rect list = RectOf(*built.listViews[static_cast<std::size_t>(type)]);
        EXPECT_EQ(list.intersect(fullWindow), list);
        EXPECT_EQ(built.lists[static_cast<std::size_t>(type)]->gameObject().getComponent<ui::ScrollView>(),
                  built.listViews[static_cast<std::size_t>(type)]);
        const ui::Rect equipped = RectOf(*built.equippedRow[static_cast<std::size_t>(type)]);
        // Y grows upward, so "above" means that the lower edge of the row is past the upper edge
        // of the list.
        EXPECT_GT(equipped.min.y, list.max.y);
        if (type > 0) {
            EXPECT_GT(list.min.x, RectOf(*built.listViews[static_cast<std::size_t>(type - 1)]).max.x);
        }
    }
}

TEST(EquipmentScreens, EveryWindowOpensAndClosesByItsButtons) {
    EquipmentScene world;
    // The pieces give the list an entry to tap, and the 100 gems pay for exactly one draw.
    world.setCells(0, {3, 3, 3, 3});
    world.store->AddGem(100);
    const auto& built = world.screens;

    world.click(*built.openShopButton);
    EXPECT_TRUE(built.shopWindow->activeSelf());
    world.click(*built.drawOne[1]);
    EXPECT_TRUE(built.resultPanel->activeSelf());
    world.click(*built.closeResultButton);
    EXPECT_FALSE(built.resultPanel->activeSelf());
    world.click(*built.closeShopButton);
    EXPECT_FALSE(built.shopWindow->activeSelf());

    world.click(*built.openEquipButton);
    EXPECT_TRUE(built.equipScreen->activeSelf());
    world.click(*world.listPieces(0).front());
    EXPECT_TRUE(built.detailWindow->activeSelf());
    world.click(*built.openCombiButton);
    EXPECT_TRUE(built.combiPanel->activeSelf());
    world.click(*built.closeCombiButton);
    EXPECT_FALSE(built.combiPanel->activeSelf());
    world.click(*built.closeDetailButton);
    EXPECT_FALSE(built.detailWindow->activeSelf());
    world.click(*built.closeEquipButton);
    EXPECT_FALSE(built.equipScreen->activeSelf());
}

TEST(EquipmentScreens, EachDrawButtonDrawsItsOwnType) {
    EquipmentScene world;
    // One draw at 100 and ten at 900 come to 1000 gems per type, so a wrong price would show in
    // the final balance of 0.
    world.store->AddGem(4 * 1000);
    world.click(*world.screens.openShopButton);
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        world.click(*world.screens.drawOne[static_cast<std::size_t>(type)]);
        world.click(*world.screens.closeResultButton);
        world.click(*world.screens.drawTen[static_cast<std::size_t>(type)]);
        world.click(*world.screens.closeResultButton);
        EXPECT_EQ(world.pieces(type).size(), 11u);
        // Later types must still be empty; earlier ones already hold their 11 pieces.
        for (int other = type + 1; other < 4; ++other) EXPECT_TRUE(world.pieces(other).empty());
    }
    EXPECT_EQ(world.store->GetGem(), 0);
}

TEST(EquipmentScreens, ScrollingTheListReachesTheLastOfSixtyPieces) {
    EquipmentScene world;
    std::vector<int> values;
    // Values run from 1 to 17 and start over; 1 comes up at cells 0, 17, 34 and 51, so the last
    // entry of the sorted list is a 1.
    for (int cell = 0; cell < 60; ++cell) values.push_back(cell % 17 + 1);
    world.setCells(3, values);
    world.click(*world.screens.openEquipButton);
    auto cells = world.listPieces(3);
    ASSERT_EQ(cells.size(), 60u);
    const ui::Rect viewport = RectOf(*world.screens.listViews[3]);
    // The last entry starts wholly below the visible part, which is what makes the scrolling
    // necessary.
    EXPECT_LT(RectOf(*cells.back()).max.y, viewport.min.y);

    // A drag up the list, started on a piece, scrolls rather than taps.
    const glm::vec2 start = viewport.center();
    world.press(start);
    for (int i = 1; i <= 30; ++i) world.moveTo(start + glm::vec2(0.0f, 100.0f * static_cast<float>(i)));
    world.release(start + glm::vec2(0.0f, 3000.0f));
    EXPECT_FALSE(world.screens.detailWindow->activeSelf());

    // Read again after the drag, because scrolling moves the entry while its pointer stays the
    // same.
    const ui::Rect last = RectOf(*cells.back());
    ASSERT_EQ(last.intersect(viewport), last);
    world.click(*cells.back());
    ASSERT_TRUE(world.screens.detailWindow->activeSelf());
    EXPECT_EQ(world.screens.settingWindow->m_selectData, cells.back()->m_data);
    EXPECT_EQ(world.screens.settingWindow->m_selectData, 1);
}

TEST(EquipmentScreens, SecondWindowsLogTheirMessagesAndLeaveTheFirst) {
    EquipmentScene world;
    // Created after the scene and before the second windows, so it catches their messages and not
    // those from building the first set.
    engine::LogCapture capture;
    engine::Scene& scene = world.scene();
    auto& shop = scene.createObject("EquipShop2").addComponent<EquipShop>();
    auto& screen = scene.createObject("EquipWindow2").addComponent<EquipWindow>();
    auto& details = scene.createObject("EquipSettingWindow2").addComponent<EquipSettingWindow>();
    // The messages are expected without a step of the scene, so they have to be logged while the
    // component is being added.
    EXPECT_TRUE(capture.contains(spdlog::level::err, "Not Single EquipShop"));
    EXPECT_TRUE(capture.contains(spdlog::level::err, "Not Single EquipWindow"));
    EXPECT_TRUE(capture.contains(spdlog::level::err, "Not Single EquipSettingWindow"));
    EXPECT_EQ(EquipShop::current.get(), world.screens.shop);
    EXPECT_EQ(EquipWindow::current.get(), world.screens.equipWindow);
    EXPECT_EQ(EquipSettingWindow::current.get(), world.screens.settingWindow);
    EXPECT_NE(&shop, world.screens.shop);
    EXPECT_NE(&screen, world.screens.equipWindow);
    EXPECT_NE(&details, world.screens.settingWindow);
}

}  // namespace

namespace {

TEST(EquipmentScreens, AnEmptyListSaysWherePiecesComeFromUntilOneArrives) {
    EquipmentScene world;
    world.setCells(0, {3});
    world.click(*world.screens.openEquipButton);
    world.step();
    // Looks the hint up by name on each call and returns null both when it is missing and when it
    // is hidden, so the result tells whether the player can see it.
    auto hint = [&world](int type) {
        engine::GameObject* found = world.scene().findObject("EmptyHint" + std::to_string(type));
        return found != nullptr && found->activeInHierarchy() ? found->getComponent<engine::ui::Text>()
                                                              : nullptr;
    };
    EXPECT_EQ(hint(0), nullptr) << "the head list holds a piece";
    for (int type = 1; type < 4; ++type) {
        SCOPED_TRACE(type);
        ASSERT_NE(hint(type), nullptr);
        EXPECT_EQ(hint(type)->text(), "No pieces yet. Draw them in the Shop with gems.");
    }

    // The gems pay for a single draw, which goes to type 2. Its hint is gone at the next opening,
    // while type 3 stays empty and keeps its own.
    world.store->AddGem(100);
    world.click(*world.screens.closeEquipButton);
    world.click(*world.screens.openShopButton);
    world.click(*world.screens.drawOne[2]);
    world.click(*world.screens.closeResultButton);
    world.click(*world.screens.closeShopButton);
    world.click(*world.screens.openEquipButton);
    world.step();
    EXPECT_EQ(hint(2), nullptr) << "a drawn armour fills its list";
    EXPECT_NE(hint(3), nullptr);
}

}  // namespace
