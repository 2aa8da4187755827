#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The full-screen loading panel: a pulsing main line, a tip, a bar and a percentage.
class LoadingImage : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> TipText;
    engine::Handle<engine::ui::Text> MainText;
    engine::Handle<engine::ui::Image> LoadingImageAmount;
    engine::Handle<engine::ui::Text> LoadText;

    void update() override;

    void LoadingActive(int index);
    void SetLoadingSlider(float val);
    void SetTipText(const std::string& txt);
    void SetMainText(const std::string& txt);
    void RestartBtnActive();
};
