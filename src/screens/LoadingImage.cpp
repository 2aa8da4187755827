#include "screens/LoadingImage.h"

#include <array>
#include <string_view>

#include "engine/math.h"
#include "engine/random.h"

namespace {

constexpr std::array<std::string_view, 4> kTips = {
    "Tip. 모든 영웅에게는 상성이 존재합니다.",
    "Tip. 아이템 선택이 싸움의 승패를 결정합니다.",
    "Tip. 갑니다 가요...",
    "Tip. 랭킹이 높으면 기분이 좋아요",
};

}  // namespace

void LoadingImage::LoadingActive(int index) {
    SetMainText(index == 0 ? "메롱롱" : "으히히");
    SetTipText(std::string(
        kTips[static_cast<std::size_t>(random().rangeExclusive(0, static_cast<int>(kTips.size())))]));
    gameObject().show();
}

void LoadingImage::SetLoadingSlider(float val) {
    if (auto* bar = LoadingImageAmount.get()) {
        bar->setFillAmount(val);
    }
    if (auto* text = LoadText.get()) {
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
        text->setText("간다간다 뿅간다.");
    }
}

void LoadingImage::update() {
    if (auto* text = MainText.get()) {
        text->setAlpha(engine::pingPong(static_cast<float>(clock().time()) * 0.8f, 1.0f));
    }
}
