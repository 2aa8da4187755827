#include "screens/SceneLoader.h"

#include <algorithm>

#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "game_data/PlayDataManager.h"
#include "text/ScreenPhrases.h"

void SceneLoader::awake() { current.claim(*this, "SceneLoader NotSingle"); }

void SceneLoader::OnPlayInGame(int mapindex) {
    runtime().clock().setTimeScale(1.0f);
    scene = "1.InGame";
    if (auto* data = PlayDataManager::current.get()) {
        data->SetMapData(mapindex);
    }
    BeginLoading();
}

void SceneLoader::OnPlay(const std::string& sceneName) {
    runtime().clock().setTimeScale(1.0f);
    scene = sceneName;
    BeginLoading();
}

void SceneLoader::BeginLoading() {
    if (loadScene) {
        return;
    }
    loadScene = true;
    if (auto* screen = loaing.get()) {
        screen->LoadingActive(0);
    }
    startRoutine(LoadingRoutine());
}

void SceneLoader::OnReconnect() {
    if (Endreconnect) {
        return;
    }
    OnPlay("1.InGame");
    Endreconnect = true;
}

void SceneLoader::OnReconnectBtn() {
    if (Endreconnect) {
        return;
    }
    OnPlay("1.InGame");
    if (auto* screen = loaing.get()) {
        screen->SetMainText(PhraseFor(runtime().device(), ScreenPhrase::Reconnect));
    }
    Endreconnect = true;
}

// The switch takes place at the end of this frame: no component of the scene
// being left is torn down while one of its calls is still running.
void SceneLoader::OnLoadScene(const std::string& scenename) { runtime().loadScene(scenename); }

void SceneLoader::Quit() { runtime().device().quit(); }

engine::Routine SceneLoader::LoadingRoutine() {
    if (auto* screen = loaing.get()) {
        screen->SetLoadingSlider(0.0f);
    }
    const engine::RoutineId shown = startRoutine(ShowWaiting());
    co_await engine::WaitSeconds{kWaitSeconds};
    stopRoutine(shown);
    // Read only now: a request during the wait has changed the name, and the last one wins.
    auto load = runtime().loadSceneInBackground(scene);
    while (!load->isDone()) {
        if (auto* screen = loaing.get()) {
            screen->SetLoadingSlider(kWaitShare + (1.0f - kWaitShare) * load->progress());
        }
        co_await engine::NextFrame{};
    }
    if (load->failed()) {
        ReturnToStart(load->sceneName());
    }
}

// The wait is part of the load as the player sees it: the bar moves through it rather than stand
// at 0 % until the scene's own loading starts. A routine of its own, so the wait stays exact.
engine::Routine SceneLoader::ShowWaiting() {
    for (float waited = 0.0f;; waited += clock().deltaTime()) {
        if (auto* screen = loaing.get()) {
            screen->SetLoadingSlider(kWaitShare * std::min(waited / kWaitSeconds, 1.0f));
        }
        co_await engine::NextFrame{};
    }
}

// A load that cannot happen would leave the loading screen up for ever.
void SceneLoader::ReturnToStart(const std::string& missing) {
    if (!runtime().hasScene(StartScene)) {
        engine::log().error("Scene '{}' does not exist and there is no start scene to return to", missing);
        loadScene = false;
        if (auto* screen = loaing.get()) {
            screen->gameObject().hide();
        }
        return;
    }
    engine::log().error("Scene '{}' does not exist; back to the start scene '{}'", missing, StartScene);
    runtime().loadScene(StartScene);
}

void SceneLoader::update() { AnswerBackKey(); }

void SceneLoader::AnswerBackKey() {
    if (!runtime().input().keyPressedThisFrame(engine::Key::Escape)) {
        return;
    }
    bool closedAny = false;
    for (auto& handle : CloseWindow) {
        if (auto* window = handle.get(); window != nullptr && window->activeSelf()) {
            window->hide();
            closedAny = true;
        }
    }
    if (!closedAny) {
        if (auto* window = OpenWindow.get()) {
            window->show();
        }
    }
}
