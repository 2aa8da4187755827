/*
 * Words the reason for the asker's device, shows it on the current toast, then plays the refusal
 * sound.
 */
#include "screens/Refusal.h"

#include "audio/ObjSoundPlayer.h"
#include "engine/component.h"
#include "engine/runtime.h"
#include "screens/Toast.h"

void RefuseWith(const engine::Component& asker, ScreenPhrase why) {
    Toast::ShowOnCurrent(PhraseFor(asker.runtime().device(), why));
    // The sound of a failed upgrade, softer.
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::BUTTON3, kRefusalVolume);
}
