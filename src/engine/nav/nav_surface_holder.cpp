#include "engine/nav/nav_surface_holder.h"

#include "engine/scene.h"

namespace engine {

// Enabled holders enrol in their scene, oldest first, and leave when they are
// disabled, which the scene does for every component it removes or tears down.
void NavSurfaceHolder::onEnable() { scene().enrol(*this); }

void NavSurfaceHolder::onDisable() { scene().withdraw(*this); }

std::shared_ptr<const NavSurface> NavSurfaceHolder::surfaceOf(const Scene& scene) {
    const auto& holders = scene.enrolled<NavSurfaceHolder>();
    for (auto at = holders.rbegin(); at != holders.rend(); ++at) {
        const auto* holder = static_cast<const NavSurfaceHolder*>(*at);
        if (holder->surface_) {
            return holder->surface_;
        }
    }
    return nullptr;
}

}  // namespace engine
