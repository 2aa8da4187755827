#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/animated_look.h"
#include "engine/picture.h"
#include "engine/skybox.h"

namespace engine {
class Resources;
}

// The pictures the scenes name, silent stand-ins for the sounds, and the skies.
// A picture is known here by its name and size alone: the window draws it from
// the art files (assets/pictures), a headless run never draws it.
namespace scenes::art {

engine::PictureRef BallPicture(int level);
// The colour of a ball's solid, for what draws balls without their picture.
glm::vec4 BallColour(int level);
engine::PictureRef GoldPicture();
engine::PictureRef GemPicture();
engine::PictureRef MissingPicture();
// A menu or window button's icon by its name ("Shop", "Potion/0").
engine::PictureRef IconPicture(const std::string& name);
engine::PictureRef TutorialHintPicture();
// What glows on the hero while a potion runs.
engine::PictureRef CriticalPotionGlow();
engine::PictureRef DoublePotionGlow();
engine::PictureRef BuffPicture(int number);
std::vector<engine::SkyMaterialRef> Skies();

// The frames of a fighter's billboard by animation state: two a state ("Cat/3/Run/0",
// "Cat/3/Run/1"), one for "Hit". `fighter` is "Cat/<skin>", "Enemy/<kind>" or "WorldCat/<n>".
std::vector<engine::AnimatedLook::StateFrames> FighterFrames(const std::string& fighter,
                                                             const std::vector<std::string>& states);

// Puts the sound clips ("SOUND/" + name, and the music) and the equipment icons into the resources.
void AddSounds(engine::Resources& resources);
void AddEquipmentIcons(engine::Resources& resources);

inline constexpr const char* kMusicPath = "MUSIC/Battle";

}  // namespace scenes::art
