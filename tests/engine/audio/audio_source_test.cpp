/*
 * Checks a single AudioSource from play() to the end of its sound, comparing what the source says
 * about itself with what the recording backend was told. Calls on a source change its own state at
 * once, while the backend hears of a new sound at the end of the next frame. A sound therefore
 * stands at 0 s after its first frame, and its time runs one frame behind the frames stepped since
 * play(). That is why many counts here are written as 1 + n.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_test_scene.h"

namespace {

using audio_test::AudioScene;
constexpr double kFrame = 1.0 / 60.0;

TEST(AudioSource, PlaysFromWhenItIsFirstHeardUntilTheClipsEnd) {
    AudioScene audio;
    auto& source = audio.source("hit", 0.5);
    source.play();

    audio.frames(1);  // handed to the backend at the end of this frame, at the clip's start
    ASSERT_NE(audio.backend->sounding(source.id()), nullptr);
    EXPECT_DOUBLE_EQ(audio.backend->plays().back().offsetSeconds, 0.0);
    EXPECT_DOUBLE_EQ(source.time(), 0.0);

    // 30 frames have now been stepped, of which 29 moved the sound on.
    audio.frames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29 * kFrame, 1e-9);

    audio.frames(1);  // 30 frames of 1/60 s after it was first heard
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.backend->sounding(source.id()), nullptr);
    EXPECT_EQ(audio.backend->plays().size(), 1u);
}

TEST(AudioSource, LoopingClipWrapsAndGoesOn) {
    AudioScene audio;
    auto& source = audio.source("music", 0.5, true);
    source.play();
    // 39 frames past the first make 0.65 s, which wraps in the 0.5 s clip to 0.15 s, or 9 frames.
    audio.frames(1 + 39);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 9 * kFrame, 1e-9);
    // The loop flag goes to the backend with the one play, so a wrap must not appear as a second
    // one.
    EXPECT_EQ(audio.backend->plays().size(), 1u);
    EXPECT_TRUE(audio.backend->sounding(source.id())->params.loop);
}

TEST(AudioSource, RunsOnRealTimeWhenTheGameIsFrozen) {
    AudioScene audio;
    auto& source = audio.source("music", 10.0);
    // A time scale of 0 stops game time, yet 30 frames must still move the sound on by 0.5 s.
    audio.runtime.clock().setTimeScale(0.0f);
    source.play();
    audio.frames(1 + 30);
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
}

TEST(AudioSource, VolumeAndSpatialBlendStayWithinZeroToOne) {
    struct Case {
        float asked;
        float kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values out of range are clamped, but NaN has no nearest bound and is ignored, so the 0.3 set
    // beforehand stays.
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.3f, 0.3f}, Case{1.7f, 1.0f}, Case{nan, 0.3f}}) {
        AudioScene audio;
        auto& source = audio.source("s", 1.0);
        source.setVolume(0.3f);
        source.setSpatialBlend(0.3f);
        source.setVolume(c.asked);
        source.setSpatialBlend(c.asked);
        EXPECT_FLOAT_EQ(source.volume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(source.spatialBlend(), c.kept) << c.asked;
    }
}

TEST(AudioSource, RestartOrANewClipCutsOffTheEarlierSound) {
    AudioScene audio;
    auto& source = audio.source("hit", 1.0);
    source.play();
    audio.frames(10);
    source.play();
    audio.frames(1);
    ASSERT_EQ(audio.backend->plays().size(), 2u);
    EXPECT_EQ(audio.backend->plays()[1].source, source.id());
    // Two plays but one sound: the second start replaces the first under the same source id.
    EXPECT_EQ(audio.backend->soundingCount(), 1u);
    EXPECT_DOUBLE_EQ(source.time(), 0.0);

    source.setClip(engine::AudioClip::silent("other", 1.0));
    // The source stops as soon as its clip is replaced; the backend follows in the next frame.
    EXPECT_FALSE(source.isPlaying());
    audio.frames(1);
    EXPECT_EQ(audio.backend->soundingCount(), 0u);
}

TEST(AudioSource, NothingPlaysWithoutAClipOrWhileInactive) {
    AudioScene audio;
    auto& empty = audio.runtime.scene().createObject("empty").addComponent<engine::AudioSource>();
    auto& hidden = audio.source("hidden", 1.0);
    hidden.gameObject().hide();
    empty.play();
    hidden.play();
    audio.frames(1);
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_FALSE(hidden.isPlaying());
    EXPECT_TRUE(audio.backend->plays().empty());
}

TEST(AudioSource, HidingOrRemovingASourceSilencesItAtOnce) {
    AudioScene audio;
    auto& hidden = audio.source("hidden", 5.0);
    auto& removed = audio.source("removed", 5.0);
    hidden.play();
    removed.play();
    audio.frames(1);
    // The id is copied now because the component is gone after the next frame, and its reference
    // must not be used then.
    const engine::SourceId removedId = removed.id();

    hidden.gameObject().hide();
    removed.gameObject().destroy();
    audio.frames(1);
    EXPECT_FALSE(hidden.isPlaying());
    EXPECT_EQ(audio.backend->sounding(hidden.id()), nullptr);
    EXPECT_EQ(audio.backend->sounding(removedId), nullptr);
}

TEST(AudioSource, LeavingTheSceneSilencesItsSources) {
    AudioScene audio;
    audio.runtime.registerScene("battle", [](engine::Scene& scene) {
        auto& music = scene.createObject("music").addComponent<engine::AudioSource>();
        music.setClip(engine::AudioClip::silent("bgm", 60.0));
        music.setPlayOnAwake(true);
    });
    audio.runtime.registerScene("quiet", [](engine::Scene&) {});
    audio.runtime.loadScene("battle");
    audio.frames(1);
    ASSERT_EQ(audio.backend->soundingCount(), 1u);
    EXPECT_EQ(audio.backend->plays().back().clip, "bgm");

    audio.runtime.loadScene("quiet");
    // No frame is stepped in between: a load asked for outside a frame swaps the scene at once,
    // and its sounds must end with it.
    EXPECT_EQ(audio.backend->soundingCount(), 0u);
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeItBecomesActive) {
    AudioScene audio;
    auto& object = audio.runtime.scene().createObject("jingle");
    // Hidden before the source is added, so that the first show() is what makes it active.
    object.hide();
    auto& source = object.addComponent<engine::AudioSource>();
    source.setClip(engine::AudioClip::silent("jingle", 5.0));
    source.setPlayOnAwake(true);
    audio.frames(1);
    EXPECT_FALSE(source.isPlaying());

    object.show();
    EXPECT_TRUE(source.isPlaying());
    audio.frames(10);
    // Hiding and showing without a frame between still counts as becoming active again, so the
    // jingle starts over as a second play.
    object.hide();
    object.show();
    audio.frames(1);
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    EXPECT_EQ(audio.backend->plays().size(), 2u);
}

}  // namespace
