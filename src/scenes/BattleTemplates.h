#pragma once

#include <memory>
#include <vector>

#include "engine/object_template.h"

namespace engine {
struct AnimatorController;
}

// The templates the battle copies at run time: enemies, missiles, effects
// and floating numbers (the arenas are in Arenas.h).
namespace scenes::templates {

std::vector<engine::TemplateRef> Enemies();
// The missile of a ball of `level`: balls merge without a top, so every level gets one.
engine::TemplateRef Missile(int level);
engine::TemplateRef HitEffect();
engine::TemplateRef DamageNumber();

std::shared_ptr<const engine::AnimatorController> CatController();

// Scenery bodies sit on this layer; the camera's trigger listens to it alone.
inline constexpr int kSceneryLayer = 1;

}  // namespace scenes::templates
