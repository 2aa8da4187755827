#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace scenes {

// Shows a list's hint while the list holds nothing, so an empty list says what would fill it. It sits on
// the list's own object, so it looks only while the list is shown.
class EmptyListHint : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::GameObject> Hint;

    void lateUpdate() override;
};

}  // namespace scenes
