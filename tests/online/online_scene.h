#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "online/GooglePlayAPI.h"
#include "online/OnlineSession.h"
#include "platform/local_game_services.h"
#include "support/memory_stores.h"
#include "support/message_toast.h"
#include "support/temp_folder.h"

// A runtime with the local game services on a cloud folder of the test's own,
// and a scene "Online" holding one GooglePlayAPI over an in-memory store and
// the short message it answers with.
// Reloading the scene makes a new component, as the battle's reloads do.
struct OnlineWorld {
    explicit OnlineWorld(const std::filesystem::path& cloudFolder, bool declineAutomatic = false)
        : client(cloudFolder,
                 [this](std::function<void()> call) { runtime.postToNextFrame(std::move(call)); },
                 {.declineAutomaticSignIn = declineAutomatic,
                  .pacing = platform::ServiceWorker::Pacing::NextFrame}) {
        session.client = &client;
        runtime.registerScene("Online", [this](engine::Scene& scene) {
            auto& made = scene.createObject("GooglePlayAPI").addComponent<GooglePlayAPI>();
            made.Session = &session;
            made.Prefs = &prefs;
            made.DateTimeText = [] { return std::string("2026-12-24 10:00:00"); };
            AddMessageToast(scene);
        });
        runtime.loadScene("Online");
    }

    GooglePlayAPI& api() { return *GooglePlayAPI::current.get(); }
    std::string notice() { return Toast::current->Shown(); }
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) runtime.stepSeconds(1.0 / 60.0);
    }
    // Signs in through a screen button's interactive sign-in.
    void signIn() {
        client.signIn(platform::SignInKind::Interactive, {});
        frames();
    }

    engine::Runtime runtime;
    MemoryPreferences prefs;
    platform::LocalGameServices client;
    OnlineSession session;
};
