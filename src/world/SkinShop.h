#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"

class Playermovement;

// The skin shop: steps the preview hero through the 18 looks and stores the
// one confirmed. Skins cost nothing.
class SkinShop : public engine::Component {
  public:
    static constexpr int kLastSkin = 17;

    engine::Handle<Playermovement> skincat;
    int selectindex = 0;
    // 0: the view shown while the shop is open; 1: the one shown while it is closed.
    std::array<engine::Handle<engine::GameObject>, 2> CamTarget;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnPre();
    void OnNext();
    void OnSelectSkin();

  private:
    void ShowView(bool open);
    void Preview();
};
