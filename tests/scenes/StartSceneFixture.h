#pragma once

// The game from the scene it opens with, over stores that outlive it, and a finger.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/memory_stores.h"

namespace start_test {

constexpr int kFps = 60;

struct Stores {
    MemoryPreferences secure;
    MemoryEnginePreferences settings;
};

// One run of the program: a second Game over the same stores is the game started again.
struct Game {
    scenes::Services services;
    engine::Runtime runtime{5};

    explicit Game(Stores& stores, std::string_view language = "en")
        : services{stores.secure, stores.settings} {
        runtime.device().setLanguage(std::string(language));
        scenes::registerScenes(runtime, services);
    }

    // False when the start scene is not among the game's scenes.
    bool open() {
        if (!runtime.hasScene(scenes::kStartScene)) {
            return false;
        }
        runtime.loadScene(scenes::kStartScene);
        frame();
        return true;
    }

    // Into the battle as the player gets there: play, then the two seconds of the loading screen.
    bool enterBattle() {
        if (!open() || !scenes::PressPlay(runtime.scene())) {
            return false;
        }
        for (int frames = 0; frames < 4 * kFps && sceneName() != scenes::kBattleScene; ++frames) {
            frame();
        }
        return sceneName() == scenes::kBattleScene;
    }

    const std::string& sceneName() { return runtime.scene().name(); }
    double now() const { return runtime.clock().time(); }
    void frame() { runtime.stepSeconds(1.0 / kFps); }
    void runFor(double seconds) {
        for (int frames = 0; frames < seconds * kFps; ++frames) {
            frame();
        }
    }

    void tap(glm::vec2 at) {
        runtime.input().pressPointer(at);
        frame();
        runtime.input().releasePointer(at);
        frame();
    }
    void tapOn(const engine::Component& widget) {
        tap(widget.getComponent<engine::ui::RectTransform>()->rect().center());
    }
    void backKey() {
        runtime.input().pressKey(engine::Key::Escape);
        frame();
        runtime.input().releaseKey(engine::Key::Escape);
        frame();
    }

    // The component of type T on the object of that name, shown or hidden; null when there is none.
    template <class T>
    T* find(std::string_view objectName) {
        for (T* component : runtime.scene().findComponents<T>(true)) {
            if (component->gameObject().name() == objectName) {
                return component;
            }
        }
        return nullptr;
    }
    engine::GameObject* widget(std::string_view objectName) {
        auto* rect = find<engine::ui::RectTransform>(objectName);
        return rect != nullptr ? &rect->gameObject() : nullptr;
    }
};

}  // namespace start_test
