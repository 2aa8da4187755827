// The battle scene as a player reaches it from the start scene: its labels,
// the back key over its windows, its pop-up sounds and the reload after a fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/ObjSoundPlayer.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_data/PlayDataManager.h"
#include "items/BuyBTN.h"
#include "items/ItemInven.h"
#include "scenes/ScreenLayout.h"
#include "scenes/StartScene.h"
#include "scenes/StartSceneFixture.h"
#include "screens/DamageText.h"
#include "screens/LoadingImage.h"
#include "screens/MapLoader.h"
#include "screens/ShownTogether.h"
#include "text/LanguaageSettext.h"
#include "text/ScreenPhrases.h"
#include "text/TextTable.h"
#include "world/WorldBuyBtn.h"

namespace {

using start_test::Game;
using start_test::Stores;

// Plays the battle scene as a person would, with taps, drags and the back key, and checks its
// texts, windows, sounds, drawing order and reload. Most of the window tests share a fixture that
// enters the battle anew for each test and offers helpers to wait out the stage transition, open a
// window from the menu and listen for a sound. Who receives a tap is settled by asking the UI's
// hit test at a point and then whether the object found is, or lies under, the expected widget.
// Tests that are not about the tutorial or the transition first let both pass, as either may be up
// when the battle opens.
bool Inside(const engine::GameObject& object, const engine::GameObject& ancestor) {
    return &object == &ancestor || object.transform().isChildOf(ancestor.transform());
}

// Looks up the column for a language code and copies the text into a std::string, which compares
// directly with a label's text.
std::string RowIn(std::string_view language, int index) {
    return std::string(TextOf(TextLanguageOf(language), index));
}

// A set, so a row shown by several labels counts once and the rows of two scenes can be merged.
std::set<int> LabelRows(Game& game) {
    std::set<int> rows;
    for (const LanguaageSettext* label : game.runtime.scene().findComponents<LanguaageSettext>(true)) {
        rows.insert(label->index);
    }
    return rows;
}

TEST(BattleScreens, EveryFixedLabelShowsItsRowInTheDevicesLanguage) {
    for (const char* language : {"en", "ko", "ja"}) {
        SCOPED_TRACE(language);
        Stores stores;
        Game game(stores, language);
        ASSERT_TRUE(game.enterBattle());
        for (const LanguaageSettext* label : game.runtime.scene().findComponents<LanguaageSettext>(true)) {
            const auto* text = label->gameObject().getComponent<engine::ui::Text>();
            ASSERT_NE(text, nullptr) << label->gameObject().name();
            // The expected text comes from the label's own index. This finds a label left unfilled
            // or in the wrong language, but not one that was given the wrong row.
            EXPECT_EQ(text->text(), RowIn(language, label->index)) << label->gameObject().name();
        }
    }
}

TEST(BattleScreens, TheLoadingScreenTheTutorialAndTheItemShopSpeakTheDevicesLanguage) {
    std::set<std::string> tutorials;
    std::set<std::string> itemNames;
    for (const char* language : {"en", "ko", "ja"}) {
        SCOPED_TRACE(language);
        const TextLanguage column = TextLanguageOf(language);
        Stores stores;
        Game game(stores, language);
        ASSERT_TRUE(game.open());
        ASSERT_TRUE(scenes::PressPlay(game.runtime.scene()));
        // Looked up right after the press, while the loading screen is still the one to read, and
        // before the test goes on into the battle.
        auto* loading = game.find<LoadingImage>("LoadingScreen");
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->MainText->text(), PhraseOf(column, ScreenPhrase::LoadingMain));
        const std::string tip = loading->TipText->text();
        // Any of the four tips will do, as long as it is in the device's language.
        EXPECT_TRUE(
            tip == PhraseOf(column, ScreenPhrase::Tip1) || tip == PhraseOf(column, ScreenPhrase::Tip2) ||
            tip == PhraseOf(column, ScreenPhrase::Tip3) || tip == PhraseOf(column, ScreenPhrase::Tip4))
            << tip;

        ASSERT_TRUE(game.enterBattle());
        auto* tutorial = game.find<engine::ui::Text>("TutoText");
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->text(), PhraseOf(column, ScreenPhrase::Tutorial));
        tutorials.insert(tutorial->text());

        engine::GameObject* shop = game.widget("ItemWindow");
        ASSERT_NE(shop, nullptr);
        shop->show();
        game.frame();
        const auto buttons = game.runtime.scene().findComponents<BuyBTN>();
        // Has to hold before buttons.front() is used further down, which needs at least one
        // button.
        ASSERT_EQ(buttons.size(), 10u);
        for (const BuyBTN* button : buttons) {
            EXPECT_EQ(button->NameText->text(), ItemNameOf(column, button->m_slotindex));
        }
        itemNames.insert(buttons.front()->NameText->text());
    }
    // Comparing with the table alone would pass if all its columns held the same words. Three
    // different entries in the set show that the languages really differ.
    EXPECT_EQ(tutorials.size(), 3u) << "one tutorial line per language, not one for all";
    EXPECT_EQ(itemNames.size(), 3u) << "the item shop's names in Korean on every device";
}

TEST(BattleScreens, TheLabelsOfBothScenesCarryEveryRowThatCodeLeavesToThem) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open());
    // Collected before the battle is entered, since the start scene's labels have to be read while
    // that scene is up.
    std::set<int> rows = LabelRows(game);
    ASSERT_TRUE(game.enterBattle());
    rows.merge(LabelRows(game));

    // Rows that code fills in: the stage headline, the transition, the
    // equipment names and bonuses, the upgrade rows and the equipped mark.
    std::set<int> byCode{11, 12, 13, 63};
    // The two ranges include both ends: rows 14 to 21 and 44 to 54, which with the four above
    // makes 23 rows filled by code.
    for (int row = 14; row <= 21; ++row) {
        byCode.insert(row);
    }
    for (int row = 44; row <= 54; ++row) {
        byCode.insert(row);
    }
    std::vector<int> missing;
    for (int row = 0; row < kTextCount; ++row) {
        // A row with no English text is a gap in the table, so no label is expected to show it.
        const bool inTable = !TextOf(TextLanguage::English, row).empty();
        if (inTable && !byCode.contains(row) && !rows.contains(row)) {
            missing.push_back(row);
        }
    }
    // Comparing the whole list with an empty one makes a failure print the row numbers that are
    // missing.
    EXPECT_EQ(missing, std::vector<int>{}) << "rows that no label of the two scenes shows";
}

TEST(BattleScreens, TheFrameRateReadoutShowsOnlyWhenAskedFor) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked for" : "by default");
        Stores stores;
        Game game(stores);
        // Has to be set before the battle is entered, so that the scene is built with or without
        // the readout.
        game.services.showFrameRate = asked;
        ASSERT_TRUE(game.enterBattle());
        game.runFor(0.5);
        auto* readout = game.find<engine::ui::Text>("Fps");
        // Without the request the readout must not be found at all, so a null result is the right
        // one there.
        EXPECT_EQ(readout != nullptr, asked);
        if (readout != nullptr) {
            EXPECT_TRUE(readout->text().ends_with(" fps")) << readout->text();
        }
        EXPECT_NE(game.find<engine::ui::Text>("Dps"), nullptr) << "the damage meter shows either way";
    }
}

// Every price shows its currency's picture just before the amount.
TEST(BattleScreens, EveryPriceShowsItsCurrency) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.enterBattle());
    for (const char* window : {"EquipShop", "UpgradeWindow", "ItemWindow"}) {
        // All three are opened together, so that one pass over the scene can measure the prices in
        // each of them.
        game.widget(window)->show();
    }
    game.frame();
    // One price to look for: the name of the icon's object, the name of the label beside it, and
    // the name of the picture that the icon has to carry.
    struct Price {
        const char* icon;
        const char* amount;
        const char* currency;
    };
    const Price prices[] = {{"OnePrice0Icon", "OnePrice0", "Gem"},
                            {"TenPrice3Icon", "TenPrice3", "Gem"},
                            {"PriceIcon", "PriceText", "Gem"},
                            {"PriceTextIcon", "PriceText", "Gold"},
                            {"Gold", "PriceText", "Gold"}};
    for (const Price& price : prices) {
        SCOPED_TRACE(price.icon);
        auto* icon = game.find<engine::ui::Image>(price.icon);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->picture(), nullptr);
        EXPECT_EQ(icon->picture()->name(), price.currency);
        // The amount of the same row: the nearest label of that name to the icon's right.
        const engine::ui::Rect at = icon->rectTransform()->rect();
        bool beside = false;
        for (const engine::ui::Text* text : game.runtime.scene().findComponents<engine::ui::Text>(true)) {
            const engine::ui::Rect rect = text->rectTransform()->rect();
            // Several labels share the name PriceText, so position decides. For an icon whose
            // right edge is at 100, the label has to start from 99 up to just under 120, with its
            // centre less than 6 above or below the icon's.
            beside =
                beside || (text->gameObject().name() == price.amount && rect.min.x >= at.max.x - 1.0f &&
                           rect.min.x - at.max.x < 20.0f && std::abs(rect.center().y - at.center().y) < 6.0f);
        }
        EXPECT_TRUE(beside) << "its amount follows it on its row";
    }
}

TEST(BattleScreens, ThePotionPanelNamesEachPotionAndItsPack) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.enterBattle());
    const std::pair<const char*, const char*> shown[] = {
        {"CriName", "Critical Potion"},
        {"DoubleName", "Double Potion"},
    };
    for (const auto& [name, words] : shown) {
        auto* label = game.find<engine::ui::Text>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), words);
    }
    std::vector<std::string> packs;
    for (const char* buy : {"CriBuy", "DoubleBuy"}) {
        auto* button = game.find<engine::ui::Button>(buy);
        ASSERT_NE(button, nullptr) << buy;
        std::string words;
        for (const auto* text : button->gameObject().getComponentsInChildren<engine::ui::Text>()) {
            // The separator goes in when there is already a text before it, so "Critical Potion
            // 5ea" and "20 Gem" become "Critical Potion 5ea / 20 Gem". The order of the button's
            // children therefore matters.
            words += (words.empty() ? "" : " / ") + text->text();
        }
        packs.push_back(words);
    }
    EXPECT_EQ(packs,
              (std::vector<std::string>{"Critical Potion 5ea / 20 Gem", "Double Potion 5ea / 20 Gem"}));
}

// The menu's buttons and the windows they open; the storage opens with its first panel.
constexpr std::pair<const char*, const char*> kMenuWindows[] = {
    {"ItemShopBtn", "ItemWindow"},      {"UpgradeButton", "UpgradeWindow"},
    {"SettingButton", "SettingWindow"}, {"EquipWindowBtn", "EquipWindow"},
    {"EquipShopBtn", "EquipShop"},      {"SkinButton", "SkinShop"},
    {"OpenInvenBtn", "InvenSlotList0"},
};

// GoogleTest builds this fixture anew for each test, so no window, purchase or saved value passes
// from one to the next. The stores are declared before the game that is built on them and so are
// destroyed after it.
struct BattleWindows : ::testing::Test {
    Stores stores;
    Game game{stores};
    engine::GameObject* exitWindow = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use
        // exitWindow without checking it.
        ASSERT_TRUE(game.enterBattle());
        exitWindow = game.widget("ExitWindow");
        ASSERT_NE(exitWindow, nullptr);
    }
    // The stage transition is up for a moment after every fallen enemy.
    void WaitUncovered() {
        engine::GameObject* overlay = game.widget("OpenAnim");
        ASSERT_NE(overlay, nullptr);
        // Returns at once when the transition is already gone, and otherwise steps frames for up
        // to ten seconds.
        for (int frame = 0; frame < 10 * start_test::kFps && overlay->activeInHierarchy(); ++frame) {
            game.frame();
        }
        ASSERT_FALSE(overlay->activeInHierarchy());
    }
    // The window of that name, opened with the menu's button once the transition is over; null when
    // either is missing or the button did not open it.
    engine::GameObject* openFromMenu(const char* button, const char* name) {
        engine::GameObject* window = game.widget(name);
        // The function returns a pointer, so ASSERT cannot be used here. The failure is recorded
        // and the null result lets the caller's own ASSERT_NE stop the test.
        EXPECT_NE(window, nullptr) << name;
        // Comes before the tap, so that the window is opened with the arena clear and not in the
        // middle of a transition.
        WaitUncovered();
        tapButton(button);
        EXPECT_TRUE(window != nullptr && window->activeSelf()) << button << " opens " << name;
        return window != nullptr && window->activeSelf() ? window : nullptr;
    }
    engine::GameObject& tapButton(const char* name) {
        auto* button = game.find<engine::ui::Button>(name);
        EXPECT_NE(button, nullptr) << name;
        if (button != nullptr) {
            game.tapOn(*button);
        }
        // A missing button has already been recorded as a failure. The exit window is returned in
        // its place because a reference has to point to something.
        return button != nullptr ? button->gameObject() : *exitWindow;
    }
    // Whether any source of the effect pool is sounding the clip.
    bool Sounding(const std::string& clip) {
        auto* player = ObjSoundPlayer::current.get();
        if (player == nullptr) {
            return false;
        }
        for (const auto& source : player->GamePlaySound) {
            // The clip is checked for null before its name is read, and the source must be
            // playing, so a clip left in a source that has finished does not count.
            if (source.exists() && source->isPlaying() && source->clip() != nullptr &&
                source->clip()->name() == clip) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BattleWindows, TheBackKeyClosesTheTutorialOfAFirstGameInsteadOfOfferingToLeave) {
    engine::GameObject* tutorial = game.widget("TutoWindow");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->activeSelf()) << "a first game opens with the tutorial";
    // Pressed without letting any time pass first, as the tutorial goes away by itself after some
    // seconds.
    game.backKey();
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(exitWindow->activeSelf());
}

// An open window covers the bottom menu: the menu's buttons under it neither show through nor take its taps.
TEST_F(BattleWindows, AnOpenWindowLiesOverEveryMenuButtonUnderIt) {
    game.runFor(6.5);  // the tutorial has gone by itself
    const std::pair<const char*, const char*> opened[] = {{"ItemShopBtn", "ItemWindow"},
                                                          {"UpgradeButton", "UpgradeWindow"},
                                                          {"EquipWindowBtn", "EquipWindow"},
                                                          {"EquipShopBtn", "EquipShop"},
                                                          {"SkinButton", "SkinShop"}};
    namespace layout = scenes::layout;
    // The menu's boxes come from the layout, and the centre of each stands for the button there.
    const layout::WidgetBox menu[] = {layout::kOpenInventoryButton, layout::kItemShopButton,
                                      layout::kEquipmentButton,     layout::kDrawShopButton,
                                      layout::kUpgradeButton,       layout::kSkinButton};
    for (const auto& [button, name] : opened) {
        SCOPED_TRACE(name);
        auto* window = game.find<engine::ui::RectTransform>(name);
        ASSERT_NE(window, nullptr);
        WaitUncovered();
        tapButton(button);
        ASSERT_TRUE(window->gameObject().activeSelf());
        int covered = 0;
        for (const layout::WidgetBox& box : menu) {
            // A window need not reach every menu button, so a box whose centre lies outside it has
            // nothing to prove.
            if (!window->rect().contains(box.Centre())) {
                continue;
            }
            ++covered;
            const engine::GameObject* hit = engine::ui::hitTest(game.runtime.scene(), box.Centre());
            ASSERT_NE(hit, nullptr);
            // The tap may land on the window's own panel or on anything inside it; both keep it
            // from the menu.
            EXPECT_TRUE(hit == &window->gameObject() || hit->transform().isChildOf(window->transform()))
                << "a tap at " << box.Centre().x << "," << box.Centre().y << " went to " << hit->name();
        }
        // Without this count the test would pass for a window that covers no menu button at all.
        EXPECT_GT(covered, 0) << "the window lies over some of the menu";
        // Closes the window, so that the next round's tap can reach the menu again.
        game.backKey();
    }
}

TEST_F(BattleWindows, TheBackKeyClosesEachWindowTheMenuOpensThenOffersToLeave) {
    game.runFor(6.5);  // the tutorial has gone by itself
    for (const auto& [button, name] : kMenuWindows) {
        SCOPED_TRACE(name);
        engine::GameObject* window = openFromMenu(button, name);
        ASSERT_NE(window, nullptr);
        game.backKey();
        EXPECT_FALSE(window->activeSelf());
        // One press closes one thing: it must not also bring up the offer to leave.
        EXPECT_FALSE(exitWindow->activeSelf());
    }

    game.backKey();
    EXPECT_TRUE(exitWindow->activeSelf()) << "with nothing open the back key offers to leave";
    EXPECT_TRUE(Sounding("POP")) << "the exit window pops up with a sound";
    game.backKey();
    EXPECT_FALSE(exitWindow->activeSelf()) << "and closes it again";
    // The second press puts the offer away and is not taken as a yes.
    EXPECT_FALSE(game.runtime.device().quitRequested());
}

TEST_F(BattleWindows, EveryWindowTheMenuOpensClosesWithItsOwnCloseButton) {
    game.runFor(6.5);  // the tutorial has gone by itself
    for (const auto& [button, name] : kMenuWindows) {
        SCOPED_TRACE(name);
        engine::GameObject* window = openFromMenu(button, name);
        ASSERT_NE(window, nullptr);
        const engine::GameObject* close = nullptr;
        for (const engine::ui::Button* candidate :
             game.runtime.scene().findComponents<engine::ui::Button>()) {
            // A window may keep its close button in a companion object that is shown with it, not
            // among its own children, so both places are searched.
            const auto* together = window->getComponent<ShownTogether>();
            const engine::GameObject* companion = together != nullptr ? together->Companion.get() : nullptr;
            // The name alone does not tell whose button it is, since the windows' close buttons
            // share it; the ancestor decides.
            if (candidate->gameObject().name() == scenes::layout::kCloseButtonName &&
                (Inside(candidate->gameObject(), *window) ||
                 (companion != nullptr && Inside(candidate->gameObject(), *companion)))) {
                close = &candidate->gameObject();
            }
        }
        ASSERT_NE(close, nullptr) << "it has a close button";
        game.tapOn(*close->getComponent<engine::ui::RectTransform>());
        EXPECT_FALSE(window->activeSelf()) << "its close button closes it";
        EXPECT_FALSE(exitWindow->activeSelf());
    }
    // The storage is the last entry of the menu list, so at this point its close button has just
    // been used. It has to leave the second panel and the button's mask closed as well.
    EXPECT_FALSE(game.widget("InvenSlotList1")->activeSelf());
    EXPECT_FALSE(game.widget("OpenBtnMask")->activeSelf()) << "the storage's open button is shown as closed";
}

// Opening a window and closing it each sound, as the slots and the upgrade window always did.
TEST_F(BattleWindows, OpeningAndClosingAWindowSound) {
    game.runFor(6.5);  // the tutorial has gone by itself
    const std::pair<const char*, const char*> sounding[] = {{"ItemShopBtn", "ItemWindow"},
                                                            {"UpgradeButton", "UpgradeWindow"},
                                                            {"EquipWindowBtn", "EquipWindow"},
                                                            {"EquipShopBtn", "EquipShop"},
                                                            {"SkinButton", "SkinShop"}};
    for (const auto& [button, name] : sounding) {
        SCOPED_TRACE(name);
        game.runFor(1.0);  // the last sound has ended
        // Silence first, so that the sound heard after the tap can only come from that tap.
        ASSERT_FALSE(Sounding("BUTTON1"));
        engine::GameObject* window = openFromMenu(button, name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Sounding("BUTTON1")) << "it opens with a sound";
        game.runFor(1.0);
        // The opening sound has to be over too, or it would be taken for the closing one.
        ASSERT_FALSE(Sounding("BUTTON1"));
        for (const engine::ui::Button* close : game.runtime.scene().findComponents<engine::ui::Button>()) {
            if (close->gameObject().name() == scenes::layout::kCloseButtonName &&
                Inside(close->gameObject(), *window)) {
                game.tapOn(*close);
                // One tap is enough. Leaving the loop also avoids tapping a further button once
                // the window has closed.
                break;
            }
        }
        EXPECT_FALSE(window->activeSelf());
        EXPECT_TRUE(Sounding("BUTTON1")) << "and closes with one";
    }
}

// A window opened over another covers it whole: no fragment of the one beneath takes a tap, and
// the top window's close button is the only one a finger reaches.
TEST_F(BattleWindows, AWindowOpenedOverAnotherCoversItWhole) {
    game.runFor(6.5);  // the tutorial has gone by itself
    const std::pair<const char*, const char*> stacked[] = {
        {"EquipShop", "ResultWindow"}, {"EquipWindow", "EquipSettingWindow"}, {"EquipWindow", "CombiWindow"}};
    for (const auto& [parentName, childName] : stacked) {
        SCOPED_TRACE(childName);
        engine::GameObject* parent = game.widget(parentName);
        engine::GameObject* child = game.widget(childName);
        ASSERT_NE(parent, nullptr);
        ASSERT_NE(child, nullptr);
        // Both are shown directly, which gives the stacking without a draw, a piece of equipment
        // or a merge to lead there.
        parent->show();
        child->show();
        game.frame();
        const engine::ui::Rect under = parent->getComponent<engine::ui::RectTransform>()->rect();
        std::set<const engine::GameObject*> reachableCloses;
        // Probes the lower window's area on a grid of 10 units that starts 5 in from the edge: a
        // window from 0 to 100 is probed at 5, 15 and so on up to 95.
        for (float x = under.min.x + 5.0f; x < under.max.x; x += 10.0f) {
            for (float y = under.min.y + 5.0f; y < under.max.y; y += 10.0f) {
                const engine::GameObject* hit = engine::ui::hitTest(game.runtime.scene(), {x, y});
                ASSERT_NE(hit, nullptr);
                ASSERT_FALSE(Inside(*hit, *parent)) << "the window beneath shows at " << x << ", " << y;
                // The hit may be the close button or a picture or text directly inside it. Either
                // way the button itself goes into the set, so it is listed once.
                if (hit->name() == scenes::layout::kCloseButtonName ||
                    hit->transform().parent()->gameObject().name() == scenes::layout::kCloseButtonName) {
                    reachableCloses.insert(hit->name() == scenes::layout::kCloseButtonName
                                               ? hit
                                               : &hit->transform().parent()->gameObject());
                }
            }
        }
        for (const engine::GameObject* close : reachableCloses) {
            EXPECT_TRUE(Inside(*close, *child))
                << "a close button of " << close->transform().parent()->gameObject().name();
        }
        child->hide();
        game.frame();
        // A point 5 units in from the corner. With the upper window hidden the lower one has to
        // answer here, which shows that it was covered before and not simply deaf to taps.
        const glm::vec2 corner = under.max - glm::vec2(5.0f);
        const engine::GameObject* hit = engine::ui::hitTest(game.runtime.scene(), corner);
        EXPECT_TRUE(hit != nullptr && Inside(*hit, *parent)) << "closed, it uncovers the window beneath";
        // Hidden again so that the next pair is tested without this window in the way.
        parent->hide();
    }
}

// The storage's title and close button stand over its first panel, not over a slot of the strip.
TEST_F(BattleWindows, WithTheStorageOpenEverySlotTakesItsOwnTaps) {
    game.runFor(6.5);  // the tutorial has gone by itself
    WaitUncovered();
    tapButton("OpenInvenBtn");
    // The first tap opens the first panel, the second tap adds the second one.
    tapButton("OpenInvenBtn");
    ASSERT_TRUE(game.widget("StorageHeader")->activeInHierarchy());
    for (int slot = 0; slot < 40; ++slot) {
        // The strip's slots have a name of their own: slot 7 is AttackSlot7, while slot 8 is
        // Slot8, and so on up to Slot39.
        const std::string name =
            slot < 8 ? "AttackSlot" + std::to_string(slot) : "Slot" + std::to_string(slot);
        SCOPED_TRACE(name);
        engine::GameObject* widget = game.widget(name);
        ASSERT_NE(widget, nullptr);
        const engine::GameObject* hit = engine::ui::hitTest(
            game.runtime.scene(), widget->getComponent<engine::ui::RectTransform>()->rect().center());
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(Inside(*hit, *widget)) << "a tap on it reaches " << hit->name();
    }
}

TEST_F(BattleWindows, TheBackKeyClosesTheStoragePanelsInsteadOfOfferingToLeave) {
    game.runFor(6.5);  // the tutorial has gone by itself
    engine::GameObject* first = game.widget("InvenSlotList0");
    engine::GameObject* second = game.widget("InvenSlotList1");
    engine::GameObject* mask = game.widget("OpenBtnMask");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(mask, nullptr);
    tapButton("OpenInvenBtn");
    tapButton("OpenInvenBtn");
    ASSERT_TRUE(first->activeSelf() && second->activeSelf());

    // A single press closes both panels and takes the mask off the open button, so the storage
    // counts as one window for the back key.
    game.backKey();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(exitWindow->activeSelf());

    tapButton("OpenInvenBtn");
    EXPECT_TRUE(first->activeSelf()) << "the open button starts again from the first panel";
    // If the count of opened panels outlived the close, this tap would open the second panel
    // instead of the first.
    EXPECT_FALSE(second->activeSelf());
    game.backKey();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(exitWindow->activeSelf());
    game.backKey();
    EXPECT_TRUE(exitWindow->activeSelf()) << "with the panels closed the back key offers to leave";
}

TEST_F(BattleWindows, TheUpgradeWindowOpensWithItsSound) {
    game.runFor(6.5);  // the tutorial has gone by itself
    EXPECT_FALSE(Sounding("BUTTON1"));
    engine::GameObject& button = tapButton("UpgradeButton");
    // When a button is missing, tapButton returns the exit window. The name shows that the real
    // button was tapped.
    ASSERT_EQ(button.name(), "UpgradeButton");
    ASSERT_TRUE(game.widget("UpgradeWindow")->activeSelf());
    EXPECT_TRUE(Sounding("BUTTON1"));
}

TEST_F(BattleWindows, TheShopsResultButtonBringsBackTheLastDraw) {
    // Paid in before the draw, which would otherwise be refused for lack of gems.
    PlayDataManager::current->AddGem(1000);
    game.runFor(6.5);
    engine::GameObject* result = game.widget("ResultWindow");
    ASSERT_NE(result, nullptr);
    WaitUncovered();
    tapButton("EquipShopBtn");
    tapButton("ResultButton");
    // The shop's button has to do nothing at this point, as there are no pieces to bring back yet.
    EXPECT_FALSE(result->activeSelf()) << "before any draw there is nothing to show";
    tapButton("DrawTen1");
    ASSERT_TRUE(result->activeSelf()) << "a draw shows its pieces";
    EXPECT_TRUE(Sounding("POP"));
    game.backKey();
    ASSERT_FALSE(result->activeSelf());

    tapButton("EquipShopBtn");
    tapButton("ResultButton");
    EXPECT_TRUE(result->activeSelf());
    engine::GameObject* pieces = game.widget("ResultItemTrans");
    ASSERT_NE(pieces, nullptr);
    // The pieces have to be there when the window is reopened, neither lost with the close nor
    // added a second time.
    EXPECT_EQ(pieces->transform().children().size(), 10u) << "the ten pieces of the last draw";
}

namespace {

// The first unowned cat whose price plate a finger can reach at its centre.
WorldBuyBtn* ReachablePrice(Game& game) {
    for (engine::Component* listed : game.runtime.scene().enrolled<WorldBuyBtn>()) {
        auto* price = static_cast<WorldBuyBtn*>(listed);
        const engine::GameObject* body = price->Body.get();
        // Unlike a search for a refusal, this one accepts free cats too; what rules a cat out is
        // being owned already, marked by 1 in the cat data.
        if (body == nullptr || !body->activeInHierarchy() ||
            PlayDataManager::current->GetCatData(price->m_index) == 1) {
            continue;
        }
        const glm::vec2 centre = body->getComponent<engine::ui::RectTransform>()->rect().center();
        const engine::GameObject* hit = engine::ui::hitTest(game.runtime.scene(), centre);
        // A plate can be active and still lie under another widget. It is taken only when a tap at
        // its centre reaches the plate or something inside it.
        if (hit != nullptr && Inside(*hit, *body)) {
            return price;
        }
    }
    return nullptr;
}

}  // namespace

// The transition dims the arena as a battle starts and for 2.5 s after every kill; it takes no
// tap: the potion panel, the cats' prices, the strip and the bottom menu answer all the while.
TEST_F(BattleWindows, TheStageTransitionTakesNoTapMeantForAControlStillShown) {
    auto* transition = game.find<MapLoader>("MapLoader");
    engine::GameObject* overlay = game.widget("OpenAnim");
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(overlay, nullptr);
    // The first is the blank one of the battle's start, the second the victory after a kill.
    for (const bool afterAKill : {false, true}) {
        SCOPED_TRACE(afterAKill ? "after a kill" : "as the battle starts");
        if (afterAKill) {
            // The opening transition has to end first, so that the second round tests the one
            // started here and not what is left of the first.
            WaitUncovered();
            transition->SetLoadingText("Victory!");
            transition->OnRefresh();
        }
        // Hidden by hand, because waiting for the tutorial to leave by itself would outlast the
        // transition this test is about.
        game.widget("TutoWindow")->hide();
        game.frame();
        ASSERT_TRUE(overlay->activeInHierarchy());
        PlayDataManager& data = *PlayDataManager::current.get();
        // Paid in for each round, so a purchase that fails cannot be put down to an empty purse.
        data.AddGem(1000);
        data.AddGold(1000);

        for (const auto& [buy, potion] : {std::pair{"CriBuy", 0}, std::pair{"DoubleBuy", 1}}) {
            const int before = data.GetPosionCount(potion);
            tapButton(buy);
            EXPECT_GT(data.GetPosionCount(potion), before) << buy << " bought a pack";
        }

        WorldBuyBtn* price = ReachablePrice(game);
        ASSERT_NE(price, nullptr) << "a cat's price shows over the arena";
        // Kept before the tap, since buying the cat may change the plate.
        const int cat = price->m_index;
        game.tapOn(*price->Body->getComponent<engine::ui::RectTransform>());
        EXPECT_EQ(data.GetCatData(cat), 1) << "cat " << cat << " bought";
        // Checked after the purchases, as a transition that had ended in the meantime would make
        // their success prove nothing.
        EXPECT_TRUE(overlay->activeInHierarchy()) << "all while the transition is still up";
    }

    PlayDataManager::current->SetItemBallInven(6, 5);
    PlayDataManager::current->SetItemBallInven(7, 5);
    ItemInven::current->OnRefresh();
    // Started once more, so that the drag and the menu tap below also happen under a transition
    // with its time still ahead.
    transition->OnRefresh();
    auto* from = game.find<engine::ui::RectTransform>("AttackSlot6");
    auto* to = game.find<engine::ui::RectTransform>("AttackSlot7");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    game.runtime.input().pressPointer(from->rect().center());
    game.frame();
    game.runtime.input().movePointer(to->rect().center());
    game.frame();
    game.runtime.input().releasePointer(to->rect().center());
    game.frame();
    // Two balls of level 5 give one of level 6 in the slot where the drag ended, so the overlay
    // took neither the press nor the release.
    EXPECT_EQ(PlayDataManager::current->GetItemBallInven(7), 6) << "the two balls merged";

    engine::GameObject* upgrades = game.widget("UpgradeWindow");
    ASSERT_NE(upgrades, nullptr);
    tapButton("UpgradeButton");
    EXPECT_TRUE(upgrades->activeSelf()) << "the bottom menu answers";
    EXPECT_TRUE(overlay->activeInHierarchy()) << "all while the transition is still up";
}

// Every group of the battle screen builds its buttons with its windows; an open
// window must still lie over every button of the other groups and take their taps.
TEST_F(BattleWindows, AnOpenWindowLiesOverEveryButtonOutsideIt) {
    game.runFor(6.5);  // the tutorial has gone by itself
    WaitUncovered();
    for (const char* name : {"UpgradeWindow", "EquipWindow", "EquipShop", "ItemWindow", "SkinShop"}) {
        SCOPED_TRACE(name);
        engine::GameObject* window = game.widget(name);
        ASSERT_NE(window, nullptr);
        window->show();
        const engine::ui::Rect covered = window->getComponent<engine::ui::RectTransform>()->rect();
        int underneath = 0;
        for (const engine::ui::Button* button : game.runtime.scene().findComponents<engine::ui::Button>()) {
            const glm::vec2 centre = button->getComponent<engine::ui::RectTransform>()->rect().center();
            // The window's own buttons may answer, and a button whose centre lies outside the
            // window is not covered by it; neither belongs to this check.
            if (Inside(button->gameObject(), *window) || !covered.contains(centre)) {
                continue;
            }
            ++underneath;
            const engine::GameObject* hit = engine::ui::hitTest(game.runtime.scene(), centre);
            EXPECT_TRUE(hit != nullptr && Inside(*hit, *window))
                << button->gameObject().name() << " answers over the open window";
        }
        // Keeps the test from passing when no button was looked at.
        EXPECT_GT(underneath, 0) << "the window covers some of the screen's buttons";
        window->hide();
    }
}

// The numbers that rise from a hit enemy lie over the arena, never over an
// open window that covers it.
TEST_F(BattleWindows, AnOpenWindowCoversTheFloatingNumbers) {
    engine::GameObject* window = game.widget("UpgradeWindow");
    ASSERT_NE(window, nullptr);
    window->show();
    std::vector<engine::ui::DrawItem> items;
    // Starts at the end of the empty list, which means "not found yet" and lets the loop begin.
    auto number = items.end();
    for (int frame = 0; frame < 10 * start_test::kFps && number == items.end(); ++frame) {
        game.frame();
        // The list is built anew each frame, which makes older iterators into it invalid, so
        // number is searched for again straight afterwards.
        items = engine::ui::buildDrawList(game.runtime.scene());
        number = std::find_if(items.begin(), items.end(), [](const engine::ui::DrawItem& item) {
            // The drawn graphic may be a child of the number's object, so the component is looked
            // for among its parents as well.
            return item.graphic->gameObject().getComponentInParent<DamageNumber>() != nullptr;
        });
    }
    ASSERT_NE(number, items.end()) << "the hero hit nothing in ten seconds";
    const auto panel = std::find_if(items.begin(), items.end(), [window](const engine::ui::DrawItem& item) {
        return &item.graphic->gameObject() == window;
    });
    ASSERT_NE(panel, items.end());
    // The list is in drawing order, later items over earlier ones, so the number has to come
    // before the window's panel.
    EXPECT_LT(number - items.begin(), panel - items.begin()) << "a floating number is drawn over the window";
}

// The sky, the arena's far side and a tall enemy lie behind the top bar: its
// texts need a backdrop of their own, which must not swallow taps.
TEST_F(BattleWindows, TheTopBarsTextsStandOnABackdropThatTakesNoTaps) {
    const std::vector<engine::ui::DrawItem> items = engine::ui::buildDrawList(game.runtime.scene());
    const auto backdrop = std::find_if(items.begin(), items.end(), [](const engine::ui::DrawItem& item) {
        return item.graphic->gameObject().name() == "TopBarBackdrop";
    });
    ASSERT_NE(backdrop, items.end());
    const engine::ui::Rect bar = backdrop->rect;
    EXPECT_GE(backdrop->graphic->drawnColour().a, 0.6f);
    // With raycastTarget off, a tap on the bar passes through to what lies behind it.
    EXPECT_FALSE(backdrop->graphic->raycastTarget());

    int texts = 0;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto* text = dynamic_cast<const engine::ui::Text*>(item->graphic);
        // Keeps the texts that share the backdrop's sort order and have their centre in the bar.
        // Texts of other layers, or elsewhere on the screen, say nothing about this backdrop.
        if (text == nullptr || item->sortOrder != backdrop->sortOrder || !bar.contains(item->rect.center())) {
            continue;
        }
        SCOPED_TRACE(text->gameObject().name());
        // A positive distance means that the text comes later in the list and is therefore drawn
        // on top.
        EXPECT_GT(item - backdrop, 0) << "drawn over the backdrop";
        EXPECT_GE(item->rect.min.y, bar.min.y);
        EXPECT_LE(item->rect.max.y, bar.max.y);
        ++texts;
    }
    EXPECT_GE(texts, 5) << "gold, gems, level, the enemy's hit points and the stage";

    // A point 5 units above the bar's lower edge, halfway across, where the hit test would find
    // the backdrop if it took taps.
    const glm::vec2 between{bar.center().x, bar.min.y + 5.0f};
    const engine::GameObject* hit = engine::ui::hitTest(items, between);
    EXPECT_TRUE(hit == nullptr || hit->name() != "TopBarBackdrop");
}

TEST(BattleReload, AHeroThatFallsReloadsTheBattleBehindTheLoadingScreenAtItsStage) {
    Stores stores;
    // A stage that a new game would not start at, so finding 23 after the reload shows that the
    // progress was kept.
    stores.secure.setInt("StageLelvel", 23);
    Game game(stores);
    ASSERT_TRUE(game.enterBattle());
    engine::GameObject* hero = game.runtime.scene().findFirstWithTag("Player");
    ASSERT_NE(hero, nullptr);
    // The handle can still be asked whether its object exists after the scene is gone. The plain
    // hero pointer must not be used after the reload.
    engine::Handle<engine::GameObject> fallen(*hero);
    auto* health = hero->getComponent<HealthObject>();
    ASSERT_NE(health, nullptr);
    // OnDamage returns true on the hit that fells the hero, so single points are taken off until
    // then.
    while (!health->OnDamage(1.0f)) {
    }
    game.frame();
    auto* loading = game.find<LoadingImage>("LoadingScreen");
    engine::GameObject* beat = game.widget("DefeatedBeat");
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(beat, nullptr);
    EXPECT_TRUE(beat->activeInHierarchy()) << "first a beat that shows the fall";
    EXPECT_EQ(game.find<engine::ui::Text>("DefeatedText")->text(), "Defeated...");
    // The loading screen has to hold back at first, or it would hide the fall that the beat is
    // there to show.
    EXPECT_FALSE(loading->gameObject().activeInHierarchy());
    game.runFor(HealthObject::kDefeatedBeatSeconds);
    EXPECT_TRUE(loading->gameObject().activeInHierarchy()) << "the reload happens behind the loading screen";

    // Ends once the old hero is gone, or after four seconds, in which case the check below fails.
    for (int frame = 0; frame < 4 * start_test::kFps && fallen.exists(); ++frame) {
        game.frame();
    }
    EXPECT_FALSE(fallen.exists()) << "the battle scene was loaded anew";
    EXPECT_EQ(game.sceneName(), scenes::kBattleScene);
    EXPECT_NE(game.runtime.scene().findFirstWithTag("Player"), nullptr);
    EXPECT_EQ(PlayDataManager::current->GetStageLevel(), 23);
}

// The spawner's ball drop reaches the battle's own inventory: at stage 1000 the
// levels 1 to 3 leave the whole inventory before a ball of 5 to 11 arrives.
TEST(BattleDrop, ADropAtStageOneThousandRetiresOldLevelsFromTheStrip) {
    Stores stores;
    stores.secure.setInt("FirstCheck", 1);
    stores.secure.setInt("StageLelvel", 1000);
    const int levels[] = {1, 2, 3, 4, 1, 3};
    // Written before the game is built, so the battle opens with these balls already in the strip.
    for (int slot = 0; slot < 6; ++slot) {
        stores.secure.setInt("ItemBallInven" + std::to_string(slot), levels[slot]);
    }
    Game game(stores);
    ASSERT_TRUE(game.enterBattle());

    ObjectSpawner::current->OnAddBall();

    // The strip 1, 2, 3, 4, 1, 3 loses every ball up to level 3, which leaves only the 4 in slot
    // 3. The new ball then takes slot 0, the first empty one.
    const int dropped = stores.secure.getInt("ItemBallInven0", 0);
    EXPECT_GE(dropped, 5);
    EXPECT_LE(dropped, 11);
    for (int slot : {1, 2, 4, 5}) {
        // The fallback of -1 tells a slot that was stored as empty, which reads 0, from one with
        // no entry in the store.
        EXPECT_EQ(stores.secure.getInt("ItemBallInven" + std::to_string(slot), -1), 0) << "slot " << slot;
    }
    EXPECT_EQ(stores.secure.getInt("ItemBallInven3", 0), 4);
}

}  // namespace
