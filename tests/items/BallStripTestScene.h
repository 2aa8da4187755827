#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Playermovement.h"
#include "engine/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "game_data/ImageManager.h"
#include "items/BuyBTN.h"
#include "items/InvenSlot.h"
#include "items/ItemInven.h"
#include "items/ItemWindow.h"
#include "scenes/BallStrip.h"
#include "scenes/WidgetPlacing.h"
#include "screens/TopUI.h"

namespace items_test {

constexpr int kSlots = 40;

// A point over the arena's drag panel that no slot, panel or button covers.
constexpr glm::vec2 kNoSlot{360.0f, 900.0f};

inline engine::PictureRef Ball(int level) {
    return engine::Picture::plain("Ball" + std::to_string(level), 8, 8, glm::vec4(1.0f));
}

// The battle's stores and sound player, a bare hero, the pictures, the top
// bar and the ball strip as the battle scene builds it, with the strip's
// levels stored before it wakes.
struct BallStripScene : BattleTestScene {
    Playermovement* hero = nullptr;
    ImageManager* images = nullptr;
    engine::ui::Text* goldText = nullptr;
    scenes::BallStripWidgets strip;

    explicit BallStripScene(const std::vector<std::pair<int, int>>& slotsAndLevels = {},
                            std::int64_t gold = 0) {
        for (auto [slot, level] : slotsAndLevels) {
            store->SetItemBallInven(slot, level);
        }
        store->AddGold(gold);
        engine::Scene& s = scene();
        s.beginConstruction();
        images = &s.createObject("ImageManager").addComponent<ImageManager>();
        for (int level = 0; level < 10; ++level) {
            images->ItemImageArray.push_back(Ball(level));
        }
        images->ItemImageForLevel = Ball;
        engine::GameObject& canvas = engine::ui::makeCanvas(s);
        auto& top = s.createObject("TopUI", &canvas.transform()).addComponent<TopUI>();
        goldText = &engine::ui::makeText(s, canvas.transform(),
                                         engine::ui::WidgetDef::centred("Gold", {10, 10}), "");
        top.GoldText = engine::Handle<engine::ui::Text>(*goldText);
        // After the top bar, so the context takes it instead of making a second, bare one.
        hero = &s.createObject("Hero").addComponent<Playermovement>(context());
        // The arena's drag panel lies under the strip's panels, as in the battle scene.
        engine::ui::WidgetDef arena = engine::ui::WidgetDef::centred("Arena", {720, 560}, {0, 40});
        engine::ui::makeImage(s, canvas.transform(), arena, nullptr, glm::vec4(0.0f));
        strip = scenes::BuildBallStrip(s, {canvas.transform(), canvas.transform()}, *hero);
        s.endConstruction();
        hero->TimeImage = strip.attackGauges;
        step();
    }

    ItemInven& inven() { return *strip.inven; }
    int level(int slot) { return store->GetItemBallInven(slot); }

    glm::vec2 slotPoint(int slot) { return centreOf(*strip.slots[static_cast<std::size_t>(slot)]); }

    // Press on one slot, come over the other, let go there.
    void drag(int from, int to) {
        press(slotPoint(from));
        moveTo(slotPoint(to));
        release(slotPoint(to));
    }

    // With the storage panels opened by their button, as a player must before reaching slots 8 and up.
    void openPanels(int panels) {
        for (int i = 0; i < panels; ++i) {
            click(*strip.openInvenButton);
        }
    }

    float slotAlpha(int slot) { return strip.slots[static_cast<std::size_t>(slot)]->ItemImage->colour().a; }
    std::string slotText(int slot) { return strip.slots[static_cast<std::size_t>(slot)]->LevelTxt->text(); }
    bool ballShown(int slot) {
        return strip.slots[static_cast<std::size_t>(slot)]->ItemImage->gameObject().activeSelf();
    }
    bool mouseShown() { return strip.mouseSprite->gameObject().activeSelf(); }

    BuyBTN* shopButton(int kind) {
        for (BuyBTN* button : scene().findComponents<BuyBTN>()) {
            if (button->m_slotindex == kind) {
                return button;
            }
        }
        return nullptr;
    }
};

}  // namespace items_test
