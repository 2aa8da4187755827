// Both scenes, played for a while by the automatic player, ask only for
// pictures and clips that have real files behind them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/SOUNDNAME.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/animated_look.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/look.h"
#include "engine/runtime.h"
#include "engine/skybox.h"
#include "engine/ui/image.h"
#include "frontend/assets/asset_catalog.h"
#include "game_data/ImageManager.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "screens/MapLoader.h"
#include "support/game_world.h"
#include "support/memory_stores.h"

namespace {

// Plays a scene without a person at the controls and gathers the names of the pictures and clips
// it meets. The sets live as long as the game, so names from both scenes add up and repeats cost
// nothing.
struct Game : GameWorld {
    std::set<std::string> pictures;
    std::set<std::string> clips;

    Game() : GameWorld({.seed = 3, .autoplay = true}) {}

    void look() {
        for (auto* image : runtime.scene().findComponents<engine::ui::Image>(true)) {
            if (image->picture()) pictures.insert(image->picture()->name());
        }
        for (auto* source : runtime.scene().findComponents<engine::AudioSource>(true)) {
            if (source->clip()) clips.insert(source->clip()->name());
        }
        for (auto* look : runtime.scene().findComponents<engine::Look>(true)) {
            if (look->picture) pictures.insert(look->picture->name());
        }
        // Takes the frames of every state, not just the one on show, so an animation need not be
        // played for its pictures to be checked.
        for (auto* frames : runtime.scene().findComponents<engine::AnimatedLook>(true)) {
            for (const auto& state : frames->states) {
                for (const auto& frame : state.frames) pictures.insert(frame->name());
            }
        }
        for (auto* sky : runtime.scene().findComponents<engine::Skybox>(true)) {
            // A sky is a material and not a picture, so its name is first translated to the
            // catalog's picture name.
            if (sky->material) pictures.insert(assets::AssetCatalog::skyPicture(sky->material->name));
        }
    }
    void play(double seconds) {
        // Twenty steps of 0.05 s make a second: play(240.0) runs 4800 steps and looks after every
        // tenth, 480 times in all, or twice a second of game time.
        const int frames = static_cast<int>(seconds * 20);
        for (int frame = 0; frame < frames; ++frame) {
            runtime.stepSeconds(0.05);
            if (frame % 10 == 0) look();
        }
    }
};

TEST(SceneAssets, EveryPictureAndClipBothScenesUseHasItsFile) {
    Game game;
    game.runtime.loadScene(scenes::kStartScene);
    game.play(1.0);
    game.runtime.loadScene(scenes::kBattleScene);
    game.play(240.0);
    // Checked before the manager is dereferenced, and only now, after the battle has been loaded
    // and played.
    ASSERT_NE(ImageManager::current.get(), nullptr);
    auto& images = *ImageManager::current.get();
    // What the battle hands out on demand: items, balls far past the prepared ones, buffs, every equipment
    // cell.
    for (int level = 0; level < 200; ++level) game.pictures.insert(images.GetItemImage(level)->name());
    // Buffs are asked for by the numbers 1 to 6; there is no request for 0.
    for (int buff = 1; buff <= 6; ++buff) game.pictures.insert(images.GetUpdateBtnSprite(buff)->name());
    game.pictures.insert(images.GetGoldImage()->name());
    for (int type = 0; type < 4; ++type) {
        // Both ends count: 18 values for each of 4 types, 72 cells in all.
        for (int value = 0; value <= 17; ++value)
            game.pictures.insert(images.GetEquipImage(type, value)->name());
    }
    // Adds the loader's whole list of skies, since the battle may have shown only some of them.
    for (auto* loader : game.runtime.scene().findComponents<MapLoader>(true)) {
        for (const auto& sky : loader->SkyBoxList)
            game.pictures.insert(assets::AssetCatalog::skyPicture(sky->name));
    }

    const assets::AssetCatalog catalog(assets::AssetCatalog::sourceFolder());
    EXPECT_FALSE(game.pictures.contains(images.NullImage->name()))
        << "a picture fell back to the missing one";
    // Every skin's and every enemy kind's frames, among the rest.
    for (const char* fighter :
         {"Cat/0/Idle/0", "Cat/17/Attack/1", "Enemy/Golem/Hit/0", "Enemy/Bat/Run/1", "WorldCat/0/Idle/0"}) {
        // Guards the gathering itself: if looks were no longer picked up, the loop below would
        // pass simply by having fewer names to check.
        EXPECT_TRUE(game.pictures.contains(fighter)) << fighter;
    }
    for (const std::string& name : game.pictures) {
        EXPECT_TRUE(catalog.pictureFile(name)) << name;
    }
    // Starts at 1 and stops before END, so the value 0 is not asked for a clip.
    for (int value = 1; value < static_cast<int>(SOUNDNAME::END); ++value) {
        const std::string path = "SOUND/" + std::string(SoundClipName(static_cast<SOUNDNAME>(value)));
        EXPECT_TRUE(catalog.soundFile(path)) << path;
    }
    EXPECT_TRUE(catalog.musicFile(scenes::art::kMusicPath));
    // Clips the sources were given during play are among those with files.
    for (const std::string& clip : game.clips) {
        // A clip's name does not say which folder it came from, so a file of either kind will do.
        EXPECT_TRUE(catalog.soundFile("SOUND/" + clip) || catalog.musicFile("MUSIC/" + clip)) << clip;
    }
}

}  // namespace
