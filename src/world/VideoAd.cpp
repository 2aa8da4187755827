/*
 * Offers a rewarded video: update polls the network to show or hide the button, OnAdsClick starts
 * the video, and HandleShowResult, called back later, adds the gems to the store and refreshes
 * TopUI.
 */
#include "world/VideoAd.h"

#include "game_data/PlayDataManager.h"
#include "screens/TopUI.h"

void VideoAd::update() {
    engine::GameObject* button = OpenAdsBtn.get();
    if (button == nullptr) {
        return;
    }
    const bool ready = Ads != nullptr && Ads->IsReady(kPlacement);
    // Touched on a change only, so a steady state costs no setActive each frame.
    if (button->activeSelf() != ready) {
        button->setActive(ready);
    }
}

void VideoAd::OnAdsClick() {
    if (Ads == nullptr) {
        return;
    }
    platform::ShowOptions options;
    // The video and its reward live with the network, not with this button.
    options.resultCallback = &VideoAd::HandleShowResult;
    Ads->Show(kPlacement, std::move(options));
    if (engine::GameObject* button = OpenAdsBtn.get()) {
        button->hide();
    }
}

void VideoAd::HandleShowResult(platform::ShowResult result) {
    if (result != platform::ShowResult::Finished) {
        return;
    }
    PlayDataManager* data = PlayDataManager::current.get();
    if (data == nullptr) {
        return;
    }
    data->AddGem(kRewardGems);
    if (TopUI* top = TopUI::current.get()) {
        top->OnRefresh();
    }
}
