/*
 * Checks the playback rules of particle effects: starting, stopping, looping, waking, reaching the
 * effects below and refusing bad settings. EffectScene owns the runtime and builds quiet effects,
 * so in most tests nothing plays until the test calls play. Time passes only through frames(),
 * which makes an expected time simply the number of frames divided by 60. The tests of waking
 * create their effects themselves, because they need the default setting.
 */
#include "engine/particles/particle_effect.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh runtime for a test, with helpers that create effects and advance time at 60 frames a
// second.
struct EffectScene {
    engine::Runtime runtime;

    // As scene data builds it: the fields are set before the effect wakes.
    engine::ParticleEffect& effect(const std::string& name, engine::Transform* parent = nullptr) {
        runtime.scene().beginConstruction();
        auto& effect = runtime.scene().createObject(name, parent).addComponent<engine::ParticleEffect>();
        effect.setPlayOnAwake(false);
        runtime.scene().endConstruction();
        return effect;
    }
    // Converts frames to seconds for run: 30 frames become 0.5 s.
    void frames(int count) { runtime.run(count / 60.0, 60); }
};

TEST(ParticleEffect, PlayOnAPlayingEffectLeavesItUndisturbed) {
    EffectScene fx;
    auto& potion = fx.effect("potion");
    potion.play();
    fx.frames(30);
    for (int frame = 0; frame < 30; ++frame) {  // as a hero asks every frame
        potion.play();
        fx.frames(1);
    }
    EXPECT_TRUE(potion.isPlaying());
    // 30 frames and then 30 single ones make 1 s. Were each play() to restart the effect, the time
    // would be about one frame.
    EXPECT_NEAR(potion.time(), 60 * kFrame, 1e-4);
}

TEST(ParticleEffect, StopEndsEmittingAndTheParticlesFadeOrAreCleared) {
    EffectScene fx;
    auto& effect = fx.effect("spark");
    // Half a second is 30 frames, so the 31 frames run after the stop outlast even a particle
    // emitted just before it.
    effect.setStartLifetime(0.5f);
    effect.play();
    fx.frames(10);
    effect.stop();
    // Stopping twice must not clear the particles already in flight, which the isAlive check below
    // confirms.
    effect.stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.isAlive());
    fx.frames(31);
    EXPECT_FALSE(effect.isAlive());

    effect.play();
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
    effect.stop();
    // Unlike stop alone, clear removes the particles at once, with no frame in between.
    effect.clear();
    EXPECT_FALSE(effect.isAlive());
}

TEST(ParticleEffect, EndsAfterItsDurationUnlessLooping) {
    struct Case {
        bool looping;
        bool playingAfter;
        float timeAfter;
    };
    // 59 frames are just short of the 1 s duration, and 16 more make 75 frames, or 1.25 s. The
    // single run stays at 1.0, while the looping one wraps round to 0.25.
    for (const Case& c : {Case{false, false, 1.0f}, Case{true, true, 0.25f}}) {
        EffectScene fx;
        auto& effect = fx.effect("burst");
        effect.setDuration(1.0f);
        effect.setLooping(c.looping);
        effect.play();
        fx.frames(59);
        EXPECT_TRUE(effect.isPlaying()) << c.looping;
        fx.frames(16);
        EXPECT_EQ(effect.isPlaying(), c.playingAfter) << c.looping;
        EXPECT_NEAR(effect.time(), c.timeAfter, 1e-4) << c.looping;
    }
}

TEST(ParticleEffect, FollowsGameTime) {
    EffectScene fx;
    auto& effect = fx.effect("slow");
    // At half speed, 60 frames of 1/60 s advance the effect by 0.5 s.
    fx.runtime.clock().setTimeScale(0.5f);
    effect.play();
    fx.frames(60);
    EXPECT_NEAR(effect.time(), 0.5f, 1e-4);
}

TEST(ParticleEffect, PlayOnAwakeStartsItEachTimeItsObjectBecomesActive) {
    EffectScene fx;
    auto& object = fx.runtime.scene().createObject("impact");
    // Hidden before the effect is added, so play on awake, left at its default here, has nothing
    // to act on until show().
    object.hide();
    auto& effect = object.addComponent<engine::ParticleEffect>();
    EXPECT_FALSE(effect.isPlaying());

    object.show();
    EXPECT_TRUE(effect.isPlaying());
    fx.frames(10);
    // Hiding both stops the effect and drops its particles, unlike stop(), which lets them fade.
    object.hide();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(effect.isAlive());
    object.show();
    // Showing the object again starts from zero instead of resuming after the ten frames played
    // earlier.
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
}

TEST(ParticleEffect, PlayOnAwakeOfACopyLeavesQuietEffectsBelowAlone) {
    EffectScene fx;
    // The builder fills the root it is given. The child's setting is changed after addComponent,
    // so waking has to wait until the builder has finished.
    engine::ObjectTemplate impact{"impact", [](engine::GameObject& root) {
                                      root.addComponent<engine::ParticleEffect>();
                                      auto& child = root.scene().createObject("smoke", &root.transform());
                                      child.addComponent<engine::ParticleEffect>().setPlayOnAwake(false);
                                  }};
    auto& copy = fx.runtime.scene().instantiate(impact, glm::vec3(0.0f));
    EXPECT_TRUE(copy.getComponent<engine::ParticleEffect>()->isPlaying());
    // A plain play() reaches the effects below, so the root starting on awake must not pass its
    // start on in that way.
    EXPECT_FALSE(copy.transform().child(0)->gameObject().getComponent<engine::ParticleEffect>()->isPlaying());
}

TEST(ParticleEffect, PlayAndStopReachTheEffectsBelowUnlessAskedNotTo) {
    EffectScene fx;
    auto& root = fx.effect("root");
    auto& child = fx.effect("child", &root.transform());
    auto& grandchild = fx.effect("grandchild", &child.transform());
    auto& hidden = fx.effect("hidden", &root.transform());
    hidden.gameObject().hide();

    root.play(false);
    EXPECT_FALSE(child.isPlaying());
    // The root is already playing from the call above, yet play() must still be handed down to its
    // children.
    root.play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(grandchild.isPlaying());
    // An effect on an inactive object is passed over even when its parent is told to play.
    EXPECT_FALSE(hidden.isPlaying());

    root.stop();
    EXPECT_FALSE(grandchild.isPlaying());
}

TEST(ParticleEffect, ParticleScaleFollowsTheScalingMode) {
    struct Case {
        engine::ParticleScalingMode mode;
        glm::vec3 scale;
    };
    EffectScene fx;
    auto& parent = fx.runtime.scene().createObject("parent");
    parent.transform().setLocalScale(glm::vec3(2.0f));
    auto& effect = fx.effect("effect", &parent.transform());
    effect.transform().setLocalScale(glm::vec3(3.0f));
    // The parent's scale is 2 and the effect's own is 3: Hierarchy multiplies them to 6, Local
    // takes the 3, and Shape leaves particles at 1.
    for (const Case& c : {Case{engine::ParticleScalingMode::Hierarchy, glm::vec3(6.0f)},
                          Case{engine::ParticleScalingMode::Local, glm::vec3(3.0f)},
                          Case{engine::ParticleScalingMode::Shape, glm::vec3(1.0f)}}) {
        effect.setScalingMode(c.mode);
        EXPECT_EQ(effect.particleScale(), c.scale) << static_cast<int>(c.mode);
    }
}

TEST(ParticleEffect, RefusesDurationsThatCannotPlay) {
    EffectScene fx;
    auto& effect = fx.effect("effect");
    effect.setDuration(2.0f);
    // NaN compares false with everything, so a test for values of zero or less would not be enough
    // to refuse it.
    for (float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        effect.setDuration(bad);
        effect.setStartLifetime(bad);
    }
    EXPECT_FLOAT_EQ(effect.duration(), 2.0f);
    // The lifetime was never set to a good value here, so 5 is the default surviving each refusal.
    EXPECT_FLOAT_EQ(effect.startLifetime(), 5.0f);
}

}  // namespace
