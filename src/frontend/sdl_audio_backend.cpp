/*
 * Turns clips into the mixer's own sample format and plays each source on a free channel.
 * Converted bytes are cached per clip, and the chunk a channel plays points into that cache, so
 * the cache must outlast the sound. Starting records the source's channel and chunk; later stops,
 * updates and listener moves look that record up and first check that the channel has not passed
 * to another sound. When a music player is set, stops and updates are offered to it first, and it
 * also gets the clips that have no samples.
 */
#include "frontend/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace frontend {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log().warn("No sound: the audio device could not be opened ({})", Mix_GetError());
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other values than those asked for, so clips are converted to
    // what the mixer reports.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted before their chunks are freed, since the mixer may still be reading
    // them, and the music goes while the mixer is still open.
    Mix_HaltChannel(-1);
    playing_.clear();
    music_.reset();
    Mix_CloseAudio();
}

const SdlAudioBackend::Converted* SdlAudioBackend::convert(
    const std::shared_ptr<const engine::AudioClip>& clip) {
    // The key is the clip's address. The entry holds a share of the clip, so that address cannot
    // come to mean another clip while the entry exists.
    if (auto found = converted_.find(clip.get()); found != converted_.end()) {
        return &found->second;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                          format_, static_cast<Uint8>(channels_), rate_) < 0) {
        return nullptr;
    }
    Converted made{clip, {}};
    cvt.len = static_cast<int>(clip->samples().size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer needs room for the largest intermediate size. For
    // example, 1000 bytes of 22050 Hz mono grow to about 4000 as 44100 Hz stereo in the same
    // sample format.
    made.bytes.resize(static_cast<std::size_t>(cvt.len) *
                      static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(made.bytes.data(), clip->samples().data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = made.bytes.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        return nullptr;
    }
    // Cut to the bytes really produced, or the unused tail of the buffer would be played too.
    made.bytes.resize(static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
    // Map nodes stay where they are when others are added, so this pointer and the bytes that
    // chunks borrow remain valid.
    return &converted_.emplace(clip.get(), std::move(made)).first->second;
}

void SdlAudioBackend::start(engine::SourceId source, std::shared_ptr<const engine::AudioClip> clip,
                            const engine::SoundParams& params, double offsetSeconds) {
    // Whatever the source was playing ends first, so it has one sound at most.
    stop(source);
    if (clip && !clip->hasSamples() && music_ && music_->start(source, *clip, params)) {
        return;
    }
    if (!clip || !clip->hasSamples()) {
        return;
    }
    const Converted* converted = convert(clip);
    if (converted == nullptr || converted->bytes.empty()) {
        return;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(channels_) * (SDL_AUDIO_BITSIZE(format_) / 8);
    // The offset is cut to whole frames before becoming bytes, which keeps left and right samples
    // in step. In 16-bit stereo at 44100 Hz a frame is 4 bytes, so 0.5 s skips 22050 frames, or
    // 88200 bytes. A negative offset counts as 0, and one past the end stops at the last frame
    // boundary.
    std::size_t skip = static_cast<std::size_t>(std::max(0.0, offsetSeconds) * rate_) * frameBytes;
    skip = std::min(skip, converted->bytes.size() - converted->bytes.size() % frameBytes);
    const int channel = Mix_GroupAvailable(-1);
    // With every channel busy the new sound is dropped; nothing already playing is cut off for it.
    if (channel < 0) {
        return;
    }
    // No position told yet: even a flat sound clears whatever place the channel was last given.
    Playing playing{channel, std::make_unique<Mix_Chunk>(), params, MixerPosition{-1, 0}};
    Mix_Chunk& chunk = *playing.chunk;
    // Marks the bytes as not the mixer's to free: they belong to the cached conversion.
    chunk.allocated = 0;
    chunk.abuf = const_cast<Uint8*>(converted->bytes.data() + skip);
    chunk.alen = static_cast<Uint32>(converted->bytes.size() - skip);
    chunk.volume = MIX_MAX_VOLUME;
    // Placed and given its volume before it plays, so not even its first moment is heard from the middle.
    place(playing);
    Mix_Volume(channel, static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (Mix_PlayChannel(channel, &chunk, params.loop ? -1 : 0) < 0) {
        // The position would otherwise stay on the channel for whatever plays there next.
        Mix_SetPosition(channel, 0, 0);
        return;
    }
    playing_[source] = std::move(playing);
}

// Each start makes its own chunk, so comparing addresses tells this sound from a later one on the
// same channel, even of the same clip.
bool SdlAudioBackend::stillSounding(const Playing& playing) {
    return Mix_GetChunk(playing.channel) == playing.chunk.get();
}

void SdlAudioBackend::place(Playing& playing) {
    const MixerPosition now = mixerPosition(heardPlace(playing.params, listener_));
    if (now == playing.told) {
        return;
    }
    Mix_SetPosition(playing.channel, now.angle, now.distance);
    playing.told = now;
}

void SdlAudioBackend::setListener(const std::optional<engine::ListenerPose>& listener) {
    // Kept as well as applied, because sounds started later are placed from it.
    listener_ = listener;
    for (auto& [source, playing] : playing_) {
        if (stillSounding(playing)) {
            place(playing);
        }
    }
}

int SdlAudioBackend::channelOf(engine::SourceId source) const {
    auto found = playing_.find(source);
    return found != playing_.end() && stillSounding(found->second) ? found->second.channel : -1;
}

void SdlAudioBackend::stop(engine::SourceId source) {
    if (music_ && music_->stop(source)) {
        return;
    }
    auto found = playing_.find(source);
    if (found == playing_.end()) {
        return;
    }
    // The channel is halted only if it is still this source's, and before the erase frees the
    // chunk. The record goes either way.
    if (stillSounding(found->second)) {
        Mix_HaltChannel(found->second.channel);
    }
    playing_.erase(found);
}

void SdlAudioBackend::update(engine::SourceId source, const engine::SoundParams& params) {
    if (music_ && music_->update(source, params)) {
        return;
    }
    auto found = playing_.find(source);
    if (found == playing_.end() || !stillSounding(found->second)) {
        return;
    }
    Playing& playing = found->second;
    // Stored before placing, since the place is worked out from these parameters.
    playing.params = params;
    Mix_Volume(playing.channel, static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    place(playing);
}

void SdlAudioBackend::setPaused(bool paused) {
    gamePaused_ = paused;
    applyHolds();
}

void SdlAudioBackend::holdForBackground(bool held) {
    background_ = held;
    applyHolds();
}

void SdlAudioBackend::applyHolds() {
    // Either hold is enough to pause: a window coming back to the front stays silent while the
    // game itself is paused.
    if (gamePaused_ || background_) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace frontend
