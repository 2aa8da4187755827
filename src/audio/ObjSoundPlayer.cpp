/*
 * Turns a sound name into a cached clip and plays it on the pooled sources in rotation. The flat
 * and positional SoundPlay each resolve the clip, set up the source at PlayIndex and then advance
 * the index; the int and static forms forward to the flat one. awake has to run first, since it
 * fills the pool and reads the volume that flat plays scale.
 */
#include "audio/ObjSoundPlayer.h"

#include <cstddef>
#include <string>

#include "engine/runtime.h"

namespace {

constexpr float kFlatBlend = 0.0f;
constexpr float kPositionalBlend = 0.5f;

}  // namespace

void ObjSoundPlayer::awake() {
    // A duplicate still plays on its own sources; only calls through current go to the first.
    current.claim(*this, "Not Single ObjSoundPlayer");
    // Before RefreshVolume, which sets the volume on the pooled sources and would find none in an
    // empty pool.
    BuildPool();
    audioArray = {};
    RefreshVolume();
}

void ObjSoundPlayer::BuildPool() {
    GamePlaySound.clear();
    for (engine::Transform* child : transform().children()) {
        if (auto* source = child->gameObject().getComponent<engine::AudioSource>()) {
            GamePlaySound.emplace_back(source);
        }
    }
}

ObjSoundPlayer::ClipRef ObjSoundPlayer::Getclip(SOUNDNAME type) {
    const std::string_view name = SoundClipName(type);
    if (name.empty()) {
        return nullptr;
    }
    // Only the values 1 to 10 have a name, so the index stays inside the 11 entries.
    ClipRef& cached = audioArray[static_cast<std::size_t>(type)];
    if (!cached) {
        // A miss leaves the entry empty, so a clip added to the resources later is found next time.
        cached = runtime().resources().find<engine::AudioClip>("SOUND/" + std::string(name));
    }
    return cached;
}

engine::AudioSource* ObjSoundPlayer::NextSource() const {
    if (GamePlaySound.empty()) {
        return nullptr;
    }
    return GamePlaySound[static_cast<std::size_t>(PlayIndex)].get();
}

// Wraps after the last source: three sources are used as 0, 1, 2, 0.
void ObjSoundPlayer::AdvancePlayIndex() {
    ++PlayIndex;
    if (PlayIndex >= static_cast<int>(GamePlaySound.size())) {
        PlayIndex = 0;
    }
}

void ObjSoundPlayer::SoundPlay(SOUNDNAME type, float vol) {
    tmpobj = Getclip(type);
    if (!tmpobj || GamePlaySound.empty()) {
        return;
    }
    if (engine::AudioSource* source = NextSource()) {
        source->setSpatialBlend(kFlatBlend);
        source->setClip(tmpobj);
        source->play();
        // With EVolume 0.5 and vol 0.5 the source plays at 0.25.
        source->setVolume(EVolume * vol);
    }
    // Moves on even when the source is gone, so a dead entry costs one play instead of blocking
    // the later ones.
    AdvancePlayIndex();
}

void ObjSoundPlayer::SoundPlay(SOUNDNAME type, engine::GameObject& position) {
    tmpobj = Getclip(type);
    if (!tmpobj || GamePlaySound.empty()) {
        return;
    }
    // The volume stays as the source last had it: EVolume, or the factor of its last flat play.
    if (engine::AudioSource* source = NextSource()) {
        source->setSpatialBlend(kPositionalBlend);
        source->transform().setPosition(position.transform().position());
        source->setClip(tmpobj);
        source->play();
    }
    AdvancePlayIndex();
}

void ObjSoundPlayer::SoundPlay(int type) { SoundPlay(static_cast<SOUNDNAME>(type), 1.0f); }

void ObjSoundPlayer::RefreshVolume() {
    EVolume = EnginePrefs != nullptr ? EnginePrefs->getFloat("EVolume", 1.0f) : 1.0f;
    for (const auto& handle : GamePlaySound) {
        if (engine::AudioSource* source = handle.get()) {
            source->setVolume(EVolume);
        }
    }
}

void ObjSoundPlayer::SetVolume(float val) {
    if (EnginePrefs != nullptr) {
        EnginePrefs->setFloat("EVolume", val);
    }
    // Also puts sources scaled by an earlier flat play back to plain EVolume.
    RefreshVolume();
}

float ObjSoundPlayer::GetEvolume() { return EVolume; }

void ObjSoundPlayer::PlayOnCurrent(SOUNDNAME type, float vol) {
    if (auto* player = current.get()) {
        player->SoundPlay(type, vol);
    }
}
