#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/single_instance.h"
#include "screens/LoadingImage.h"

// Switches scenes behind the loading screen, answers the back key, ends the game on request.
class SceneLoader : public engine::Component {
  public:
    static inline engine::SingleInstance<SceneLoader> current;

    static constexpr float kWaitSeconds = 2.0f;
    // How much of the bar the wait before the load fills.
    static constexpr float kWaitShare = 0.8f;

    bool loadScene = false;
    std::string scene;
    engine::Handle<LoadingImage> loaing;
    bool Endreconnect = false;
    std::vector<engine::Handle<engine::GameObject>> CloseWindow;
    engine::Handle<engine::GameObject> OpenWindow;
    // Where a load of a scene that does not exist goes instead; set in the scene data.
    std::string StartScene;

    void awake() override;
    void update() override;

    void OnPlayInGame(int mapindex);
    void OnPlay(const std::string& sceneName);
    void OnReconnect();
    void OnReconnectBtn();
    void OnLoadScene(const std::string& scenename);
    void Quit();

  private:
    void BeginLoading();
    engine::Routine LoadingRoutine();
    engine::Routine ShowWaiting();
    void ReturnToStart(const std::string& missing);
    void AnswerBackKey();
};
