#include "screens/TopUI.h"

#include <string>

#include "engine/math.h"
#include "game_data/PlayDataManager.h"
#include "screens/FloatText.h"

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
    if (auto* text = GoldText.get()) text->setText(std::to_string(data->GetGold()));
    if (auto* text = GemText.get()) text->setText(std::to_string(data->GetGem()));
    if (auto* text = LevelText.get()) text->setText("Lv." + std::to_string(data->GetLevel()));
}

void TopUI::OnEnemyHp(float hp, float Maxhp) {
    if (!(hp > 0.0f)) {
        hp = 0.0f;
    }
    const float shown = static_cast<float>(engine::roundHalfToEven(hp));
    if (auto* text = HpText.get()) {
        text->setText(FloatText(shown) + "/" + FloatText(Maxhp));
    }
    if (auto* slider = HpSlider.get()) {
        slider->setMaxValue(Maxhp);
        slider->setValueWithoutNotify(shown);
    }
}
