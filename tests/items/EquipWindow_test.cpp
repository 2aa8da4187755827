/*
 * Checks the equipment screen: four lists of held pieces, a row of equipped pieces and a text with
 * the bonuses. The tests write cells and equip slots straight into the store and then open the
 * screen, because opening it sorts the pieces and redraws the lists. What is equipped is stored as
 * a value per type, not as a cell, so the mark has to be matched by value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/EquipmentTestScene.h"

namespace {

using items_test::EquipmentScene;

TEST(EquipWindow, ListsShowEachTypeBestFirstEveryTimeTheScreenOpens) {
    EquipmentScene world;
    world.setCells(0, {0, 4, 0, 12, 4});
    world.setCells(1, {7, 0, 17});
    world.setCells(3, {1});
    world.click(*world.screens.openEquipButton);
    ASSERT_TRUE(world.screens.equipScreen->activeSelf());
    // Type 0 drops its empty cells and turns 0, 4, 0, 12, 4 into 12, 4, 4; type 2 was given
    // nothing and stays empty.
    const std::vector<std::vector<int>> shown{{12, 4, 4}, {17, 7}, {}, {1}};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(EquipmentScene::valuesOf(world.listPieces(type)), shown[static_cast<std::size_t>(type)]);
        // The store is packed the same way.
        EXPECT_EQ(world.pieces(type), shown[static_cast<std::size_t>(type)]);
    }

    // Written behind the screen's back while it is closed.
    world.click(*world.screens.closeEquipButton);
    world.setCells(2, {9, 0, 3});
    // Type 0 had three entries at the first opening, so entries left over from it would show up
    // here.
    world.setCells(0, {0, 0, 0});
    world.click(*world.screens.openEquipButton);
    EXPECT_EQ(EquipmentScene::valuesOf(world.listPieces(2)), (std::vector<int>{9, 3}));
    EXPECT_TRUE(world.listPieces(0).empty());
}

TEST(EquipWindow, OnlyTheFirstPieceOfTheEquippedValueCarriesTheMark) {
    struct Case {
        std::vector<int> cells;
        int equipped;
        std::vector<std::string> texts;
    };
    // The pieces are listed as 8, 8, 3. Equipping 8 marks the first of the equal pair, 3 marks the
    // last entry, 5 is held by no cell, and 0 marks nothing.
    const Case cases[] = {
        {{8, 3, 8}, 8, {"Equip", "Armor", "Armor"}},
        {{8, 3, 8}, 3, {"Armor", "Armor", "Equip"}},
        {{8, 3, 8}, 5, {"Armor", "Armor", "Armor"}},
        {{8, 3, 8}, 0, {"Armor", "Armor", "Armor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipped);
        EquipmentScene world;
        world.setCells(2, c.cells);
        world.store->SetEquipSlot(2, c.equipped);
        world.click(*world.screens.openEquipButton);
        std::vector<std::string> texts;
        for (const EquipItemSlot* piece : world.listPieces(2)) {
            texts.push_back(piece->ItemText->text());
            const bool marked = piece->ItemText->text() == "Equip";
            EXPECT_EQ(piece->ItemText->colour(), marked ? glm::vec4(1, 0, 0, 1) : glm::vec4(1.0f));
        }
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(EquipWindow, EquippedRowAndBonusSummaryShowEveryType) {
    EquipmentScene world;
    // No cells are filled: the row and the summary depend on the equip slots alone.
    world.store->SetEquipSlot(0, 5);
    world.store->SetEquipSlot(1, 7);
    world.click(*world.screens.openEquipButton);
    const int values[] = {5, 7, 0, 0};
    const int stars[] = {2, 3, 0, 0};
    const char* names[] = {"Head", "Weapon", "Armor", "Assistance"};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const EquipItemSlot& piece = *world.screens.equippedRow[static_cast<std::size_t>(type)];
        EXPECT_EQ(piece.m_data, values[type]);
        EXPECT_EQ(EquipmentScene::starsShown(piece), stars[type]);
        EXPECT_EQ(piece.ItemText->text(), names[type]);
        EXPECT_EQ(piece.ItemImage->picture(), type == 1 ? world.weaponSeven : world.nullImage);
    }
    // Head 5 gives the 25% and weapon 7 the 105%; types with nothing equipped still get a line
    // with 0%.
    EXPECT_EQ(world.screens.stateText->text(),
              "Critical Damage 25%\nDamage 105%\nCritical % 0%\nGet gold 0%\n");
}

TEST(EquipWindow, TappingAPieceOpensItsDetailsAndEquipMovesTheMark) {
    EquipmentScene world;
    world.setCells(1, {7, 3, 7});
    world.store->SetEquipSlot(1, 3);
    world.click(*world.screens.openEquipButton);
    auto cells = world.listPieces(1);
    ASSERT_EQ(cells.size(), 3u);
    // The equipped 3 is the lowest value, so its mark is on the last entry.
    EXPECT_EQ(cells[2]->ItemText->text(), "Equip");

    world.click(*cells[0]);
    EXPECT_EQ(world.lastSound(), "BUTTON1");
    EXPECT_FLOAT_EQ(world.lastSoundVolume(), 1.0f);
    ASSERT_TRUE(world.screens.detailWindow->activeSelf());
    const EquipSettingWindow& details = *world.screens.settingWindow;
    EXPECT_EQ(details.m_selectType, 1);
    EXPECT_EQ(details.m_selectData, 7);
    EXPECT_EQ(details.ContentsText->text(), "Damage 105%");
    EXPECT_EQ(details.EquipObjectSlot->m_data, 7);
    EXPECT_EQ(details.EquipObjectSlot->ItemImage->picture(), world.weaponSeven);

    world.click(*world.screens.equipButton);
    EXPECT_EQ(world.store->GetEquipSlot(1), 7);
    EXPECT_TRUE(world.screens.detailWindow->activeSelf());
    // The lists have been refreshed by equipping, so entries collected earlier may no longer be
    // the ones on screen.
    cells = world.listPieces(1);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->ItemText->text(), "Equip");
    EXPECT_EQ(cells[1]->ItemText->text(), "Weapon");
    EXPECT_EQ(cells[2]->ItemText->text(), "Weapon");
    EXPECT_EQ(world.screens.equippedRow[1]->m_data, 7);
    EXPECT_EQ(world.screens.stateText->text(),
              "Critical Damage 0%\nDamage 105%\nCritical % 0%\nGet gold 0%\n");
}

}  // namespace
