#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/runtime.h"
#include "frontend/input_translator.h"
#include "frontend/scene_painter.h"
#include "frontend/screen.h"

namespace frontend {

class SdlAudioBackend;

// The frame loop of a window: SDL's events in, one frame of the real time
// that passed, the picture out. A long stall counts as kLongestFrame, not as
// one giant step; while the window is minimised or hidden the game's time
// stands still and the mixer holds its sound, and both go on where they were.
class WindowSession {
  public:
    static constexpr double kLongestFrame = 0.1;
    static constexpr double kFrameRate = 60.0;

    WindowSession(engine::Runtime& runtime, Screen& screen, std::unique_ptr<PictureTextures> pictures);
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
    ~WindowSession();

    // Given the mixer's backend, the session holds its sound while the game is away; may be null.
    void setAudio(SdlAudioBackend* audio) { audio_ = audio; }
    // Called after every frame the game played (the progress is stored there); false ends the session.
    void setAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    void handle(const SDL_Event& event);
    // One frame of `realSeconds` (clamped) unless the game is in the background; draws and presents it.
    void frame(double realSeconds);
    bool inBackground() const { return minimised_ || hidden_; }
    // False once the window was closed or the game asked to quit.
    bool running() const { return !closed_ && !runtime_.device().quitRequested(); }

    // Runs until the window closes or the game quits, pacing frames at kFrameRate where vsync does not.
    void run();

    ScenePainter& painter() { return painter_; }

  private:
    void setBackground(bool minimised, bool hidden);
    // The game asks for the screen to stay awake while it plays; the desktop's screen saver obeys, and
    // comes back when the game no longer asks (SDL turns it off for every window unless told).
    void applyScreenAwake();

    engine::Runtime& runtime_;
    Screen& screen_;
    ScenePainter painter_;
    InputTranslator translator_;
    SdlAudioBackend* audio_ = nullptr;
    std::function<bool()> afterFrame_;
    bool minimised_ = false;
    bool hidden_ = false;
    bool closed_ = false;
};

}  // namespace frontend
