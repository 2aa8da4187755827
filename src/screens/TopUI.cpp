/*
 * Draws the player's counters from the progress store and the enemy's hit points from the values
 * passed in. After `start` has subscribed, each write to the store runs `OnRefresh`, which redraws
 * through `ShowCounter`; the hit points change only through `OnEnemyHp`.
 */
#include "screens/TopUI.h"

#include <string>

#include "engine/math.h"
#include "game_data/PlayDataManager.h"
#include "screens/FloatText.h"
#include "screens/Pop.h"

void TopUI::awake() { current.claim(*this, "Not Single TopUI"); }

// Drawn at start rather than at creation, so the progress store of the same scene is surely registered.
void TopUI::start() {
    if (auto* data = PlayDataManager::current.get()) {
        data->ValueWritten.add(*this, [this] { OnRefresh(); });
    }
    OnRefresh();
}

void TopUI::OnRefresh() {
    auto* data = PlayDataManager::current.get();
    if (data == nullptr) {
        return;
    }
    ShowCounter(GoldText.get(), std::to_string(data->GetGold()));
    ShowCounter(GemText.get(), std::to_string(data->GetGem()));
    if (auto* text = LevelText.get()) text->setText("Lv." + std::to_string(data->GetLevel()));
}

// A counter whose value changed answers the action that changed it.
void TopUI::ShowCounter(engine::ui::Text* text, const std::string& value) {
    // A refresh goes over every counter whichever value was written, so one that still reads the
    // same must stop here or it would pop too.
    if (text == nullptr || text->text() == value) {
        return;
    }
    // Read before the new text goes in: an empty counter is being filled for the first time, which
    // is no change to animate.
    const bool first = text->text().empty();
    text->setText(value);
    if (auto* pop = text->getComponent<Pop>(); pop != nullptr && !first) {
        pop->Play();
    }
}

void TopUI::OnEnemyHp(float hp, float Maxhp) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(hp > 0.0f)) {
        hp = 0.0f;
    }
    // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
    const float shown = static_cast<float>(engine::roundHalfToEven(hp));
    if (auto* text = HpText.get()) {
        text->setText(FloatText(shown) + "/" + FloatText(Maxhp));
    }
    if (auto* slider = HpSlider.get()) {
        slider->setMaxValue(Maxhp);
        slider->setValueWithoutNotify(shown);
    }
}
