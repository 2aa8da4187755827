#pragma once

#include <memory>
#include <vector>

#include "engine/object_template.h"

namespace engine {
struct AnimatorController;
}

// The templates the battle copies at run time: enemies, missiles, effects,
// floating numbers and arenas.
namespace scenes::templates {

std::vector<engine::TemplateRef> Enemies();
// The missile of a ball of `level`: balls merge without a top, so every level gets one.
engine::TemplateRef Missile(int level);
engine::TemplateRef HitEffect();
engine::TemplateRef DamageNumber();
// Arena `index` (0 to 16): its ground, its scenery and the ground its walkers use.
engine::TemplateRef Arena(int index);

std::shared_ptr<const engine::AnimatorController> CatController();

// Scenery bodies sit on this layer; the camera's trigger listens to it alone.
inline constexpr int kSceneryLayer = 1;

}  // namespace scenes::templates
