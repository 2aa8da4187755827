#pragma once

#include "engine/component.h"

// Fills the text widget of its label with text `index` when the label is created.
class LanguaageSettext final : public engine::Component {
  public:
    int index = 0;

    void awake() override;
    void start() override;

  private:
    bool Fill();

    bool filled_ = false;
};
