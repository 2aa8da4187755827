/*
 * Runs the game without a visible window so that tests can step it, aim at the canvas and read
 * back what was drawn. The constructor registers the scenes before loading the first one, and play
 * then advances the session in steps of a sixtieth of a second. Tests name points on the canvas;
 * pixelAt and mouse turn them into pixels through the session painter's view, so expectations stay
 * independent of the window's size.
 */
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_context.h"
#include "frontend/window_session.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/memory_stores.h"

// The whole game drawn offscreen at the window's size by the software
// renderer, started as the window starts it, with Play pressed.
struct FrontendGame {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // The comma operator sets the video driver before SdlContext is built, and the final 0 keeps a
    // driver already set in the environment.
    explicit FrontendGame(const std::string& language = "en")
        : sdl((setenv("SDL_VIDEODRIVER", "dummy", 0), SDL_INIT_EVENTS)),
          runtime(1),
          services{secure, plain},
          screen(frontend::Screen::offscreen(kWidth, kHeight)) {
        runtime.device().setLanguage(language);
        scenes::registerScenes(runtime, services);
        session = std::make_unique<frontend::WindowSession>(
            runtime, *screen,
            std::make_unique<frontend::FilePictureTextures>(screen->renderer(), "/nonexistent"));
        runtime.loadScene(scenes::kStartScene);
    }

    // Presses Play and plays on until the battle has run for `seconds` behind its loading screen.
    void playIntoBattle(double seconds) {
        EXPECT_TRUE(scenes::PressPlay(runtime.scene()));
        // At most 600 frames, ten seconds of game time, so a battle that never loads fails the
        // check below instead of looping forever.
        for (int frame = 0; frame < 600 && runtime.scene().name() != scenes::kBattleScene; ++frame) {
            session->frame(1.0 / 60.0);
        }
        EXPECT_EQ(runtime.scene().name(), scenes::kBattleScene);
        play(seconds);
    }
    void play(double seconds) {
        // The product is truncated: 3.0 seconds gives 180 frames, less than a sixtieth gives none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            session->frame(1.0 / 60.0);
        }
    }

    // The pixel at a point of the canvas, as R, G, B.
    SDL_Color pixelAt(glm::vec2 canvas) const {
        const glm::vec2 at = session->painter().view().toPixels(canvas);
        SDL_Surface* surface = screen->surface();
        // Canvas edges can land one past the last pixel: canvas y 0 becomes row 960, clamped to
        // 959.
        const int x = std::clamp(static_cast<int>(at.x), 0, surface->w - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, surface->h - 1);
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, 4);
        SDL_Color colour{};
        SDL_GetRGBA(value, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
        return colour;
    }

    engine::ui::Rect rectOf(const std::string& name) const {
        // A missing object fails the test yet returns an empty rectangle; one without a
        // RectTransform returns the same without failing.
        engine::GameObject* object = const_cast<engine::Runtime&>(runtime).scene().findObject(name);
        EXPECT_NE(object, nullptr) << name;
        auto* widget = object != nullptr ? object->getComponent<engine::ui::RectTransform>() : nullptr;
        return widget != nullptr ? widget->rect() : engine::ui::Rect{};
    }

    // A mouse event at a point of the canvas, in window coordinates.
    SDL_Event mouse(Uint32 type, glm::vec2 canvas) const {
        const glm::vec2 at = session->painter().view().toPixels(canvas);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        return event;
    }

    // Destruction runs in reverse order, so the session goes before the screen and runtime it was
    // built on.
    MemoryPreferences secure;
    MemoryEnginePreferences plain;
    frontend::SdlContext sdl;
    engine::Runtime runtime;
    scenes::Services services;
    std::unique_ptr<frontend::Screen> screen;
    std::unique_ptr<frontend::WindowSession> session;
};
