/*
 * Runs a game runtime in a window: events go in, time is stepped and the screen presented until
 * the session closes. The loop alternates between draining events and running one frame;
 * minimising or hiding the window stops both game time and drawing. Pacing is left to vsync where
 * available and otherwise kept by sleeping.
 */
#include "frontend/window_session.h"

#include <algorithm>

#include "frontend/sdl_audio_backend.h"

namespace frontend {

WindowSession::WindowSession(engine::Runtime& runtime, Screen& screen,
                             std::unique_ptr<PictureTextures> pictures)
    : runtime_(runtime), screen_(screen), painter_(screen.renderer(), std::move(pictures)) {
    runtime_.setRenderer(&painter_);
}

// The runtime holds a pointer to the painter member, so it is cleared here, before members are
// destroyed.
WindowSession::~WindowSession() { runtime_.setRenderer(nullptr); }

void WindowSession::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
        return;
    }
    // Window events all end in this block; none reaches the input translator.
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // Minimised and hidden are kept apart: a window that is minimised and then shown
                // still counts as minimised, while restoring clears both.
                setBackground(true, hidden_);
                return;
            case SDL_WINDOWEVENT_HIDDEN:
                setBackground(minimised_, true);
                return;
            case SDL_WINDOWEVENT_SHOWN:
                setBackground(minimised_, false);
                return;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                setBackground(false, false);
                return;
            case SDL_WINDOWEVENT_CLOSE:
                closed_ = true;
                return;
            default:
                return;
        }
    }
    // The mobile app events reuse the minimised flag.
    if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        setBackground(true, hidden_);
        return;
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        setBackground(false, false);
        return;
    }
    translator_.handle(event, runtime_.input(), painter_.view(), screen_.windowToOutput(),
                       screen_.windowSize());
}

void WindowSession::setBackground(bool minimised, bool hidden) {
    minimised_ = minimised;
    hidden_ = hidden;
    if (audio_ != nullptr) {
        // Asked only after both flags are stored, so that the sound follows the new state.
        audio_->holdForBackground(inBackground());
    }
}

void WindowSession::frame(double realSeconds) {
    if (inBackground() || !running()) {
        return;
    }
    // Time beyond the longest frame is dropped, so a stall slows the game instead of making it
    // leap.
    const double seconds = std::clamp(realSeconds, 0.0, kLongestFrame);
    runtime_.step(engine::secondsToTicks(seconds));
    applyScreenAwake();
    screen_.present();
    // The optional callback ends the session by returning false.
    if (afterFrame_ && !afterFrame_()) {
        closed_ = true;
    }
}

void WindowSession::applyScreenAwake() {
    const bool awake = runtime_.device().keepScreenAwake();
    // A disabled screen saver means the screen is already kept awake; SDL is called only on a
    // change.
    if (awake == (SDL_IsScreenSaverEnabled() == SDL_FALSE)) {
        return;
    }
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void WindowSession::run() {
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    const Uint64 framePeriod = static_cast<Uint64>(static_cast<double>(perSecond) / kFrameRate);
    const bool vsync = screen_.vsyncPaces();
    Uint64 last = SDL_GetPerformanceCounter();
    // Frames are due on a fixed beat; a frame that came late does not push the later ones back.
    Uint64 due = last + framePeriod;
    while (running()) {
        SDL_Event event;
        if (inBackground()) {
            // Nothing to draw: sleep until something happens, the game's time standing still meanwhile.
            if (SDL_WaitEventTimeout(&event, 250) != 0) {
                handle(event);
            }
            // Restarting the clock keeps time spent in the background out of the next frame.
            last = SDL_GetPerformanceCounter();
            due = last + framePeriod;
            continue;
        }
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        frame(static_cast<double>(now - last) / static_cast<double>(perSecond));
        // Taken from the frame's start, so its work and the sleep after it count towards the next
        // step.
        last = now;
        if (vsync) {
            continue;
        }
        const Uint64 after = SDL_GetPerformanceCounter();
        // Keeps the beat within one period of now. With a period of 20 ms and a frame due at 100,
        // finishing at 110 skips the sleep and leaves the next due at 120; finishing at 130
        // restarts the beat there, so missed frames are not rushed through.
        if (after + framePeriod < due) {
            due = after + framePeriod;
        } else if (after > due + framePeriod) {
            due = after;
        }
        if (due > after) {
            // Multiplying first keeps the precision; the lost fraction of a millisecond does not
            // build up, since the due time advances by whole periods.
            SDL_Delay(static_cast<Uint32>((due - after) * 1000 / perSecond));
        }
        due += framePeriod;
    }
}

}  // namespace frontend
