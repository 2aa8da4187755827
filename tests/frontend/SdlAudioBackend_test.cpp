// A post-mix hook hears what the mixer would send to the speakers.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "DummyMixer.h"
#include "engine/math.h"
#include "frontend/mixer_position.h"

namespace {

using engine::ListenerPose;
using engine::SoundParams;

// What the speakers got since the hook was set: the sum of each side's loudness, and how many frames.
struct Speakers {
    // Atomic because the hook adds to them on SDL's audio thread while the test reads them on its
    // own.
    std::atomic<std::int64_t> left{0};
    std::atomic<std::int64_t> right{0};
    std::atomic<std::int64_t> frames{0};

    // Static, to fit the mixer's C callback; self is the Speakers object given with the hook. The
    // stream is read as interleaved signed 16-bit stereo and length is in bytes, so 4096 bytes are
    // 1024 frames.
    static void hear(void* self, Uint8* stream, int length) {
        auto& speakers = *static_cast<Speakers*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        std::int64_t left = 0;
        std::int64_t right = 0;
        const int frames = length / static_cast<int>(2 * sizeof(Sint16));
        for (int frame = 0; frame < frames; ++frame) {
            // Absolute values, since the tone swings evenly between plus and minus and a plain sum
            // would cancel out.
            left += std::abs(samples[2 * frame]);
            right += std::abs(samples[2 * frame + 1]);
        }
        speakers.left += left;
        speakers.right += right;
        // Added last, so whoever sees the new frame count also finds these frames' loudness in the
        // sums.
        speakers.frames += frames;
    }
};

// Average absolute sample value of each side, on the scale of 16-bit samples.
struct Heard {
    double left = 0.0;
    double right = 0.0;
};

struct MixerTest : ::testing::Test {
    MixerTest() : backend(mixer.backend) {
        if (backend) {
            Mix_SetPostMix(&Speakers::hear, &speakers);
        }
    }
    // The hook must go before the members do: speakers is destroyed before the mixer, and a hook
    // still set would write into a dead object from the audio thread.
    ~MixerTest() override {
        if (backend) {
            Mix_SetPostMix(nullptr, nullptr);
        }
    }

    void SetUp() override { ASSERT_TRUE(backend) << "the dummy driver opens: " << SDL_GetError(); }

    // Gives up after ten seconds without failing, so a stalled driver cannot hang the run; the
    // caller's check that something was heard has to catch it.
    void waitForFrames(std::int64_t frames) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (speakers.frames < frames && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The average loudness of each side over a few buffers mixed after the last change.
    Heard listen() const {
        // The buffer being mixed while the change was made may still be the old one.
        waitForFrames(speakers.frames + 2048);
        // The sums run from the moment the hook was set, so the loudness of a stretch is the
        // difference between two readings.
        const std::int64_t left = speakers.left;
        const std::int64_t right = speakers.right;
        const std::int64_t frames = speakers.frames;
        waitForFrames(frames + 4096);
        const double heard = static_cast<double>(speakers.frames - frames);
        return {static_cast<double>(speakers.left - left) / heard,
                static_cast<double>(speakers.right - right) / heard};
    }

    // Must stay ahead of backend, which is a reference into it and is bound in the constructor's
    // first step.
    DummyMixer mixer;
    std::unique_ptr<frontend::SdlAudioBackend>& backend;
    Speakers speakers;
};

// Looped, because the tone lasts a second and a case may listen more than once.
SoundParams At(glm::vec3 position, float blend) {
    SoundParams params;
    params.position = position;
    params.spatialBlend = blend;
    params.loop = true;
    return params;
}

// The cases take this default as standing at the origin and facing +Z, with -X on its left.
const ListenerPose kFacingAhead{};
// At the origin, turned round to face -Z: its right is the world's left.
const ListenerPose kTurnedRound{glm::vec3(0.0f), engine::yawRotation(180.0f)};

enum class Louder { Neither, Left, Right };

TEST_F(MixerTest, APlacedSourceIsLouderOnItsSideAndFollowsTheSourceAndTheListener) {
    const glm::vec3 left{-5.0f, 0.0f, 0.0f};
    const glm::vec3 ahead{0.0f, 0.0f, 5.0f};
    struct Case {
        const char* name;
        SoundParams started;
        std::optional<ListenerPose> listener;
        // An empty value means the source stays as it was started.
        std::optional<SoundParams> moved;         // while it plays
        std::optional<ListenerPose> listenerNow;  // while it plays
        Louder louder;
    };
    const std::vector<Case> cases = {
        {"flat, on the left", At(left, 0.0f), kFacingAhead, {}, {}, Louder::Neither},
        {"half placed, on the left", At(left, 0.5f), kFacingAhead, {}, {}, Louder::Left},
        {"half placed, on the right", At(-left, 0.5f), kFacingAhead, {}, {}, Louder::Right},
        {"half placed, straight ahead", At(ahead, 0.5f), kFacingAhead, {}, {}, Louder::Neither},
        {"half placed, with no listener", At(left, 0.5f), std::nullopt, {}, {}, Louder::Neither},
        {"moved from ahead to the left", At(ahead, 0.5f), kFacingAhead, At(left, 0.5f), {}, Louder::Left},
        {"on the left, made flat", At(left, 0.5f), kFacingAhead, At(left, 0.0f), {}, Louder::Neither},
        {"on the left of a listener that turns round",
         At(left, 0.5f),
         kFacingAhead,
         {},
         kTurnedRound,
         Louder::Right},
    };
    const auto clip = DummyMixer::tone();
    engine::SourceId source = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, so the source is placed for this case's listener and not the one
        // left by the case before, which may be turned round.
        backend->setListener(c.listener);
        backend->start(++source, clip, c.started, 0.0);
        ASSERT_GE(backend->channelOf(source), 0);
        if (c.moved) {
            // Lets the starting place be mixed first, so the change below really reaches a sound
            // that is already playing.
            listen();
            backend->update(source, *c.moved);
        }
        if (c.listenerNow) {
            listen();
            backend->setListener(c.listenerNow);
        }
        const Heard heard = listen();
        // Stopped before the checks, so that no tone plays on into the next case and adds to its
        // loudness.
        backend->stop(source);
        // Silence is equally loud on both sides and would pass as Neither, so the tone must be
        // there first.
        ASSERT_GT(heard.left + heard.right, 100.0) << "the tone was heard";
        switch (c.louder) {
            case Louder::Neither:
                // Equal sides may differ by one percent, while a side counts as louder from a
                // fifth more, which keeps the outcomes well apart.
                EXPECT_NEAR(heard.left, heard.right, heard.right * 0.01);
                break;
            case Louder::Left:
                EXPECT_GT(heard.left, heard.right * 1.2);
                break;
            case Louder::Right:
                EXPECT_GT(heard.right, heard.left * 1.2);
                break;
        }
    }
}

TEST_F(MixerTest, EveryChannelHoldsWhileTheWindowIsMinimisedOrTheGameIsPausedEachAlone) {
    struct Case {
        const char* name;
        bool gamePaused;
        bool minimised;
        // Expected whenever at least one of the two holds is on.
        bool held;
    };
    const std::vector<Case> cases = {
        // In order: each row changes the holds of the row before.
        {"playing", false, false, false},
        {"minimised", false, true, true},
        {"paused", true, false, true},
        {"paused and minimised", true, true, true},
        {"restored while paused", true, false, true},
        {"resumed while minimised", false, true, true},
        {"playing again", false, false, false},
    };
    const auto clip = DummyMixer::tone();
    SoundParams looping;
    looping.loop = true;
    // Several sources, so a hold that reached just one channel would be noticed.
    const std::vector<engine::SourceId> sources = {1, 2, 3};
    for (engine::SourceId source : sources) {
        backend->start(source, clip, looping, 0.0);
    }
    for (const Case& c : cases) {
        // Both calls are made for each row, also where a value stays the same. In "restored while
        // paused" the background hold is lifted while the pause is set again, and in "resumed
        // while minimised" it is the other way round; neither may free the channels alone.
        backend->setPaused(c.gamePaused);
        backend->holdForBackground(c.minimised);
        for (engine::SourceId source : sources) {
            const int channel = backend->channelOf(source);
            ASSERT_GE(channel, 0) << c.name << ": source " << source;
            EXPECT_EQ(Mix_Paused(channel) != 0, c.held) << c.name << ": source " << source;
        }
    }
}

// Plain arithmetic, so it needs no open mixer. Angles are in degrees clockwise from straight
// ahead, as SDL_mixer counts them, so 45 degrees to the left is 315; distance runs from 0 for full
// volume to 255.
TEST(MixerPosition, TheBlendMixesTheFlatSoundWithThePlacedOne) {
    struct Case {
        const char* name;
        SoundParams params;
        std::optional<ListenerPose> listener;
        frontend::MixerPosition position;
    };
    // Facing -Z from x = 10, this listener has the world's -X on its right, so a source at x = 5
    // is 5 m to the right.
    const ListenerPose aside{glm::vec3(10.0f, 0.0f, 0.0f), engine::yawRotation(180.0f)};
    // Blend 0.5 at 5 m: half the sound from the middle at full volume, half from the side at a fifth,
    // so a pan of 0.5 (45 degrees) and a gain of 0.6, 102 of 255 away.
    const std::vector<Case> cases = {
        {"flat", At({-5, 0, 0}, 0.0f), kFacingAhead, {0, 0}},
        {"no listener", At({-5, 0, 0}, 1.0f), std::nullopt, {0, 0}},
        {"half placed, 5 m left", At({-5, 0, 0}, 0.5f), kFacingAhead, {315, 102}},
        {"half placed, 5 m right of a listener turned round", At({5, 0, 0}, 0.5f), aside, {45, 102}},
        {"wholly placed, 3 m right", At({3, 0, 0}, 1.0f), kFacingAhead, {90, 170}},
        {"half placed, 4 m behind: the middle", At({0, 0, -4}, 0.5f), kFacingAhead, {0, 96}},
        {"half placed, within a metre ahead", At({0, 0, 0.5f}, 0.5f), kFacingAhead, {0, 0}},
        {"at the listener itself", At({0, 0, 0}, 1.0f), kFacingAhead, {0, 0}},
    };
    for (const Case& c : cases) {
        // Wholly placed at 3 m the gain is a third, and two thirds of 255 is 170. At 4 m behind,
        // half placed, it is 0.5 + 0.5 / 4 = 0.625, so 0.375 of 255 rounds to 96; with no sideways
        // part the angle is 0, not 180.
        const frontend::MixerPosition got =
            frontend::mixerPosition(frontend::heardPlace(c.params, c.listener));
        EXPECT_EQ(got.angle, c.position.angle) << c.name;
        EXPECT_EQ(got.distance, c.position.distance) << c.name;
    }
}

}  // namespace
