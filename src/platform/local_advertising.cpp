#include "platform/local_advertising.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"

namespace platform {

namespace {

// Over every canvas of the game, so the video takes every tap while it plays.
constexpr int kOverlaySortOrder = 1000;

struct OverlayTexts {
    const char* title;
    const char* skip;
};

constexpr OverlayTexts kEnglish{"Video ad", "Skip"};

// The network's own screen, in the languages of the game.
OverlayTexts TextsFor(const std::string& language) {
    // An unknown locale leaves the language empty, and English stands.
    if (language.empty()) {
        return kEnglish;
    }
    if (language == "ko") {
        return {"광고 영상", "건너뛰기"};
    }
    if (language == "ja") {
        return {"動画広告", "スキップ"};
    }
    // A language without texts of its own gets the English ones.
    return kEnglish;
}

engine::ui::WidgetDef Centred(const char* name, glm::vec2 size, glm::vec2 offset) {
    return engine::ui::WidgetDef::centred(name, size, offset);
}

}  // namespace

LocalAdvertising::LocalAdvertising(engine::Runtime& runtime) : LocalAdvertising(runtime, Settings{}) {}

// The first warm-up counts from construction: built at game time 0 with the default 30 seconds,
// the placement is ready from time 30. Now() reads runtime_, so runtime_ must stay declared before
// readyAt_.
LocalAdvertising::LocalAdvertising(engine::Runtime& runtime, Settings settings)
    : runtime_(runtime), settings_(settings), readyAt_(Now() + settings.warmUpSeconds) {}

double LocalAdvertising::Now() const { return runtime_.clock().time(); }

bool LocalAdvertising::IsReady(std::string_view placement) const {
    return settings_.enabled && placement == kPlacement && !playing_ && Now() >= readyAt_;
}

double LocalAdvertising::SecondsLeft() const {
    // The last frame usually lands a little past the end: started at 10 with 5 seconds of video,
    // time 15.02 gives 0 and not -0.02.
    return playing_ ? std::max(0.0, startedAt_ + settings_.videoSeconds - Now()) : 0.0;
}

void LocalAdvertising::Show(std::string_view placement, ShowOptions options) {
    if (!IsReady(placement)) {
        // Also the way out for a second Show during a video; the running one keeps its own
        // pending_ callback.
        Deliver(std::move(options.resultCallback), ShowResult::Failed);
        return;
    }
    playing_ = true;
    skipRequested_ = false;
    startedAt_ = Now();
    pending_ = std::move(options.resultCallback);
    OpenOverlay();
    runtime_.postToNextFrame([this] { Tick(); });
}

void LocalAdvertising::Skip() {
    if (playing_) {
        skipRequested_ = true;
    }
}

// Once a frame while a video plays: each tick posts the next.
void LocalAdvertising::Tick() {
    if (!playing_) {
        return;
    }
    if (overlay_.get() == nullptr) {
        // The scene under the video was left (the battle reloads whenever the
        // hero falls): the video plays on over the next one, as a network's
        // own screen would, and its reward with it.
        OpenOverlay();
    }
    if (skipRequested_) {
        Finish(ShowResult::Skipped);
        return;
    }
    if (SecondsLeft() <= 0.0) {
        Finish(ShowResult::Finished);
        return;
    }
    if (engine::ui::Text* countdown = countdown_.get()) {
        countdown->setText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
    }
    runtime_.postToNextFrame([this] { Tick(); });
}

void LocalAdvertising::Finish(ShowResult result) {
    playing_ = false;
    // The next warm-up starts at the end of the video, however it ended: finished at time 40,
    // ready again at 70 with the default.
    readyAt_ = Now() + settings_.warmUpSeconds;
    if (engine::GameObject* overlay = overlay_.get()) {
        overlay->destroy();
    }
    overlay_.reset();
    // Taken out before the call, because the callback may come back into this object, and a new
    // Show would write pending_ again.
    std::function<void(ShowResult)> callback = std::move(pending_);
    // A moved-from std::function has an unspecified value, so it is emptied by hand.
    pending_ = nullptr;
    if (callback) {
        callback(result);
    }
}

// Never inside Show itself: the caller may still be in the middle of its own work.
void LocalAdvertising::Deliver(std::function<void(ShowResult)> callback, ShowResult result) {
    if (!callback) {
        return;
    }
    runtime_.postToNextFrame([callback = std::move(callback), result] { callback(result); });
}

void LocalAdvertising::OpenOverlay() {
    namespace ui = engine::ui;
    engine::Scene& scene = runtime_.scene();
    const OverlayTexts texts = TextsFor(runtime_.device().language());
    engine::GameObject& canvas = ui::makeCanvas(scene, "VideoAdOverlay", kOverlaySortOrder);
    auto& screen = ui::makeImage(scene, canvas.transform(), ui::WidgetDef::stretched("Video"), nullptr,
                                 {0.02f, 0.02f, 0.05f, 0.97f});
    ui::makeText(scene, screen.transform(), Centred("Title", {600.0f, 100.0f}, {0.0f, 120.0f}), texts.title,
                 56)
        .setAlignment(ui::TextAlignment::MiddleCenter);
    auto& countdown =
        ui::makeText(scene, screen.transform(), Centred("Countdown", {200.0f, 100.0f}, {0.0f, 0.0f}),
                     std::to_string(static_cast<int>(std::ceil(settings_.videoSeconds))), 64);
    countdown.setAlignment(ui::TextAlignment::MiddleCenter);
    // Handles and not pointers, because the scene may destroy these objects while the video plays;
    // Tick relies on a null overlay_ to notice it.
    countdown_ = engine::Handle<engine::ui::Text>(countdown);
    auto& skip =
        ui::makeButton(scene, screen.transform(), Centred("SkipButton", {220.0f, 90.0f}, {220.0f, 520.0f}),
                       {0.85f, 0.85f, 0.85f, 1.0f});
    ui::makeText(scene, skip.transform(), ui::WidgetDef::stretched("SkipButtonLabel"), texts.skip, 34)
        .setAlignment(ui::TextAlignment::MiddleCenter);
    skip.onClick.add(skip, [this] { Skip(); });
    overlay_ = engine::Handle<engine::GameObject>(canvas);
}

}  // namespace platform
