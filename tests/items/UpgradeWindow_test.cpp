/*
 * Checks the upgrade window from the outside: the rows it builds from stored levels, its refresh,
 * its tabs, its open and close buttons, and what happens when a second window is built. Rows turns
 * a container into strings, which are compared with ExpectedBallRows and kBuffRows. Levels are
 * seeded before build() to test the first fill and after it to test a refresh. Player actions go
 * through real taps, while tab numbers that no button has are passed by a direct call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeTestScene.h"
#include "engine/log.h"

namespace {

using upgrade_test::UpgradeScene;

// The rows of one container in sibling order, as "type/index title".
std::vector<std::string> Rows(UpgradeWindow& window, int container) {
    std::vector<std::string> rows;
    for (engine::Transform* child :
         window.ContensTrans.at(static_cast<std::size_t>(container))->transform().children()) {
        // The item is used without a null check, so each child of the container must be a row.
        // Rows waiting for destruction are not filtered out here, unlike in row(), so let a frame
        // pass between a refresh and this call.
        const UpGradeItem* item = child->gameObject().getComponent<UpGradeItem>();
        rows.push_back(std::to_string(item->m_type) + "/" + std::to_string(item->m_index) + " " +
                       item->TitleText->text());
    }
    return rows;
}

// Only row 1 depends on the level: with level 4 it reads "0/1 1Level Up (96%)", while rows 2 to 50
// stay at 100%.
std::vector<std::string> ExpectedBallRows(int firstLevel) {
    std::vector<std::string> rows;
    for (int n = 1; n <= 50; ++n) {
        rows.push_back("0/" + std::to_string(n) + " " + std::to_string(n) + "Level Up (" +
                       std::to_string(100 - (n == 1 ? firstLevel : 0)) + "%)");
    }
    return rows;
}

const std::vector<std::string> kBuffRows = {"1/1 Damage",
                                            "1/2 Critical Damage",
                                            "1/3 Critical Potion Collect",
                                            "1/4 Critical Potion duration",
                                            "1/5 Double Potion Collect",
                                            "1/6 Double Potion duration"};

TEST(UpgradeWindow, BuildsBallRowsOneToFiftyAndBuffRowsOneToSixFromStoredLevels) {
    UpgradeScene world;
    world.setUpgradeLevel(0, 1, 4);
    world.build();

    EXPECT_EQ(Rows(world.window(), 0), ExpectedBallRows(4));
    EXPECT_EQ(Rows(world.window(), 1), kBuffRows);
    EXPECT_EQ(world.row(0, 1).LevelText->text(), "Lv.4");
    EXPECT_EQ(world.row(0, 1).ItemImage->picture()->name(), "ball1");
    EXPECT_EQ(world.row(1, 4).ItemImage->picture()->name(), "buff4");

    world.built.upgradeWindow->show();
    // The y axis points up, so a greater max.y means that the row stands higher in the list.
    auto top = [&world](int n) {
        return world.row(0, n).getComponent<engine::ui::RectTransform>()->rect().max.y;
    };
    EXPECT_GT(top(1), top(2));
    EXPECT_GT(top(2), top(50));
}

TEST(UpgradeWindow, RefreshReplacesTheRowsWithTheStoredLevels) {
    UpgradeScene world;
    world.build();
    // The levels change after the rows were built, so only the two refresh calls can bring 7 and 3
    // into them. The frame stepped afterwards lets the replaced rows go before Rows counts the
    // children.
    world.setUpgradeLevel(0, 1, 7);
    world.setUpgradeLevel(1, 2, 3);
    world.window().OnBallUpgradeRefresh();
    world.window().OnBuffUpgradeRefresh();
    world.runtime.stepSeconds(upgrade_test::kFrame);

    EXPECT_EQ(Rows(world.window(), 0), ExpectedBallRows(7));
    EXPECT_EQ(Rows(world.window(), 1), kBuffRows);
    EXPECT_EQ(world.row(1, 2).ContentsText->text(), "Critical 13% -> 14%");
}

TEST(UpgradeWindow, TabsShowOnePanelWithTheTabSound) {
    UpgradeScene world;
    world.build();
    world.tap(*world.built.openUpgrade);
    auto shown = [&world] {
        return std::vector<bool>{world.window().BuyWindow[0]->activeSelf(),
                                 world.window().BuyWindow[1]->activeSelf()};
    };
    ASSERT_EQ(shown(), (std::vector<bool>{true, false}));
    // The second round taps the tab that is already open: the panels must not change, but the
    // sound must still play once more.
    for (int tab : {1, 1, 0}) {
        SCOPED_TRACE(tab);
        const std::uint64_t sounds = world.soundsPlayed();
        world.tap(*world.built.tabs[static_cast<std::size_t>(tab)]);
        EXPECT_EQ(shown(), (std::vector<bool>{tab == 0, tab == 1}));
        EXPECT_EQ(world.soundsPlayed(), sounds + 1);
        EXPECT_EQ(world.lastSound(), "BUTTON1");
    }
    const std::uint64_t sounds = world.soundsPlayed();
    // Neither number belongs to a panel. The open panel and the sound count must both stay as they
    // were.
    world.window().OnActiveWindow(2);
    world.window().OnActiveWindow(-1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(world.soundsPlayed(), sounds);
}

TEST(UpgradeWindow, OpenAndCloseButtons) {
    UpgradeScene world;
    world.build();
    EXPECT_FALSE(world.built.upgradeWindow->activeSelf());
    world.tap(*world.built.openUpgrade);
    EXPECT_TRUE(world.built.upgradeWindow->activeSelf());
    world.tap(*world.built.closeUpgrade);
    EXPECT_FALSE(world.built.upgradeWindow->activeSelf());
}

TEST(UpgradeWindow, SecondWindowLogsButBuildsItsOwnRows) {
    UpgradeScene world;
    world.build();
    // The capture starts before the second window is built, so that it sees the error logged on
    // the way. The first window must remain UpgradeWindow::current, and the second still fills its
    // own rows, at level 0 because no level is stored.
    engine::LogCapture log;
    engine::Scene& scene = world.scene();
    auto canvas = world.built.upgradeWindow->transform().parent();
    const scenes::UpgradeAndPotionWidgets second = scenes::BuildUpgradeAndPotions(scene, {*canvas, *canvas});

    EXPECT_TRUE(log.contains(spdlog::level::err, "Not Single UpgradeWindow"));
    EXPECT_EQ(UpgradeWindow::current.get(), world.built.upgrades);
    EXPECT_EQ(Rows(*second.upgrades, 0), ExpectedBallRows(0));
}

}  // namespace
