#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The potion panel: two timed potions, refilled by the clock or bought in
// packs. A potion runs exactly while its button is not interactable. The
// stage transition pauses its refill gauges and potion timers while the arena
// is swapped.
class PositonBtn : public engine::Component {
  public:
    static constexpr int kCriPotion = 0;
    static constexpr int kDoublePotion = 1;
    static constexpr int kPotionKinds = 2;
    static constexpr int kPackPrice = 20;

    static inline engine::SingleInstance<PositonBtn> current;

    engine::Handle<engine::ui::Button> DoubleBtn;
    engine::Handle<engine::ui::Image> DoubleImage;
    engine::Handle<engine::ui::Button> CriBtn;
    engine::Handle<engine::ui::Image> CriImage;
    float Critimer = 0.0f;
    float Doubletimer = 0.0f;
    float CriDelay = 5.0f;
    float DoubleDelay = 5.0f;
    bool IsStop = false;
    // Element i refills potion index i.
    std::vector<engine::Handle<engine::ui::Slider>> GetPotionSlider;
    // Element i shows the count of potion index i.
    std::vector<engine::Handle<engine::ui::Text>> PotionCountText;

    void awake() override;
    void start() override;
    void update() override;

    void OnRefresh();
    void OnCriClick();
    void OnDoubleClick();
    void DisableCri();
    void DisableDouble();
    void BuyPotion(int index);
    void SetStop(bool _isStop);

  private:
    // The parts of one potion that using, running and ending it touch.
    struct Potion {
        int index;
        engine::Handle<engine::ui::Button>& button;
        engine::Handle<engine::ui::Image>& image;
        float& timer;
        float& delay;
    };
    Potion Cri() { return {kCriPotion, CriBtn, CriImage, Critimer, CriDelay}; }
    Potion Double() { return {kDoublePotion, DoubleBtn, DoubleImage, Doubletimer, DoubleDelay}; }

    void UsePotion(const Potion& potion);
    void EndPotion(const Potion& potion);
    void AdvanceRunning(const Potion& potion, float elapsed);
    void FillGauges(float elapsed);
    void ShowCount(int index);
    void PopCount(int index);
    void PopButton(const Potion& potion);
};
