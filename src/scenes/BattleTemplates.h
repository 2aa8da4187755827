#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object_template.h"
#include "engine/picture.h"
#include "scenes/Rules.h"

namespace engine {
class GameObject;
struct AnimatorController;
}  // namespace engine

// The templates the battle copies at run time: enemies, missiles, effects
// and floating numbers (the arenas are in Arenas.h).
namespace scenes::templates {

std::vector<engine::TemplateRef> Enemies(const Rules& rules);
// Under this path in the runtime's resources, made once for all its battles.
inline constexpr const char* kEnemiesPath = "Enemies";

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

std::shared_ptr<const engine::AnimatorController> CatController(const Rules& rules);
// The hero's controller, made once for all the battles of a runtime (a
// controller compiles its graph once for every animator given it).
// Under this path in the runtime's resources.
inline constexpr const char* kCatControllerPath = "CatController";
// The runtime's shared one; a test's scene made without it gets its own.
std::shared_ptr<const engine::AnimatorController> SharedCatController(engine::Scene& scene,
                                                                      const Rules& rules);

// How the window draws a fighter or a ball: its picture facing the camera, standing on the object's place
// moved by `offset`. Its Shape stays for anything that reads the solid.
void AddBillboard(engine::GameObject& object, engine::PictureRef picture, glm::vec2 size,
                  glm::vec3 offset = glm::vec3(0.0f));
// A fighter's billboard, its frames turning with its animation states.
void AddFighterBillboard(engine::GameObject& object, const std::string& fighter,
                         const std::vector<std::string>& states, glm::vec2 size);

// Scenery bodies sit on this layer; the camera's trigger listens to it alone.
inline constexpr int kSceneryLayer = 1;

}  // namespace scenes::templates
