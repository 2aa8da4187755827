#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/object_template.h"

namespace engine {
struct AnimatorController;
}

// The templates the battle copies at run time: enemies, missiles, effects
// and floating numbers (the arenas are in Arenas.h).
namespace scenes::templates {

std::vector<engine::TemplateRef> Enemies();

// The missile of a ball of each level: balls merge without a top, so every
// level gets one, made on its first throw and kept, since a battle throws the
// same few levels thousands of times. The runtimes of one process may share a
// family, on any thread; it outlives their scenes.
// Under this path in the runtime's resources.
inline constexpr const char* kMissilesPath = "Missiles";

class MissileFamily {
  public:
    engine::TemplateRef Missile(int level) const;

  private:
    mutable std::mutex mutex_;
    mutable std::map<int, engine::TemplateRef> made_;
};
engine::TemplateRef HitEffect();
engine::TemplateRef DamageNumber();

std::shared_ptr<const engine::AnimatorController> CatController();

// Scenery bodies sit on this layer; the camera's trigger listens to it alone.
inline constexpr int kSceneryLayer = 1;

}  // namespace scenes::templates
