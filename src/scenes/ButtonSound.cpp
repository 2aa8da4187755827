/*
 * Plays a sound on each click, through a listener registered with the button as its owner.
 */
#include "scenes/ButtonSound.h"

#include "audio/ObjSoundPlayer.h"
#include "engine/ui/button.h"

namespace scenes {

void SoundOnClick(engine::ui::Button& button, SOUNDNAME sound) {
    button.onClick.add(button, [sound] { ObjSoundPlayer::PlayOnCurrent(sound, 1.0f); });
}

}  // namespace scenes
