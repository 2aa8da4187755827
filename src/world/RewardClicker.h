#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/ScreenFollow.h"

// A reward bubble over a cat: a gold coin to pick up, or a request for one
// item of a kind from the player's stock. It goes by itself after a while.
class RewardClicker : public engine::Component {
  public:
    static constexpr float kLift = 1.0f;
    static constexpr int kMinLifetime = 5;
    static constexpr int kMaxLifetime = 14;
    static constexpr int kItemKinds = 10;

    engine::Handle<engine::ui::Image> ItemImage;
    // How many of the item asked for the player holds, as the bubble appears; empty for a coin.
    engine::Handle<engine::ui::Text> StockText;
    // -1 a gold bubble, else the item kind asked for.
    int index = -1;
    engine::Handle<engine::GameObject> Createpoint;
    // What is drawn and tapped; hidden while the cat is behind the camera.
    engine::Handle<engine::GameObject> Body;

    // Listed with the scene while enabled, so a player looking for them walks no scene.
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void Create(engine::GameObject& createpos);
    void MyDest();
    void OnClick();

  private:
    FollowedView followed_;
    void Collected(const char* trigger);
    void ShowStock();
};
