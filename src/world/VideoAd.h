#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/advertising.h"

// The rewarded-video button: shown whenever the network has a video ready;
// a video watched to its end gives 20 gems. Sits on an object that stays
// active, as it hides and shows its button itself every frame.
class VideoAd : public engine::Component {
  public:
    static constexpr const char* kPlacement = "video";
    static constexpr int kRewardGems = 20;

    engine::Handle<engine::GameObject> OpenAdsBtn;
    // The network, which outlives the scene; without one the button stays hidden.
    platform::Advertising* Ads = nullptr;

    void update() override;

    void OnAdsClick();
    // Pays whichever progress store is current when the video ends: the
    // battle may have reloaded while it played, and this button with it.
    static void HandleShowResult(platform::ShowResult result);
};
