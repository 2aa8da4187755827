#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "platform/advertising.h"

namespace engine {
class GameObject;
class Runtime;
namespace ui {
class Text;
}
}  // namespace engine

namespace platform {

// A rewarded-video network that lives on the device: its one placement,
// "video", is ready after a warm-up of game time; showing it covers the
// screen with a video of a few seconds and a skip button, and ends Finished
// or Skipped; a scene left under it does not end it, the video goes on over
// the next scene and its result comes all the same. Every
// clock is game time, so a headless run with it repeats exactly. It outlives
// the scenes, as the network would.
class LocalAdvertising final : public Advertising {
  public:
    static constexpr std::string_view kPlacement = "video";

    struct Settings {
        // A network loads its next video after start-up and after each one shown.
        double warmUpSeconds = 30.0;
        double videoSeconds = 5.0;
        // Off (--no-ads): nothing is ever ready.
        bool enabled = true;
    };

    explicit LocalAdvertising(engine::Runtime& runtime);
    LocalAdvertising(engine::Runtime& runtime, Settings settings);

    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, ShowOptions options) override;

    // The overlay's skip button; the result follows in a later frame.
    void Skip();
    bool Playing() const { return playing_; }
    // Seconds of video left while playing, else 0.
    double SecondsLeft() const;

  private:
    double Now() const;
    void Tick();
    void Finish(ShowResult result);
    void Deliver(std::function<void(ShowResult)> callback, ShowResult result);
    void OpenOverlay();

    engine::Runtime& runtime_;
    Settings settings_;
    double readyAt_ = 0.0;
    double startedAt_ = 0.0;
    bool playing_ = false;
    bool skipRequested_ = false;
    std::function<void(ShowResult)> pending_;
    engine::Handle<engine::GameObject> overlay_;
    engine::Handle<engine::ui::Text> countdown_;
};

}  // namespace platform
