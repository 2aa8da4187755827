/*
 * Loops the music source on this object and keeps its volume in step with the stored "BVolume";
 * the source is looked up on every call, so an object without one is skipped.
 */
#include "audio/BGMPlayer.h"

#include "engine/audio/audio_source.h"

void BGMPlayer::awake() {
    current.claim(*this, "Not Single BGMPlayer");
    if (engine::AudioSource* music = MusicSource()) {
        music->setLoop(true);
    }
    RefreshVolume();
}

engine::AudioSource* BGMPlayer::MusicSource() const { return getComponent<engine::AudioSource>(); }

void BGMPlayer::RefreshVolume() {
    engine::AudioSource* music = MusicSource();
    if (music == nullptr) {
        return;
    }
    music->setVolume(EnginePrefs != nullptr ? EnginePrefs->getFloat("BVolume", 1.0f) : 1.0f);
}

// Stores before applying, so a later RefreshVolume reads this value back.
void BGMPlayer::SetVolume(float val) {
    if (EnginePrefs != nullptr) {
        EnginePrefs->setFloat("BVolume", val);
    }
    if (engine::AudioSource* music = MusicSource()) {
        music->setVolume(val);
    }
}

void BGMPlayer::StopBGM() {
    if (engine::AudioSource* music = MusicSource()) {
        music->stop();
    }
}
