#pragma once

#include "engine/runtime.h"
#include "game_data/PlayDataManager.h"
#include "recording_play_api.h"
#include "support/memory_stores.h"

// A scene holding a progress store over an in-memory encrypted store, set up
// the way the scene data does it: fields first, then the wake-up.
struct StoreScene {
    engine::Runtime runtime;
    MemoryPreferences prefs;

    PlayDataManager& addStore(engine::GameObject* tutorial = nullptr) {
        engine::Scene& scene = runtime.scene();
        scene.beginConstruction();
        auto& store = scene.createObject("PlayDataManager").addComponent<PlayDataManager>();
        store.Prefs = &prefs;
        store.TutoWindow = tutorial;
        // Before the store wakes, as a scene connects them: the first-run set-up already reports.
        if (auto* online = GooglePlayAPI::current.get()) {
            online->ListenTo(store);
        }
        scene.endConstruction();
        return store;
    }

    // A store past its first run, so that creating it writes nothing.
    PlayDataManager& addSetUpStore() {
        prefs.setInt("FirstCheck", 1);
        return addStore();
    }

    // Listening to the registered progress store, as a scene would connect it.
    RecordingPlayAPI& addOnline() {
        auto& online = runtime.scene().createObject("GooglePlayAPI").addComponent<RecordingPlayAPI>();
        if (auto* store = PlayDataManager::current.get()) {
            online.ListenTo(*store);
        }
        return online;
    }
};
