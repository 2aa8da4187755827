#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    // Of length 1.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A perspective camera looking along its object's forward (+Z) axis, with its
// up along the object's +Y. Screen points are in canvas units (720 x 1280,
// origin bottom left, y up), the space the widgets live in, so a widget can be
// placed straight over a point of the world.
class Camera final : public Component {
  public:
    static constexpr float kAspect = 720.0f / 1280.0f;

    // The first active, enabled camera on an object tagged "MainCamera", in creation order; null if none.
    // Kept by the scene between the changes that can alter it.
    static Camera* main(const Scene& scene);

    void onEnable() override;
    void onDisable() override;

    // The vertical field of view in degrees, above 0 and below 180; other values are refused and logged.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    // 0 < near < far; other values are refused and logged.
    void setClipPlanes(float nearClip, float farClip);

    // x and y: the point's place on the screen in canvas units; z: its depth in
    // world units along the view direction. A point behind the camera has a
    // negative depth and comes out mirrored, so check z > 0 before using x and y.
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    // The ray from the camera through a screen point (canvas units).
    Ray screenPointToRay(glm::vec2 screen) const;

    // For the window: world to view space (left-handed, +Z ahead) and view to clip space.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

  private:
    static Camera* findMain(const Scene& scene);
    // Every following widget projects through it every frame: worked out again only when the view changes.
    float tanOfHalfView() const;

    float fieldOfView_ = 60.0f;
    mutable float tangentFor_ = 0.0f;
    mutable float tangent_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};

}  // namespace engine
