#include "world/VideoAd.h"

#include "game_data/PlayDataManager.h"

void VideoAd::update() {
    engine::GameObject* button = OpenAdsBtn.get();
    if (button == nullptr) {
        return;
    }
    const bool ready = Ads != nullptr && Ads->IsReady(kPlacement);
    if (button->activeSelf() != ready) {
        button->setActive(ready);
    }
}

void VideoAd::OnAdsClick() {
    if (Ads == nullptr) {
        return;
    }
    platform::ShowOptions options;
    // The result comes in a later frame, when a scene load may have ended this button.
    options.resultCallback = [self = engine::Handle<VideoAd>(this)](platform::ShowResult result) {
        if (VideoAd* ad = self.get()) {
            ad->HandleShowResult(result);
        }
    };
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
}
