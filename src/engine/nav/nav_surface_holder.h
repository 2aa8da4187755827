#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/nav/nav_surface.h"

namespace engine {

class Scene;

// Puts a walkable surface into its scene, usually on the map object. While
// several are enabled the newest one counts, so a map swapped in replaces the
// old one before the old one is gone.
class NavSurfaceHolder final : public Component {
  public:
    void onEnable() override;
    void onDisable() override;

    void setSurface(std::shared_ptr<const NavSurface> surface) { surface_ = std::move(surface); }
    const std::shared_ptr<const NavSurface>& surface() const { return surface_; }

    // The surface the agents of `scene` walk on; null when no enabled holder has one.
    static std::shared_ptr<const NavSurface> surfaceOf(const Scene& scene);

  private:
    std::shared_ptr<const NavSurface> surface_;
};

}  // namespace engine
