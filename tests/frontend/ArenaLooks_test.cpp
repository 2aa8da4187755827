// Every arena the window draws wears its own pictures: the ground's top and each prop name art that
// exists, and no arena borrows another's ground.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/runtime.h"
#include "frontend/assets/asset_catalog.h"
#include "scenes/Arenas.h"

namespace {

TEST(ArenaLooks, EveryArenaShowsItsOwnGroundAndPropPictures) {
    const scenes::arenas::ArenaSet arenas;
    const assets::AssetCatalog catalog(assets::AssetCatalog::sourceFolder());
    engine::Runtime runtime;
    // A set keeps one copy of each name, so its final size equals the number of arenas only if no
    // two share a ground.
    std::set<std::string> grounds;
    for (int index = 0; index < scenes::arenas::kArenaCount; ++index) {
        SCOPED_TRACE("arena " + std::to_string(index));
        engine::GameObject& copy = runtime.scene().instantiate(*arenas.Arena(index), glm::vec3(0.0f));
        // The closing slash matters: without it, the prefix for arena 1 would also match a folder
        // numbered 10.
        const std::string folder = "Arena/" + std::to_string(index) + "/";
        int meshes = 0;
        int billboards = 0;
        // Searching from this copy leaves out the arenas instantiated in earlier turns, which are
        // not removed from the scene.
        for (const engine::Look* look : copy.getComponentsInChildren<engine::Look>()) {
            // Stops the test on a missing picture, because the lines below read through it.
            ASSERT_TRUE(look->picture);
            const std::string& name = look->picture->name();
            EXPECT_TRUE(name.starts_with(folder)) << name << " belongs to another arena";
            EXPECT_TRUE(catalog.pictureFile(name)) << name << " has no art";
            EXPECT_FALSE(look->picture->plainColour()) << name << " would be drawn as a plain colour";
            if (look->form == engine::Look::Form::Mesh) {
                ++meshes;
                grounds.insert(name);
            } else {
                // Each look that is not a mesh counts as a billboard and must be more than 0.5
                // wide and high.
                ++billboards;
                EXPECT_GT(look->size.x, 0.5f) << name;
                EXPECT_GT(look->size.y, 0.5f) << name;
            }
        }
        EXPECT_EQ(meshes, 1) << "one textured ground";
        EXPECT_GT(billboards, 0) << "props drawn as their pictures";
    }
    EXPECT_EQ(grounds.size(), static_cast<std::size_t>(scenes::arenas::kArenaCount));
}

}  // namespace
