#pragma once

#include <string>

#include "engine/component.h"
#include "engine/single_instance.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The top bar: gold, gems and player level, and the current enemy's hit points.
// It follows the progress store by itself: every value the store writes redraws
// the numbers at once, so whoever reads the bar (a player, the automatic player)
// never sees a number older than the store's.
class TopUI : public engine::Component {
  public:
    static inline engine::SingleInstance<TopUI> current;

    engine::Handle<engine::ui::Text> GoldText;
    engine::Handle<engine::ui::Text> GemText;
    engine::Handle<engine::ui::Text> HpText;
    engine::Handle<engine::ui::Slider> HpSlider;
    engine::Handle<engine::ui::Text> LevelText;

    void awake() override;
    void start() override;

    void OnRefresh();
    void OnEnemyHp(float hp, float Maxhp);

  private:
    static void ShowCounter(engine::ui::Text* text, const std::string& value);
};
