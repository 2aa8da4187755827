#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

// Opens a result panel from a button or event of the layout.
class ResultWindow : public engine::Component {
  public:
    static inline engine::SingleInstance<ResultWindow> current;

    engine::Handle<engine::GameObject> WindowObject;

    void awake() override;
    void ResultOpen();
};
