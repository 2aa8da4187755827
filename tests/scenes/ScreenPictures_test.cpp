// The battle screen shows its pictures where a player looks for them, and a
// picture on a button never steals the button's tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/ScreenLayout.h"
#include "scenes/StartScene.h"
#include "scenes/StartSceneFixture.h"

namespace {

using start_test::Game;
using start_test::Stores;

// A widget's name and the name of the picture it must carry, compared as plain text.
struct Shows {
    const char* widget;
    const char* picture;
};

// The widgets' names and the pictures they carry.
constexpr Shows kMenuIcons[] = {{"OpenInvenBtn", "Icon/Storage"},     {"ItemShopBtn", "Icon/Shop"},
                                {"EquipWindowBtn", "Icon/Equipment"}, {"EquipShopBtn", "Icon/DrawTen"},
                                {"UpgradeButton", "Icon/Upgrade"},    {"SkinButton", "Icon/Skin"},
                                {"SettingButton", "Icon/Settings"}};

// These pictures only inform. Their test also expects each one to let taps through, so a picture
// that must take taps does not belong in this table.
constexpr Shows kOtherPictures[] = {{"GoldIcon", "Gold"},
                                    {"GemIcon", "Gem"},
                                    {"TutoHint", "Tutorial/Hint"},
                                    {"CriIcon", "Icon/Potion/0"},
                                    {"DoubleIcon", "Icon/Potion/1"},
                                    {"CriImage", "Fx/CriticalPotion"},
                                    {"DoubleImage", "Fx/DoublePotion"}};

// Each test gets its own stores and its own game, already in the battle. `stores` is declared
// before `game` because members are built in that order and the game is built from the stores.
struct ScreenPictures : ::testing::Test {
    Stores stores;
    Game game{stores};

    void SetUp() override { ASSERT_TRUE(game.enterBattle()); }

    // A missing widget and an image without a picture both give "(none)", so a comparison fails
    // with a readable value instead of following a null pointer.
    std::string PictureOf(const std::string& name) {
        auto* image = game.find<engine::ui::Image>(name);
        if (image == nullptr || image->picture() == nullptr) {
            return "(none)";
        }
        return image->picture()->name();
    }
};

TEST_F(ScreenPictures, EachMenuButtonShowsItsIconOverItsCaptionAndKeepsItsTaps) {
    for (const Shows& menu : kMenuIcons) {
        SCOPED_TRACE(menu.widget);
        // The parts are found by suffix: `ShopBtn` would need `ShopBtnIcon` and `ShopBtnLabel`.
        // Renaming a button therefore means renaming both parts.
        const std::string name = menu.widget;
        EXPECT_EQ(PictureOf(name + "Icon"), menu.picture);
        auto* button = game.find<engine::ui::RectTransform>(name);
        auto* icon = game.find<engine::ui::RectTransform>(name + "Icon");
        auto* caption = game.find<engine::ui::RectTransform>(name + "Label");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(caption, nullptr);
        const engine::ui::Rect box = button->rect();
        // Two opposite corners are enough, since a box that holds both holds the whole upright
        // rectangle between them.
        for (const engine::ui::Rect& part : {icon->rect(), caption->rect()}) {
            EXPECT_TRUE(box.contains(part.min) && box.contains(part.max)) << "inside the button";
        }
        // Up is the larger y here. Half a unit of overlap is allowed: with the caption's top at
        // 40, an icon starting at 39.5 passes and one at 39 fails.
        EXPECT_GE(icon->rect().min.y, caption->rect().max.y - 0.5f) << "the icon sits above its caption";
        // Measured against the caption's box, not the button's: a caption 50 high needs an icon
        // more than 20 high.
        EXPECT_GT(icon->rect().height(), 0.4f * caption->rect().height()) << "big enough to read";
        // Wherever the player taps on the icon or the caption, the button takes it.
        for (const glm::vec2 at : {icon->rect().center(), caption->rect().center()}) {
            // The hit must be the button's own object. An icon or caption that took taps itself
            // would be returned here in its place.
            EXPECT_EQ(engine::ui::hitTest(game.runtime.scene(), at), &button->gameObject());
        }
    }
}

TEST_F(ScreenPictures, TheBottomMenuKeepsTheBoxesTheAutomaticPlayerTaps) {
    namespace layout = scenes::layout;
    // The expected boxes come from the layout constants themselves, so moving a button by changing
    // its constant passes, while placing it by other means fails.
    const std::pair<const char*, layout::WidgetBox> boxes[] = {
        {"OpenInvenBtn", layout::kOpenInventoryButton}, {"ItemShopBtn", layout::kItemShopButton},
        {"EquipWindowBtn", layout::kEquipmentButton},   {"EquipShopBtn", layout::kDrawShopButton},
        {"UpgradeButton", layout::kUpgradeButton},      {"SkinButton", layout::kSkinButton}};
    for (const auto& [name, box] : boxes) {
        auto* button = game.find<engine::ui::RectTransform>(name);
        ASSERT_NE(button, nullptr) << name;
        // Corner and size are compared exactly, with no tolerance.
        EXPECT_EQ(button->rect().min, box.corner) << name;
        EXPECT_EQ(button->rect().size(), box.size) << name;
    }
}

TEST_F(ScreenPictures, TheTopBarTheTutorialAndThePotionsShowTheirPictures) {
    for (const Shows& shown : kOtherPictures) {
        EXPECT_EQ(PictureOf(shown.widget), shown.picture) << shown.widget;
        auto* image = game.find<engine::ui::Image>(shown.widget);
        // A missing image has already failed above as "(none)"; this check only keeps the loop
        // going to the remaining widgets.
        if (image != nullptr) {
            EXPECT_FALSE(image->raycastTarget()) << shown.widget << " lets taps through";
        }
    }
    // The number stands beside its picture, not under it.
    for (const std::string currency : {"Gold", "Gem"}) {
        auto* icon = game.find<engine::ui::RectTransform>(currency + "Icon");
        auto* number = game.find<engine::ui::RectTransform>(currency);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(number, nullptr);
        // The icon's right edge may touch the number's left edge but not pass it.
        EXPECT_LE(icon->rect().max.x, number->rect().min.x) << currency;
    }
}

// Windows, panels, buttons, tabs, slots, plates and bubbles are stretched from the frame pictures, corners
// kept, not drawn as flat boxes; a button that is all picture (the sound switch, a piece) needs none.
TEST_F(ScreenPictures, WindowsPanelsAndButtonsAreStretchedFromFramePictures) {
    // The expected picture depends on the kind of widget: windows and panels share one frame,
    // while slots, tabs, buttons and the inset have their own.
    const Shows framed[] = {
        {"UpgradeWindow", "Ui/Panel"}, {"EquipWindow", "Ui/Panel"},   {"EquipShop", "Ui/Panel"},
        {"ItemWindow", "Ui/Panel"},    {"SkinShop", "Ui/Panel"},      {"SettingPanel", "Ui/Panel"},
        {"ExitPanel", "Ui/Panel"},     {"TutoWindow", "Ui/Panel"},    {"InvenSlotList0", "Ui/Panel"},
        {"PositonBtn", "Ui/Inset"},    {"AttackSlot0", "Ui/Slot"},    {"Tab0", "Ui/Tab"},
        {"CriBuy", "Ui/Button"},       {"OpenInvenBtn", "Ui/Button"}, {"CombiWindow", "Ui/Panel"},
        {"ResultWindow", "Ui/Panel"},  {"Slot8", "Ui/Slot"}};
    for (const Shows& each : framed) {
        SCOPED_TRACE(each.widget);
        auto* image = game.find<engine::ui::Image>(each.widget);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(PictureOf(each.widget), each.picture);
        // The right picture alone is not enough: without active slicing it would be stretched as a
        // whole, corners included.
        EXPECT_TRUE(image->nineSlice().active()) << "its corners keep their shape";
    }
    // This goes through the buttons found in the scene instead of a list, so a newly added one is
    // checked too. It asks only for some picture, because a button that is all picture has no
    // frame.
    for (auto* button : game.runtime.scene().findComponents<engine::ui::Button>(true)) {
        SCOPED_TRACE(button->gameObject().name());
        auto* image = button->getComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->picture(), nullptr) << "no button is a flat box";
    }
}

}  // namespace
