#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/skybox.h"
#include "engine/ui/text.h"

// The stage transition: covers the arena, swaps its map and sky, and shows the last kill's rewards.
class MapLoader : public engine::Component {
  public:
    static constexpr int kMapCount = 17;

    engine::Handle<engine::GameObject> OpenAnim;
    engine::Handle<engine::GameObject> Mapobj;
    engine::Handle<engine::ui::Text> GoldText;
    engine::Handle<engine::ui::Text> GemText;
    engine::Handle<engine::ui::Text> LoadingText;
    engine::Handle<engine::Skybox> m_skyBox;
    std::vector<engine::SkyMaterialRef> SkyBoxList;
    // The transition's start and end; the potion gauges stand still in between.
    engine::Event<> TransitionStarted;
    engine::Event<> TransitionEnded;

    void OnRefresh();
    void SetLoadingText(const std::string& msg);
    void SetLoadingText(int Gem, int gold, int Addgold);

  private:
    engine::Routine Transition();
    void SwapSky();
    void SwapMap();
};
