#include "audio/ObjPlay.h"

#include "audio/ObjSoundPlayer.h"

void ObjPlay::onEnable() {
    if (!Repeating) {
        RepeatSound();
        return;
    }
    repeat_ = invokeRepeating([this] { RepeatSound(); }, StartTime, RepeatTime);
}

void ObjPlay::onDisable() {
    // Repeating calls outlive the object's activity, so they end here or they would sound while hidden.
    if (repeat_ == 0) {
        return;
    }
    cancelInvoke(repeat_);
    repeat_ = 0;
}

void ObjPlay::RepeatSound() {
    if (auto* player = ObjSoundPlayer::current.get()) {
        player->SoundPlay(soundtype, gameObject());
    }
}
