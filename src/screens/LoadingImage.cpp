/*
 * Outside calls drive the panel: LoadingActive fills in the texts and shows it, SetLoadingSlider
 * moves bar and percentage together, and update makes the main line pulse. Widgets are fetched
 * through their handles at each use, so a panel that lacks one of them still runs the rest.
 */
#include "screens/LoadingImage.h"

#include <array>

#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "text/ScreenPhrases.h"

namespace {

constexpr std::array<ScreenPhrase, 4> kTips = {
    ScreenPhrase::Tip1,
    ScreenPhrase::Tip2,
    ScreenPhrase::Tip3,
    ScreenPhrase::Tip4,
};

}  // namespace

void LoadingImage::LoadingActive(int index) {
    const engine::Device& device = runtime().device();
    SetMainText(PhraseFor(device, index == 0 ? ScreenPhrase::LoadingMain : ScreenPhrase::LoadingOther));
    // The upper bound is exclusive: 4 tips give draws 0 to 3, and a longer array needs no change
    // here.
    const int tip = random().rangeExclusive(0, static_cast<int>(kTips.size()));
    SetTipText(PhraseFor(device, kTips[static_cast<std::size_t>(tip)]));
    gameObject().show();
}

void LoadingImage::SetLoadingSlider(float val) {
    if (auto* bar = LoadingImageAmount.get()) {
        bar->setFillAmount(val);
    }
    if (auto* text = LoadText.get()) {
        // Truncated rather than rounded, so 0.999 still reads 99%.
        text->setText(std::to_string(engine::truncateToInt(val * 100.0f)) + "%");
    }
}

void LoadingImage::SetTipText(const std::string& txt) {
    if (auto* text = TipText.get()) {
        text->setText(txt);
    }
}

void LoadingImage::SetMainText(const std::string& txt) {
    if (auto* text = MainText.get()) {
        text->setText(txt);
    }
}

void LoadingImage::RestartBtnActive() {
    if (auto* text = MainText.get()) {
        text->setColour({1.0f, 0.0f, 0.0f, 1.0f});
        text->setText(PhraseFor(runtime().device(), ScreenPhrase::LoadingRestart));
    }
}

void LoadingImage::update() {
    if (auto* text = MainText.get()) {
        // The alpha climbs from 0 to 1 and falls back at 0.8 per second, so a full pulse takes 2 /
        // 0.8 = 2.5 seconds. Only alpha is written, so the red from RestartBtnActive stays.
        text->setAlpha(engine::pingPong(static_cast<float>(clock().time()) * 0.8f, 1.0f));
    }
}
