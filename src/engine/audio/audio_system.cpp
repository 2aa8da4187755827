/*
 * Once per frame endFrame compares what each source wants with what the backend was last told, and
 * passes on only the difference. A Voice holds that last-told state, so sources merely change
 * their own fields and several plays between two frames reach the backend as one start. Sources
 * and listeners are kept as raw pointers and must be removed before they die.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/runtime.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

// Silencing goes to the old backend, so it comes before the swap. It also clears each voice's
// sounding flag, which makes the next endFrame start the playing sources afresh at source.time().
void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    for (Voice& voice : voices_) {
        silence(voice);
    }
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backendFresh_ = true;
}

std::optional<ListenerPose> AudioSystem::listener() const {
    if (listeners_.empty()) {
        return std::nullopt;
    }
    return listeners_.front()->pose();
}

void AudioSystem::endFrame(Scene& scene) {
    backend_->beginUpdate(scene.runtime().clock());
    if (backendFresh_ || paused_ != toldPaused_) {
        backend_->setPaused(paused_);
        toldPaused_ = paused_;
    }
    const bool followsChanges = backend_->followsChanges();
    if (followsChanges) {
        syncListener();
    }
    // Cleared only after the pause and the listener have been handed over, since both read it to
    // tell a new backend even unchanged values.
    backendFresh_ = false;
    for (Voice& voice : voices_) {
        syncVoice(voice, followsChanges);
    }
}

void AudioSystem::syncVoice(Voice& voice, bool followsChanges) {
    AudioSource& source = *voice.source;
    // A restart shows as a differing count: told play 3 against a play count of 4 starts the clip
    // again, with no stop in between.
    const bool samePlay = voice.sounding && voice.toldPlay == source.playCount();
    // A play first requested during the pause is held back, while one already sounding stays with
    // the backend.
    if (!source.isPlaying() || (!samePlay && paused_)) {
        silence(voice);
        return;
    }
    // Starts and stops still go to a backend that ignores changes; only the per-frame parameters
    // are skipped.
    if (samePlay && !followsChanges) {
        return;
    }
    const SoundParams params = source.soundParams();
    if (!samePlay) {
        backend_->start(voice.id, source.clip(), params, source.time());
        voice.toldPlay = source.playCount();
        voice.told = params;
        voice.sounding = true;
        source.awaitingStart_ = false;
        return;
    }
    if (params != voice.told) {
        backend_->update(voice.id, params);
        voice.told = params;
    }
}

void AudioSystem::silence(Voice& voice) {
    if (!voice.sounding) {
        return;
    }
    backend_->stop(voice.id);
    voice.sounding = false;
}

void AudioSystem::syncListener() {
    std::optional<ListenerPose> now = listener();
    if (!backendFresh_ && now == toldListener_) {
        return;
    }
    backend_->setListener(now);
    toldListener_ = now;
}

SourceId AudioSystem::add(AudioSource& source) {
    const SourceId id = nextId_++;
    voices_.push_back(Voice{&source, id, 0, SoundParams{}, false});
    return id;
}

void AudioSystem::remove(AudioSource& source) {
    auto found = std::find_if(voices_.begin(), voices_.end(),
                              [&](const Voice& voice) { return voice.source == &source; });
    if (found == voices_.end()) {
        return;
    }
    // The scene is going (or the source with it): its sound ends now, not at the next frame's hand-over.
    silence(*found);
    voices_.erase(found);
}

void AudioSystem::addListener(AudioListener& listener) {
    // Adding twice keeps one entry, so the front stays the earliest listener still registered.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void AudioSystem::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
