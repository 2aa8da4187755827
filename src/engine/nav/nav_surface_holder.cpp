#include "engine/nav/nav_surface_holder.h"

#include <algorithm>
#include <vector>

#include "engine/handle.h"

namespace engine {

namespace {

// Enabled holders of every scene, oldest first. Holders leave it when they are
// disabled, which the scene does for every component it removes or tears down.
std::vector<Handle<NavSurfaceHolder>>& enabledHolders() {
    static std::vector<Handle<NavSurfaceHolder>> holders;
    return holders;
}

}  // namespace

void NavSurfaceHolder::onEnable() { enabledHolders().emplace_back(this); }

void NavSurfaceHolder::onDisable() {
    auto& holders = enabledHolders();
    holders.erase(std::remove_if(holders.begin(), holders.end(),
                                 [this](const Handle<NavSurfaceHolder>& holder) {
                                     return !holder.exists() || holder.get() == this;
                                 }),
                  holders.end());
}

std::shared_ptr<const NavSurface> NavSurfaceHolder::surfaceOf(const Scene& scene) {
    const auto& holders = enabledHolders();
    for (auto at = holders.rbegin(); at != holders.rend(); ++at) {
        const NavSurfaceHolder* holder = at->get();
        if (holder != nullptr && &holder->scene() == &scene && holder->surface_) {
            return holder->surface_;
        }
    }
    return nullptr;
}

}  // namespace engine
