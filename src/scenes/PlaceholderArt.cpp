/*
 * Turns numbers and names into picture references, fighter frames and sky materials, and fills the
 * resources with silent clips and equipment icons. The picture functions build a path, pair it
 * with a fixed size and return the reference without registering it. AddSounds and
 * AddEquipmentIcons instead store what they make under path keys, so they have to run before any
 * code that looks those paths up.
 */
#include "scenes/PlaceholderArt.h"

#include <cmath>
#include <string>

#include "audio/SOUNDNAME.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "scenes/Tunables.h"

namespace scenes::art {

namespace {

// Picks a pure hue by sector of the wheel, then lightens it. For level 1 BallColour passes
// 0.381966: h is about 2.29 and x about 0.29, the third case gives (0, 1, 0.29), and the result is
// about (0.25, 1, 0.47).
glm::vec4 Hue(float turn) {
    // Dropping the whole turns makes the wheel repeat, for negative turns too, so a high level
    // still lands in one of the six sectors.
    const float h = (turn - std::floor(turn)) * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    glm::vec3 rgb = h < 1   ? glm::vec3(1, x, 0)
                    : h < 2 ? glm::vec3(x, 1, 0)
                    : h < 3 ? glm::vec3(0, 1, x)
                    : h < 4 ? glm::vec3(0, x, 1)
                    : h < 5 ? glm::vec3(x, 0, 1)
                            : glm::vec3(1, 0, x);
    return {0.25f + 0.75f * rgb, 1.0f};
}

}  // namespace

// Icons are square; the window scales them to the widget that shows them.
constexpr int kIconSize = 128;
// BuildStartScene writes the same 256 for its title cat, so a change here has to be made there
// too.
constexpr int kFighterSize = 256;

engine::PictureRef BallPicture(int level) {
    return engine::Picture::sized("Ball/" + std::to_string(level), kIconSize, kIconSize);
}

// The golden angle keeps neighbouring levels far apart on the wheel.
glm::vec4 BallColour(int level) { return Hue(static_cast<float>(level) * 0.381966f); }

engine::PictureRef GoldPicture() { return engine::Picture::sized("Gold", kIconSize, kIconSize); }

engine::PictureRef GemPicture() { return engine::Picture::sized("Gem", kIconSize, kIconSize); }

engine::PictureRef IconPicture(const std::string& name) {
    return engine::Picture::sized("Icon/" + name, kIconSize, kIconSize);
}

// Wider than tall: two like balls and the paw that drags one onto the other.
engine::PictureRef TutorialHintPicture() { return engine::Picture::sized("Tutorial/Hint", 384, 256); }

engine::PictureRef CriticalPotionGlow() {
    return engine::Picture::sized("Fx/CriticalPotion", kIconSize, kIconSize);
}

engine::PictureRef DoublePotionGlow() {
    return engine::Picture::sized("Fx/DoublePotion", kIconSize, kIconSize);
}

engine::PictureRef MissingPicture() { return engine::Picture::sized("Missing", kIconSize, kIconSize); }

engine::PictureRef BuffPicture(int number) {
    return engine::Picture::sized("Buff/" + std::to_string(number), kIconSize, kIconSize);
}

std::vector<engine::AnimatedLook::StateFrames> FighterFrames(const std::string& fighter,
                                                             const std::vector<std::string>& states) {
    std::vector<engine::AnimatedLook::StateFrames> made;
    for (const std::string& state : states) {
        auto& entry = made.emplace_back(engine::AnimatedLook::StateFrames{state, {}});
        // With fighter "Cat/3" and the states Run and Hit, the paths are Cat/3/Run/0, Cat/3/Run/1
        // and Cat/3/Hit/0. The match is exact, so "hit" would get two frames.
        const int frames = state == "Hit" ? 1 : 2;
        for (int frame = 0; frame < frames; ++frame) {
            entry.frames.push_back(engine::Picture::sized(fighter + "/" + state + "/" + std::to_string(frame),
                                                          kFighterSize, kFighterSize));
        }
    }
    return made;
}

std::vector<engine::SkyMaterialRef> Skies() {
    // Each call makes new materials, so two calls share none.
    return {
        std::make_shared<engine::SkyMaterial>(
            engine::SkyMaterial{"Day", {0.3f, 0.55f, 0.95f, 1}, {0.8f, 0.9f, 1, 1}}),
        std::make_shared<engine::SkyMaterial>(
            engine::SkyMaterial{"Dusk", {0.35f, 0.2f, 0.5f, 1}, {1, 0.6f, 0.4f, 1}}),
        std::make_shared<engine::SkyMaterial>(
            engine::SkyMaterial{"Night", {0.02f, 0.03f, 0.1f, 1}, {0.1f, 0.15f, 0.3f, 1}}),
    };
}

void AddSounds(engine::Resources& resources) {
    // Value 0 gets no clip and END is left out. The values between must stay without gaps, since
    // each one is cast straight to a SOUNDNAME.
    for (int value = 1; value < static_cast<int>(SOUNDNAME::END); ++value) {
        std::string name(SoundClipName(static_cast<SOUNDNAME>(value)));
        resources.add<engine::AudioClip>("SOUND/" + name, engine::AudioClip::silent(name, 0.4));
    }
    // BuildSoundPlayers looks the music up by this same path.
    resources.add<engine::AudioClip>(kMusicPath, engine::AudioClip::silent("Battle", tunables::kMusicLength));
}

void AddEquipmentIcons(engine::Resources& resources) {
    for (int type = 0; type < 4; ++type) {
        // Value 0 is the empty slot of the type, which shows its own picture rather than the missing one.
        for (int value = 0; value <= 17; ++value) {
            // One path is both the resource key and the picture's name, such as EquipIcon/2/0.
            std::string path = "EquipIcon/" + std::to_string(type) + "/" + std::to_string(value);
            resources.add<engine::Picture>(path, engine::Picture::sized(path, kIconSize, kIconSize));
        }
    }
}

}  // namespace scenes::art
