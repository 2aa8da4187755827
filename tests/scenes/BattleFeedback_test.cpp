// The battle screen answers every tap: a refused one with its reason near the finger and a soft
// sound, a successful one with the counter that changed swelling for a moment.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "audio/ObjSoundPlayer.h"
#include "battle/HealthObject.h"
#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game_data/PlayDataManager.h"
#include "items/BuyBTN.h"
#include "items/ItemInven.h"
#include "items/UpGradeItem.h"
#include "scenes/StartSceneFixture.h"
#include "screens/CoinFlight.h"
#include "screens/Pop.h"
#include "screens/Toast.h"
#include "text/ScreenPhrases.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"

namespace {

using start_test::Game;
using start_test::Stores;

// Plays the battle screen through the start scene's fixture and checks that each kind of tap, kill
// or purchase gets a visible or audible answer. Each test builds its own Battle and has to get
// true from enter() before anything else, since that call reaches the battle scene and empties the
// purse. The tests then tap widgets by name or write to PlayDataManager::current, the data the
// game itself works on, and read toasts, swelling counters and sounds back from the scene. Waits
// for something the scene does in its own time are frame loops with an upper limit.
struct Battle {
    Stores stores;
    Game game;
    explicit Battle(const char* language = "en") : game(stores, language) {}

    // In the battle with the first run's hint gone and the player's purse emptied.
    bool enter() {
        // The caller wraps this in ASSERT_TRUE, so a battle that did not open ends the test before
        // the handles below are used.
        if (!game.enterBattle()) {
            return false;
        }
        game.runFor(6.5);
        PlayDataManager& data = *PlayDataManager::current.get();
        // Adding the negated balance brings it to zero whatever it was: 120 gold becomes
        // AddGold(-120). It comes after the run above, so gold earned in those seconds goes too.
        data.AddGold(-data.GetGold());
        data.AddGem(-data.GetGem());
        return true;
    }
    Toast& toast() { return *Toast::current.get(); }
    glm::vec2 centreOf(const char* name) {
        // The result of find is used at once, so the name has to belong to a widget of the current
        // scene.
        return game.find<engine::ui::RectTransform>(name)->rect().center();
    }
    void tapNamed(const char* name) { game.tap(centreOf(name)); }
    void open(const char* window) {
        // The frame after show() lets the window's components run once before the caller taps
        // inside it.
        game.widget(window)->show();
        game.frame();
    }
};

// The first unowned cat's price plate, or null.
WorldBuyBtn* FirstPrice(Game& game) {
    for (engine::Component* listed : game.runtime.scene().enrolled<WorldBuyBtn>()) {
        auto* price = static_cast<WorldBuyBtn*>(listed);
        // A plate counts when it is on screen and costs something. A cat with price 0 could be had
        // with an empty purse, so it would give no refusal to look at.
        if (price->Body.exists() && price->Body->activeInHierarchy() && price->GetOpenPrice() > 0) {
            return price;
        }
    }
    return nullptr;
}

// One row of the refusal table: the words for the failure trace, the phrase expected in the toast,
// and the action. The action returns a position because the toast is measured against it.
struct Refused {
    const char* what;
    ScreenPhrase why;
    // Taps the control and returns where the finger was.
    std::function<glm::vec2(Battle&)> tap;
};

TEST(BattleFeedback, ARefusedTapSaysWhyNearTheFingerAndSoundsSoftly) {
    const Refused cases[] = {
        {"a potion pack without gems", ScreenPhrase::NotEnoughGems,
         [](Battle& b) {
             b.tapNamed("CriBuy");
             return b.centreOf("CriBuy");
         }},
        {"a potion with none left", ScreenPhrase::NoPotionLeft,
         [](Battle& b) {
             // Drains the stock first, so the case does not depend on how many potions a new game
             // starts with.
             PlayDataManager& data = *PlayDataManager::current.get();
             while (data.GetPosionCount(1) > 0) data.SpendPosionCount(1);
             b.tapNamed("DoubleBtn");
             return b.centreOf("DoubleBtn");
         }},
        {"an equipment draw without gems", ScreenPhrase::NotEnoughGems,
         [](Battle& b) {
             b.open("EquipShop");
             b.tapNamed("DrawOne0");
             return b.centreOf("DrawOne0");
         }},
        {"an item without gold", ScreenPhrase::NotEnoughGold,
         [](Battle& b) {
             b.open("ItemWindow");
             // Picks the button by the kind it sells, not by its place in the search result.
             for (BuyBTN* button : b.game.runtime.scene().findComponents<BuyBTN>()) {
                 if (button->m_slotindex == 5) {
                     b.game.tapOn(*button);
                     return button->getComponent<engine::ui::RectTransform>()->rect().center();
                 }
             }
             ADD_FAILURE() << "no button sells kind 5";
             return glm::vec2(0.0f);
         }},
        {"an upgrade without gold", ScreenPhrase::NotEnoughGold,
         [](Battle& b) {
             b.open("UpgradeWindow");
             UpGradeItem* row = b.game.runtime.scene().findComponents<UpGradeItem>().front();
             b.game.tapOn(*row);
             return row->getComponent<engine::ui::RectTransform>()->rect().center();
         }},
        {"a cat without gold", ScreenPhrase::NotEnoughGold,
         [](Battle& b) {
             WorldBuyBtn* price = FirstPrice(b.game);
             // EXPECT and a plain return stand in for ASSERT here, because ASSERT returns no value
             // and this lambda has to return a vec2.
             EXPECT_NE(price, nullptr);
             if (price == nullptr) return glm::vec2(0.0f);
             // Read before the tap, so the position stays good even if the tap changes the plate.
             const glm::vec2 at = price->Body->getComponent<engine::ui::RectTransform>()->rect().center();
             b.game.tap(at);
             return at;
         }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle for each row keeps a toast or sound of one case from satisfying the next.
        Battle battle;
        ASSERT_TRUE(battle.enter());
        const std::int64_t gold = PlayDataManager::current->GetGold();
        const glm::vec2 finger = c.tap(battle);

        EXPECT_EQ(battle.toast().Shown(), PhraseOf(TextLanguage::English, c.why));
        const glm::vec2 shownAt =
            battle.toast().Backing->getComponent<engine::ui::RectTransform>()->rect().center();
        // With the finger at (300, 200) the toast's centre may lie at x 40 to 560, but its y has
        // to be within 40 of 200 + kLift.
        EXPECT_NEAR(shownAt.x, finger.x, 260.0f);
        EXPECT_NEAR(shownAt.y, finger.y + Toast::kLift, 40.0f) << "just above the finger";
        // Compared before the long run below, in which a kill could add gold.
        EXPECT_EQ(PlayDataManager::current->GetGold(), gold) << "nothing was spent";
        bool refusalSounds = false;
        // The sound may come from any source of the pool, so one that plays the clip is enough.
        for (const auto& source : ObjSoundPlayer::current->GamePlaySound) {
            refusalSounds = refusalSounds || (source->isPlaying() && source->clip()->name() == "BUTTON3");
        }
        EXPECT_TRUE(refusalSounds);

        // The extra 0.1 s steps past the end of the fade, where the text has to be empty.
        battle.game.runFor(Toast::kShownSeconds + Toast::kFadeSeconds + 0.1);
        EXPECT_EQ(battle.toast().Shown(), "") << "it fades by itself";
    }
}

TEST(BattleFeedback, TheReasonIsInThePlayersLanguage) {
    for (const auto& [language, column] :
         {std::pair{"ko", TextLanguage::Korean}, std::pair{"ja", TextLanguage::Japanese}}) {
        SCOPED_TRACE(language);
        Battle battle(language);
        ASSERT_TRUE(battle.enter());
        battle.tapNamed("CriBuy");
        EXPECT_EQ(battle.toast().Shown(), PhraseOf(column, ScreenPhrase::NotEnoughGems));
    }
}

// Every spend that goes through shows: the counter swells again on each of several quick taps.
TEST(BattleFeedback, EachOfRapidPurchasesSwellsTheCounterAndTheCountBought) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    PlayDataManager::current->AddGem(100000);
    battle.game.frame();
    Pop* gems = battle.game.find<Pop>("Gem");
    Pop* count = battle.game.find<Pop>("CriCount");
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(count, nullptr);
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        // Taken anew for each tap, so every one of the three has to spend gems by itself.
        const int before = PlayDataManager::current->GetGem();
        battle.tapNamed("CriBuy");
        EXPECT_LT(PlayDataManager::current->GetGem(), before);
        EXPECT_GT(gems->Swell(), 0.0f) << "the gem counter answers";
        EXPECT_GT(count->Swell(), 0.0f) << "the potion count answers";
    }
    // Back at rest once nothing more arrives (a kill's gems may land meanwhile and pop it again).
    auto* label = battle.game.find<engine::ui::Text>("Gem");
    // Stops at the first frame at rest and gives up after three seconds, so a counter that stays
    // swollen fails below.
    for (int frame = 0; frame < 3 * start_test::kFps && gems->Swell() > 0.0f; ++frame) {
        battle.game.frame();
    }
    EXPECT_EQ(gems->Swell(), 0.0f);
    // A pop that took an already swollen size as its base would leave the label larger after quick
    // taps; exactly 30 shows that it did not.
    EXPECT_EQ(label->fontSize(), 30) << "back at its own size";
}

}  // namespace

namespace {

TEST(BattleFeedback, TheHerosHitPointsShowInABarOverItsHead) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    engine::GameObject* hero = battle.game.runtime.scene().findFirstWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* health = hero->getComponent<HealthObject>();
    auto* bar = battle.game.find<engine::ui::Slider>("HeroHpBar");
    ASSERT_NE(bar, nullptr);
    // The bar carries the hit points themselves, not a share from 0 to 1.
    EXPECT_EQ(bar->value(), health->Hp);
    EXPECT_EQ(bar->maxValue(), health->MaxHp);
    health->OnDamage(3.0f);
    // No frame runs between the hit and this check, so the bar has to be updated within OnDamage.
    EXPECT_EQ(bar->value(), health->Hp) << "each hit shows at once";

    battle.game.frame();
    const engine::Camera* camera = engine::Camera::main(battle.game.runtime.scene());
    const glm::vec3 feet = camera->worldToScreenPoint(hero->transform().position());
    const glm::vec2 shown = bar->getComponent<engine::ui::RectTransform>()->rect().center();
    EXPECT_NEAR(shown.x, feet.x, 5.0f);
    EXPECT_GT(shown.y, feet.y + 100.0f) << "over the hero's head, not at its feet";
    const engine::GameObject* hit = engine::ui::hitTest(battle.game.runtime.scene(), shown);
    engine::GameObject* holder = battle.game.widget("HeroHp");
    ASSERT_NE(holder, nullptr);
    // Finding nothing, or something behind the bar, is fine; what fails is a hit on the holder or
    // one of its children.
    EXPECT_TRUE(hit == nullptr || (hit != holder && !hit->transform().isChildOf(holder->transform())))
        << "it takes no taps";
}

}  // namespace

namespace {

float DistanceTo(const engine::GameObject& piece, glm::vec2 target) {
    return glm::length(piece.getComponent<engine::ui::RectTransform>()->rect().center() - target);
}

// A kill's gold flies from the enemy to the gold counter, which pops as it lands.
TEST(BattleFeedback, AKillsGoldFliesFromTheEnemyToItsCounter) {
    Battle battle;
    // Stored before enter(), because the battle takes its stage from the store when it opens.
    battle.stores.secure.setInt("StageLelvel", 23);  // an enemy worth some gold
    ASSERT_TRUE(battle.enter());
    engine::GameObject* enemy = nullptr;
    for (int frame = 0; frame < 10 * start_test::kFps && enemy == nullptr; ++frame) {
        // The lookup comes before the frame, so an enemy that has been found lives through one
        // more frame before the loop ends.
        enemy = battle.game.runtime.scene().findFirstWithTag("Enemy");
        battle.game.frame();
    }
    ASSERT_NE(enemy, nullptr);
    const engine::Camera* camera = engine::Camera::main(battle.game.runtime.scene());
    // Kept from before the kill, as the place where the flight has to begin.
    const glm::vec3 seen = camera->worldToScreenPoint(enemy->transform().position());
    auto* health = enemy->getComponent<HealthObject>();
    // OnDamage returns true on the hit that fells the enemy, so the loop strikes until then,
    // however many hits that takes.
    while (!health->OnDamage(1000.0f)) {
    }
    engine::GameObject* piece = battle.game.widget("FlyingGold0");
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(piece->activeInHierarchy()) << "the gold sets off";
    const glm::vec2 counter = battle.centreOf("GoldIcon");
    const float start = DistanceTo(*piece, counter);
    EXPECT_LT(
        glm::length(piece->getComponent<engine::ui::RectTransform>()->rect().center() - glm::vec2(seen)),
        120.0f)
        << "from where the enemy fell";
    battle.game.runFor(CoinFlight::kSeconds / 2);
    // An even flight would have half the way left at half time. The limit leaves some room: from
    // 400 away, the piece has to be nearer than 240.
    EXPECT_LT(DistanceTo(*piece, counter), start * 0.6f) << "well on its way";
    Pop* gold = battle.game.find<Pop>("Gold");
    bool popped = false;
    for (int frame = 0; frame < start_test::kFps && piece->activeInHierarchy(); ++frame) {
        battle.game.frame();
        // Gathered over the frames, so a swell that has ended again by the last one still counts.
        popped = popped || gold->Swell() > 0.0f;
    }
    EXPECT_FALSE(piece->activeInHierarchy()) << "landed and put away";
    EXPECT_TRUE(popped || gold->Swell() > 0.0f) << "the counter answers the landing";
}

}  // namespace

namespace {

// Searches below one parent, so the Pop belongs to that slot even when other slots have a child of
// the same name.
Pop* PopUnder(engine::GameObject& parent, const char* name) {
    for (Pop* pop : parent.getComponentsInChildren<Pop>(true)) {
        if (pop->gameObject().name() == name) return pop;
    }
    return nullptr;
}

TEST(BattleFeedback, AMergeAndAClearedStageEachPop) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    Game& game = battle.game;
    // Two balls of level 5 in neighbouring slots can merge into one of level 6. They are written
    // straight into the data, so OnRefresh has to bring the slots up to date before the drag.
    PlayDataManager::current->SetItemBallInven(6, 5);
    PlayDataManager::current->SetItemBallInven(7, 5);
    ItemInven::current->OnRefresh();
    Pop* merged = PopUnder(*game.widget("AttackSlot7"), "Level");
    ASSERT_NE(merged, nullptr);
    const glm::vec2 from = battle.centreOf("AttackSlot6");
    const glm::vec2 to = battle.centreOf("AttackSlot7");
    // Press, move and release each get a frame of their own, so the game sees a drag and not a
    // single jump.
    game.runtime.input().pressPointer(from);
    game.frame();
    game.runtime.input().movePointer(to);
    game.frame();
    game.runtime.input().releasePointer(to);
    game.frame();
    ASSERT_EQ(PlayDataManager::current->GetItemBallInven(7), 6);
    EXPECT_GT(merged->Swell(), 0.0f) << "the merged ball's slot answers";

    Pop* progress = game.find<Pop>("Progress");
    ASSERT_NE(progress, nullptr);
    engine::GameObject* enemy = nullptr;
    for (int frame = 0; frame < 10 * start_test::kFps && enemy == nullptr; ++frame) {
        enemy = game.runtime.scene().findFirstWithTag("Enemy");
        game.frame();
    }
    ASSERT_NE(enemy, nullptr);
    const int stage = PlayDataManager::current->GetStageLevel();
    auto* health = enemy->getComponent<HealthObject>();
    while (!health->OnDamage(1000.0f)) {
    }
    bool popped = false;
    for (int frame = 0; frame < 2 * start_test::kFps && PlayDataManager::current->GetStageLevel() == stage;
         ++frame) {
        game.frame();
    }
    // Read as soon as the loop sees the new stage, before the swell has time to die down.
    popped = progress->Swell() > 0.0f;
    EXPECT_GT(PlayDataManager::current->GetStageLevel(), stage);
    EXPECT_TRUE(popped) << "the stage panel answers the cleared stage";
}

}  // namespace

namespace {

// A bubble that asks for an item shows how many of it the player holds.
TEST(BattleFeedback, ABubbleAskingForAnItemShowsTheStock) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    for (int kind = 0; kind < 10; ++kind) {
        // Each kind gets a different count, so a bubble showing another kind's stock is caught:
        // kind 3 holds 4 and has to read "x4".
        PlayDataManager::current->AddItemCount(kind, kind + 1);
    }
    // The free cats, bought: owned cats bring the bubbles.
    std::vector<WorldBuyBtn*> free;
    for (engine::Component* listed : battle.game.runtime.scene().enrolled<WorldBuyBtn>()) {
        auto* price = static_cast<WorldBuyBtn*>(listed);
        // Gathered first and bought afterwards, so that buying cannot disturb the walk over the
        // enrolled components.
        if (price->GetOpenPrice() == 0) free.push_back(price);
    }
    ASSERT_FALSE(free.empty());
    for (WorldBuyBtn* price : free) price->OnBuy();
    RewardClicker* asking = nullptr;
    for (int frame = 0; frame < 120 * start_test::kFps && asking == nullptr; ++frame) {
        battle.game.frame();
        for (engine::Component* listed : battle.game.runtime.scene().enrolled<RewardClicker>()) {
            auto* bubble = static_cast<RewardClicker*>(listed);
            // A negative index marks a bubble that asks for no item, so the search goes on past
            // it.
            if (bubble->index >= 0) asking = bubble;
        }
    }
    ASSERT_NE(asking, nullptr) << "an owned cat asks for an item within two minutes";
    EXPECT_EQ(asking->StockText->text(), "x" + std::to_string(asking->index + 1));
}

}  // namespace

namespace {

// A second refusal replaces the first message and shows its full time again.
TEST(BattleFeedback, EachOfRapidRefusalsShowsItsOwnReason) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    battle.tapNamed("CriBuy");
    ASSERT_EQ(battle.toast().Shown(), PhraseOf(TextLanguage::English, ScreenPhrase::NotEnoughGems));
    // Leaves half a second of the first message's time. If the second kept the old timer, it would
    // start to fade 0.5 s into the last wait.
    battle.game.runFor(Toast::kShownSeconds - 0.5);
    PlayDataManager& data = *PlayDataManager::current.get();
    while (data.GetPosionCount(0) > 0) data.SpendPosionCount(0);
    battle.tapNamed("CriBtn");
    EXPECT_EQ(battle.toast().Shown(), PhraseOf(TextLanguage::English, ScreenPhrase::NoPotionLeft));
    battle.game.runFor(Toast::kShownSeconds);
    EXPECT_EQ(battle.toast().Shown(), PhraseOf(TextLanguage::English, ScreenPhrase::NoPotionLeft))
        << "its own time, not what was left of the first";
}

}  // namespace
