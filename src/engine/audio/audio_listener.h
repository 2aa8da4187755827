#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/component.h"

namespace engine {

// Where the scene is heard from, usually on the main camera. With several
// active listeners the one enabled first is used.
class AudioListener final : public Component {
  public:
    void onEnable() override;
    void onDisable() override;

    ListenerPose pose() const;
};

}  // namespace engine
