/*
 * Checks the rules object inside a small scene: stars, item names, ball damage, upgrade prices,
 * the content of upgrade rows and the floating damage numbers. The usual path is to set an upgrade
 * level, ask the rules for a row's content, hand that to the row's Show and read back its fields
 * or widgets. Most table tests build a new RulesScene for each case, so upgrade levels from one
 * case cannot reach the next. The rules register themselves as the current instance, and a second
 * one must not replace the first.
 */
#include "game_data/GameDataManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/log.h"
#include "rules_scene.h"
#include "screens/DamageText.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(GameDataManager, CalcStarGradesInThrees) {
    RulesScene world;
    // Zero has no star; above it the count is value / 3 + 1 in whole numbers, so 14 gives 4 + 1 =
    // 5 and 15 gives 6.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1},  {3, 2},  {5, 2},  {6, 3},
                                         {8, 3}, {9, 4}, {14, 5}, {15, 6}, {17, 6}, {18, 7}};
    for (auto [value, stars] : cases) {
        EXPECT_EQ(world.rules.CalcStar(value), stars) << "value " << value;
    }
}

TEST(GameDataManager, GetItemTextNamesTheTypeWhateverTheValue) {
    RulesScene world;
    struct Case {
        int type;
        int index;
        std::string want;
    };
    // The indexes vary on purpose, as only the type decides the name. Types on either side of 0 to
    // 3 give an empty text.
    const Case cases[] = {{0, 1, "Head"},       {1, 17, "Weapon"}, {2, 9, "Armor"},
                          {3, 0, "Assistance"}, {4, 1, ""},        {-1, 1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(world.rules.GetItemText(c.type, c.index), c.want) << "type " << c.type;
    }
}

TEST(GameDataManager, TextsAreEmptyWithoutTheTextTable) {
    RulesScene world(false);
    EXPECT_EQ(world.rules.GetItemText(1, 3), "");
    UpGradeItem& row = world.addRow();
    row.Show(world.rules.GetUpgradeItem(0, 3));
    // With the table this title reads "3Level Up (100%)". The wording and the opening bracket come
    // from the table, while the number, the chance and the closing bracket come from code, so
    // these remain.
    EXPECT_EQ(row.m_title, "3100%)");
    EXPECT_EQ(row.m_contents, "3 -> 9");
}

TEST(GameDataManager, BallDamageGrowsWithEachUpgrade) {
    struct Case {
        int ball;
        int upgrades;
        int now;
        int next;
    };
    // Damage is ball x (2 x upgrades + 1), and the next value uses one upgrade more: ball 5 at 2
    // has 5 x 5 = 25 now and 5 x 7 = 35 next. The last row would overflow an int, so both values
    // stay at the largest one.
    const Case cases[] = {
        {1, 0, 1, 3}, {3, 0, 3, 9}, {5, 2, 25, 35}, {50, 98, 9850, 9950}, {1000, kIntMax, kIntMax, kIntMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << c.ball << " U " << c.upgrades);
        RulesScene world;
        world.setUpgradeLevel(0, c.ball, c.upgrades);
        // The same index under another type gets a different level, so a mix-up between the two
        // types would change the damage.
        world.setUpgradeLevel(1, c.ball, 40);
        EXPECT_EQ(world.rules.GetBallDamage(c.ball, false), c.now);
        EXPECT_EQ(world.rules.GetBallDamage(c.ball, true), c.next);
    }
}

TEST(GameDataManager, UpgradePricesFollowTheirFormulasAndSaturate) {
    struct Case {
        int type;
        int index;
        int upgrades;
        int price;
    };
    // Type 0 below ball 10 costs 2 x ball x (U x ball + 1): ball 9 at 2 is 18 x 19 = 342. For
    // larger balls the 2 gives way to the ball rounded down to tens: ball 11 at 3 is 11 x 10 x 34
    // = 3740. Other types cost 10 x U cubed + 5 whatever the index, so U = 2 gives 85. At 598 that
    // still fits an int; at 599 it would be 2149217995, so the price stops at the maximum.
    const Case cases[] = {
        {0, 1, 0, 2},          {0, 1, 1, 4},
        {0, 9, 0, 18},         {0, 9, 2, 342},
        {0, 10, 0, 100},       {0, 11, 3, 3740},
        {0, 50, 98, 12252500}, {0, 50, 100000, kIntMax},
        {1, 3, 0, 5},          {1, 1, 1, 15},
        {1, 6, 2, 85},         {1, 3, 29, 243895},
        {1, 1, 49, 1176495},   {1, 2, 598, 2138471925},
        {1, 2, 599, kIntMax},  {1, 2, kIntMax, kIntMax},
        {7, 0, 2, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index << " U " << c.upgrades);
        RulesScene world;
        world.setUpgradeLevel(c.type, c.index, c.upgrades);
        EXPECT_EQ(world.rules.GetUpgradePrice(c.type, c.index), c.price);
    }
}

// What a row should show for one upgrade level. A level of 9999 stands for the cap and is not the
// stored number of upgrades.
struct RowCase {
    int type;
    int index;
    int upgrades;
    std::string title;
    std::string contents;
    int level;
};

// Builds a scene for one case, shows the row and compares its fields. The price is compared with
// what the rules answer for the same upgrade, since the formula has its own test.
void ExpectRow(const RowCase& c, const std::string& picture) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index << " U " << c.upgrades);
    RulesScene world;
    world.setUpgradeLevel(c.type, c.index, c.upgrades);
    UpGradeItem& row = world.addRow();
    row.Show(world.rules.GetUpgradeItem(c.type, c.index));
    EXPECT_EQ(row.m_type, c.type);
    EXPECT_EQ(row.m_index, c.index);
    EXPECT_EQ(row.m_title, c.title);
    EXPECT_EQ(row.m_contents, c.contents);
    EXPECT_EQ(row.m_level, c.level);
    // The flag and the marker value must agree, so a row below the cap also has to report false.
    EXPECT_EQ(row.MaxLevel, c.level == 9999);
    EXPECT_EQ(row.m_price, world.rules.GetUpgradePrice(c.type, c.index));
    // Stops here on a missing picture, because the next line reads through the pointer.
    ASSERT_NE(row.m_sprite, nullptr);
    EXPECT_EQ(row.m_sprite->name(), picture);
}

// At the cap a row shows the values in force, with no next level to promise.
TEST(GameDataManager, BallRowsShowChanceDamageAndLevel) {
    // The cap is at 99 upgrades: 98 still promises a next value, while 99 shows 3 x 199 = 597
    // alone. Level 120 lies past the cap, yet its damage is still worked out from the stored
    // level, 50 x 241 = 12050.
    const RowCase cases[] = {
        // The chance that the next upgrade succeeds, 100 - U; a level past 100 (only a restore writes one)
        // shows 0.
        {0, 3, 0, "3Level Up (100%)", "Damage3 -> 9", 0},     {0, 1, 1, "1Level Up (99%)", "Damage3 -> 5", 1},
        {0, 3, 98, "3Level Up (2%)", "Damage591 -> 597", 98}, {0, 3, 99, "3Level Up (1%)", "Damage597", 9999},
        {0, 50, 120, "50Level Up (0%)", "Damage12050", 9999},
    };
    for (const RowCase& c : cases) {
        ExpectRow(c, "ball" + std::to_string(c.index));
    }
}

TEST(GameDataManager, BuffRowsShowTheirValuesAndCaps) {
    // The first two buffs gain one point per upgrade, from 0% and from 10%, and cap at 50. The
    // present times move by half a second per upgrade: collecting falls from 60 or 40, duration
    // rises from 5. So buff 3 at 29 shows 60 - 14.5 = 45.5. Buffs 3 and 4 reach their cap at 30.
    // Whole values are written without a decimal point.
    const RowCase cases[] = {
        {1, 1, 0, "Damage", "Damage 0% -> 1%", 0},
        {1, 1, 49, "Damage", "Damage 49% -> 50%", 49},
        {1, 1, 50, "Damage", "Damage 50%", 9999},
        {1, 2, 0, "Critical Damage", "Critical 10% -> 11%", 0},
        {1, 2, 49, "Critical Damage", "Critical 59% -> 60%", 49},
        {1, 2, 50, "Critical Damage", "Critical 60%", 9999},
        {1, 3, 0, "Critical Potion Collect", "Time to get60s -> 59s", 0},
        {1, 3, 1, "Critical Potion Collect", "Time to get59.5s -> 58.5s", 1},
        {1, 3, 29, "Critical Potion Collect", "Time to get45.5s -> 44.5s", 29},
        {1, 3, 30, "Critical Potion Collect", "Time to get45s", 9999},
        {1, 4, 1, "Critical Potion duration", "duration5.5s -> 6.5s", 1},
        {1, 4, 30, "Critical Potion duration", "duration20s", 9999},
        {1, 5, 0, "Double Potion Collect", "Time to get40s -> 39s", 0},
        {1, 5, 3, "Double Potion Collect", "Time to get38.5s -> 37.5s", 3},
        {1, 6, 0, "Double Potion duration", "duration5s -> 6s", 0},
        {1, 6, 29, "Double Potion duration", "duration19.5s -> 20.5s", 29},
    };
    for (const RowCase& c : cases) {
        ExpectRow(c, "buff" + std::to_string(c.index));
    }
}

TEST(GameDataManager, UnknownRowsOnlyTakeTheirTypeAndIndex) {
    for (auto [type, index] : {std::pair{1, 0}, std::pair{1, 7}, std::pair{2, 1}, std::pair{-1, 3}}) {
        RulesScene world;
        UpGradeItem& row = world.addRow();
        // A known row is shown first so that there is something to leave behind. The unknown one
        // then replaces type and index, while the title and the price of 6 (ball 3 without
        // upgrades, 2 x 3 x 1) stay as they were.
        row.Show(world.rules.GetUpgradeItem(0, 3));
        row.Show(world.rules.GetUpgradeItem(type, index));
        EXPECT_EQ(row.m_type, type);
        EXPECT_EQ(row.m_index, index);
        EXPECT_EQ(row.m_title, "3Level Up (100%)");
        EXPECT_EQ(row.m_price, 6);
    }
}

TEST(GameDataManager, RowWidgetsShowTheContent) {
    RulesScene world;
    engine::Scene& scene = world.runtime.scene();
    UpGradeItem& row = world.addRow();
    auto& title = scene.createObject("title").addComponent<engine::ui::Text>();
    auto& contents = scene.createObject("contents").addComponent<engine::ui::Text>();
    auto& price = scene.createObject("price").addComponent<engine::ui::Text>();
    auto& level = scene.createObject("level").addComponent<engine::ui::Text>();
    auto& image = scene.createObject("image").addComponent<engine::ui::Image>();
    // The other row tests leave these pointers alone and read the fields; here the row is wired to
    // real widgets to see that Show passes its content on.
    row.TitleText = &title;
    row.ContentsText = &contents;
    row.PriceText = &price;
    row.LevelText = &level;
    row.ItemImage = &image;

    world.setUpgradeLevel(1, 4, 7);
    // Seven upgrades give a duration of 5 + 3.5 = 8.5 and a price of 10 x 343 + 5 = 3435.
    row.Show(world.rules.GetUpgradeItem(1, 4));
    EXPECT_EQ(title.text(), "Critical Potion duration");
    EXPECT_EQ(contents.text(), "duration8.5s -> 9.5s");
    EXPECT_EQ(price.text(), "3435");
    EXPECT_EQ(level.text(), "Lv.7");
    ASSERT_NE(image.picture(), nullptr);
    EXPECT_EQ(image.picture()->name(), "buff4");

    // The same row is shown again at its cap, so the level text has to change from a number to
    // "Lv.Max". The price is still written, 10 x 27000 + 5.
    world.setUpgradeLevel(1, 4, 30);
    row.Show(world.rules.GetUpgradeItem(1, 4));
    EXPECT_EQ(level.text(), "Lv.Max");
    EXPECT_EQ(price.text(), "270005");
}

// A damage number template as the scene data makes it: the number's own text on its root.
engine::TemplateRef DamageNumberTemplate() {
    return engine::makeTemplate("DamageMsg", [](engine::GameObject& root) {
        auto& label = root.addComponent<engine::ui::Text>();
        // The number is given the label on its own root, so the damage is written into the object
        // that was just built.
        root.addComponent<DamageText>().txt = &label;
    });
}

TEST(GameDataManager, CreateDamageTextPutsANumberUnderTheCanvasOverTheTarget) {
    RulesScene world;
    engine::Scene& scene = world.runtime.scene();
    engine::GameObject& canvas = scene.createObject("Canvas");
    engine::GameObject& enemy = scene.createObject("Enemy");
    world.rules.DamageMsg = DamageNumberTemplate();
    world.rules.CanvasTrans = &canvas;

    world.rules.CreateDamageText(42, enemy.transform(), 0.5f, true);
    // The scene's canvas started without children, so a single child is the new number. It is
    // attached to the canvas and not to the enemy, which it remembers through Createpoint.
    ASSERT_EQ(canvas.transform().children().size(), 1u);
    auto* number = canvas.transform().children().front()->gameObject().getComponent<DamageText>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->txt->text(), "42");
    EXPECT_EQ(number->Createpoint.get(), &enemy);
    EXPECT_FLOAT_EQ(number->UpIndex, 0.5f);
}

TEST(GameDataManager, CreateDamageTextWithoutTemplateOrCanvasMakesNothing) {
    RulesScene world;
    engine::Scene& scene = world.runtime.scene();
    engine::GameObject& canvas = scene.createObject("Canvas");
    engine::GameObject& enemy = scene.createObject("Enemy");
    // Counted after the canvas and the enemy exist, so a later difference could come only from the
    // two calls.
    const std::size_t before = scene.objectCount();

    world.rules.CanvasTrans = &canvas;
    world.rules.CreateDamageText(5, enemy.transform(), 0.0f, false);
    world.rules.DamageMsg = DamageNumberTemplate();
    // Now the template is set and the canvas is missing, so each of the two conditions is tried
    // without the other.
    world.rules.CanvasTrans = nullptr;
    world.rules.CreateDamageText(5, enemy.transform(), 0.0f, false);
    EXPECT_EQ(scene.objectCount(), before);
}

TEST(GameDataManager, SecondInstanceLogsAndLeavesTheFirstRegistered) {
    // Capturing starts before the scene is built, so a complaint from the first instance would
    // raise the count above one.
    engine::LogCapture capture;
    RulesScene world;
    world.runtime.scene().createObject("again").addComponent<GameDataManager>();
    EXPECT_EQ(GameDataManager::current.get(), &world.rules);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single GameDataManager"), 1);
}

}  // namespace
