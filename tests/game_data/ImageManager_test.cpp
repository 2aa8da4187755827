/*
 * Looks pictures up through the ImageManager of a small scene and compares them by name. Equipment
 * pictures are found by a resource path made of type and index, the others by their place in an
 * array. Where a lookup finds nothing, the manager answers with a real picture named "null".
 */
#include "game_data/ImageManager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "rules_scene.h"

namespace {

std::string NameOf(const PictureRef& picture) { return picture != nullptr ? picture->name() : "<none>"; }

TEST(ImageManager, EquipmentPicturesComeFromTheirResourcePath) {
    RulesScene world;
    world.runtime.resources().add<engine::Picture>("EquipIcon/1/7", RulesScene::picture("weapon7"));
    world.runtime.resources().add<engine::Picture>("EquipIcon/0/17", RulesScene::picture("head17"));
    struct Case {
        int type;
        int index;
        std::string want;
    };
    // Index 7 exists under type 1 but not under type 0, so the last row shows that the type is
    // part of the path.
    const Case cases[] = {
        {1, 7, "weapon7"}, {0, 17, "head17"}, {1, 8, "null"}, {7, 1, "null"}, {0, 7, "null"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(world.images.GetEquipImage(c.type, c.index)), c.want) << c.type << "/" << c.index;
    }
}

TEST(ImageManager, ArrayEntriesByIndexAndNullImageOutsideThem) {
    RulesScene world;
    EXPECT_EQ(NameOf(world.images.GetItemImage(0)), "ball0");
    // 50 is the last ball and 6 the last buff; the index after each, and -1, must give the
    // fallback picture.
    EXPECT_EQ(NameOf(world.images.GetItemImage(50)), "ball50");
    EXPECT_EQ(NameOf(world.images.GetItemImage(51)), "null");
    EXPECT_EQ(NameOf(world.images.GetItemImage(-1)), "null");
    EXPECT_EQ(NameOf(world.images.GetUpdateBtnSprite(6)), "buff6");
    EXPECT_EQ(NameOf(world.images.GetUpdateBtnSprite(7)), "null");
    EXPECT_EQ(NameOf(world.images.GetGoldImage()), "gold");
}

TEST(ImageManager, SecondInstanceLogsAndLeavesTheFirstRegistered) {
    engine::LogCapture capture;
    RulesScene world;
    world.runtime.scene().createObject("again").addComponent<ImageManager>();
    EXPECT_EQ(ImageManager::current.get(), &world.images);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single ImageManager"), 1);
}

}  // namespace
