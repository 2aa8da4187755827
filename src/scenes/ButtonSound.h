#pragma once

#include "audio/SOUNDNAME.h"

namespace engine::ui {
class Button;
}

namespace scenes {

// The button sounds when it is pressed, as the slots and the upgrade window do.
void SoundOnClick(engine::ui::Button& button, SOUNDNAME sound = SOUNDNAME::BUTTON1);

}  // namespace scenes
