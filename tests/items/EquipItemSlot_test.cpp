/*
 * Checks one piece view on its own, taken from the equipped row and refreshed by hand with chosen
 * types and values.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/EquipmentTestScene.h"

namespace {

using items_test::EquipmentScene;

TEST(EquipItemSlot, StarSettingShowsTheFirstStars) {
    EquipmentScene world;
    EquipItemSlot& piece = *world.screens.equippedRow[0];
    ASSERT_EQ(piece.StarImage.size(), 6u);
    // A count of 7 must light no more than the six images there are, and -1 must turn off what 7
    // lit.
    for (int count : {0, 1, 3, 6, 7, -1}) {
        SCOPED_TRACE(count);
        piece.StarSetting(count);
        for (std::size_t i = 0; i < piece.StarImage.size(); ++i) {
            // The index is cast to int because an unsigned comparison would turn -1 into a huge
            // count.
            EXPECT_EQ(piece.StarImage[i]->activeSelf(), static_cast<int>(i) < count) << "star " << i;
        }
    }
}

TEST(EquipItemSlot, RefreshShowsStarsPictureAndNameOfAPiece) {
    struct Case {
        int type;
        int value;
        int stars;
        std::string name;
    };
    const Case cases[] = {
        {0, 0, 0, "Head"},   {0, 2, 1, "Head"},   {1, 3, 2, "Weapon"},      {1, 7, 3, "Weapon"},
        {2, 11, 4, "Armor"}, {2, 12, 5, "Armor"}, {3, 17, 6, "Assistance"}, {4, 5, 2, ""},
    };
    EquipmentScene world;
    EquipItemSlot& piece = *world.screens.equippedRow[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.value);
        // SetEquip leaves the red "Equip" label behind, so the white name expected below proves
        // that OnRefresh resets both text and colour.
        piece.SetEquip();
        piece.OnRefresh(c.type, c.value);
        EXPECT_EQ(piece.m_type, c.type);
        EXPECT_EQ(piece.m_data, c.value);
        EXPECT_EQ(EquipmentScene::starsShown(piece), c.stars);
        EXPECT_EQ(piece.ItemText->text(), c.name);
        EXPECT_EQ(piece.ItemText->colour(), glm::vec4(1.0f));
        // Weapon 7 is the one piece in the table with a picture of its own.
        const bool hasIcon = c.type == 1 && c.value == 7;
        EXPECT_EQ(piece.ItemImage->picture(), hasIcon ? world.weaponSeven : world.nullImage);
    }
    piece.SetEquip();
    EXPECT_EQ(piece.ItemText->text(), "Equip");
    EXPECT_EQ(piece.ItemText->colour(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
