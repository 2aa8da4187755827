#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Camera;
class GameObject;
class Look;
class ParticleEffect;
class Scene;
class Shape;

// One world thing to draw this frame, placed where its object stands now.
struct WorldDrawItem {
    enum class Kind { Solid, Billboard, Particles };

    Kind kind = Kind::Solid;
    const GameObject* object = nullptr;
    // Exactly one of these is set, by the kind.
    const Shape* shape = nullptr;
    const Look* look = nullptr;
    const ParticleEffect* particles = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Along the main camera's view, filled in by sortFarToNear.
    float depth = 0.0f;
};

// Every drawn world thing of the scene in a defined order: by the creation of
// its object, and on one object its shapes, then its billboard, then its
// particles. An object whose Look is a billboard does not also draw its shapes;
// effects that have finished and left nothing out are left out.
std::vector<WorldDrawItem> buildWorldDrawList(const Scene& scene);

// Farthest first, so a painter drawing in this order covers the far with the near.
// Equal depths keep their order.
void sortFarToNear(std::vector<WorldDrawItem>& items, const Camera& camera);

}  // namespace engine
