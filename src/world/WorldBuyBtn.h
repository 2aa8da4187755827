#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/ScreenFollow.h"

// The price floating over a cat the player does not own yet; tapping it buys the cat.
class WorldBuyBtn : public engine::Component {
  public:
    static constexpr float kLift = 0.5f;
    // Type 0 cats 0 to 6 cost these; every other cat kOtherPrice.
    static constexpr std::array<int, 7> kTypeZeroPrices{0, 0, 0, 10, 20, 30, 100};
    static constexpr int kOtherPrice = 10000;

    engine::Handle<engine::ui::Text> BuyPrice;
    engine::Handle<engine::ui::Image> BuyImage;
    int m_type = 0;
    int m_index = 0;
    // The cat's UnitAI.
    engine::Handle<engine::Component> m_data;
    engine::Handle<engine::GameObject> Createpoint;
    // What is drawn and tapped; hidden while the cat is behind the camera.
    engine::Handle<engine::GameObject> Body;

    // Listed with the scene while enabled, so a player looking for them walks no scene.
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    // `data` is the cat's UnitAI.
    void OnSetting(int type, int index, engine::Component& data);
    int GetOpenPrice() const;
    // Spends the price in gold when the player has it, and starts the cat; without the gold nothing happens.
    void OnBuy();
    void MyDest();

  private:
    FollowedView followed_;
};
