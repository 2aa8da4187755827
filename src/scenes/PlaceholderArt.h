#pragma once

#include <vector>

#include "engine/picture.h"
#include "engine/skybox.h"

namespace engine {
class Resources;
}

// Plain pictures, silent sounds and skies that stand in for the art until the
// window brings real looks. Every one is named, so a test can tell them apart.
namespace scenes::art {

// A picture for a ball of any level: a colour that turns round the colour wheel level by level.
engine::PictureRef BallPicture(int level);
engine::PictureRef GoldPicture();
engine::PictureRef MissingPicture();
engine::PictureRef BuffPicture(int number);
std::vector<engine::SkyMaterialRef> Skies();

// Puts the sound clips ("SOUND/" + name, and the music) and the equipment icons into the resources.
void AddSounds(engine::Resources& resources);
void AddEquipmentIcons(engine::Resources& resources);

inline constexpr const char* kMusicPath = "MUSIC/Battle";

}  // namespace scenes::art
