#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"

class RewardClicker;
class WorldBuyBtn;

// Makes the widgets that float over the world's cats: reward bubbles and price buttons.
class CanvasManager : public engine::Component {
  public:
    static inline engine::SingleInstance<CanvasManager> current;

    // The overlay the widgets go under; the scene makes it before its windows,
    // so an open window lies over them and takes their taps.
    engine::Handle<engine::GameObject> CanvasTransForm;
    engine::TemplateRef RewardTemplate;
    engine::TemplateRef WorldClickTemplate;

    void awake() override;

    // Null when the overlay or the template is missing.
    RewardClicker* CreateReward(engine::GameObject& pos);
    // `pos` is not used: the caller anchors the button through OnSetting.
    WorldBuyBtn* CreateWorldClick(engine::GameObject& pos);
};
