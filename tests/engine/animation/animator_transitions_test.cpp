/*
 * Pins down how an Animator moves through its controller's states and how a controller is checked
 * before use. Most tests take a fresh controller from fighter(), change what they need, hand it to
 * a ModelScene's animator with setController, then set parameters and step whole frames. That
 * order matters, since accepting a controller puts the parameters back to their defaults. Expected
 * times and event frames follow from frames of 1/60 s and the clip lengths in fighter(), and
 * several tests reach into its lists by index, so changing either breaks them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "animation_test_scene.h"
#include "engine/log.h"

namespace {

using animation_test::clip;
using animation_test::Heard;
using animation_test::ModelScene;
using engine::AnimatorCondition;
using engine::AnimatorParameter;
using engine::AnimatorTransition;

// The controller every model of the game is made like: idle, walking on "Run",
// attacking while "Atk", a hit reaction on "Hit" and an active pose on "State" 1.
std::shared_ptr<engine::AnimatorController> fighter() {
    // Each call builds a new controller, so a test can alter its own freely. The entry state is
    // not set here, and the tests see the animator begin in idle, the first state listed.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "fighter";
    controller->parameters = {AnimatorParameter::boolean("Atk"), AnimatorParameter::boolean("Run"),
                              AnimatorParameter::integer("State"), AnimatorParameter::floating("Speed"),
                              AnimatorParameter::trigger("Hit")};
    // At 60 frames a second run lasts 36 frames, attack 48 and hit 15, and the attack's event at
    // 0.5 s falls on its 30th frame.
    controller->states = {{"idle", clip("idle", 1.0f, true)},
                          {"run", clip("run", 0.6f, true)},
                          {"attack", clip("attack", 0.8f, true, {{0.5f, "OnAttack"}})},
                          {"hit", clip("hit", 0.25f, false)},
                          {"active", clip("active", 1.0f, true)},
                          {"sprint", clip("sprint", 0.4f, true)}};
    // Tests address these by index: 0 is any state to attack, 1 any state to hit, 2 attack to idle
    // and 4 idle to run, so a new entry belongs at the end. The hit may go without conditions
    // because it has an exit time; a transition with neither is refused.
    controller->transitions = {
        {.from = engine::kAnyState, .to = "attack", .conditions = {AnimatorCondition::isTrue("Atk")}},
        {.from = engine::kAnyState, .to = "hit", .conditions = {AnimatorCondition::triggered("Hit")}},
        {.from = "attack", .to = "idle", .conditions = {AnimatorCondition::isFalse("Atk")}},
        {.from = "hit", .to = "idle", .conditions = {}, .hasExitTime = true},
        {.from = "idle", .to = "run", .conditions = {AnimatorCondition::isTrue("Run")}},
        {.from = "run", .to = "idle", .conditions = {AnimatorCondition::isFalse("Run")}},
        {.from = "run", .to = "sprint", .conditions = {AnimatorCondition::greater("Speed", 2.5)}},
        {.from = "idle", .to = "active", .conditions = {AnimatorCondition::equals("State", 1)}},
        {.from = "active", .to = "idle", .conditions = {AnimatorCondition::notEquals("State", 1)}},
    };
    return controller;
}

// One row of the table: before runs once, after the controller is set and ahead of the first
// frame, and the state is compared only when all the frames have passed.
struct TransitionCase {
    const char* name;
    std::function<void(engine::Animator&)> before;
    int frames;
    const char* expectedState;
};

TEST(AnimatorTransitions, ParametersMoveTheAnimatorBetweenStates) {
    using A = engine::Animator;
    // The last two rows bracket the end of the 0.25 s hit clip. The hit is entered in frame 1 and
    // stands at 1/60 s when that frame ends, so after 15 frames it is at 15/60 s and still hit; by
    // frame 17 the exit has been taken.
    const std::vector<TransitionCase> cases = {
        {"nothing set stays in the entry state", [](A&) {}, 5, "idle"},
        {"a bool that is true", [](A& a) { a.setBool("Run", true); }, 1, "run"},
        {"a bool set and cleared before the frame",
         [](A& a) {
             // Conditions are judged during a frame, not when a parameter is set, so a value that
             // comes and goes between frames leaves no trace.
             a.setBool("Run", true);
             a.setBool("Run", false);
         },
         1, "idle"},
        {"an int that equals", [](A& a) { a.setInteger("State", 1); }, 1, "active"},
        {"an int that does not", [](A& a) { a.setInteger("State", 2); }, 1, "idle"},
        {"a float that is greater, one transition per frame",
         [](A& a) {
             // Both conditions hold from the start, yet frame 1 only gets from idle to run; run to
             // sprint has to wait for frame 2.
             a.setBool("Run", true);
             a.setFloat("Speed", 3.0f);
         },
         1, "run"},
        {"and the next one in the next frame",
         [](A& a) {
             a.setBool("Run", true);
             a.setFloat("Speed", 3.0f);
         },
         2, "sprint"},
        {"a float at the threshold is not greater",
         [](A& a) {
             // 2.5 is exact in float and in double, so this tests the strict comparison and not
             // rounding.
             a.setBool("Run", true);
             a.setFloat("Speed", 2.5f);
         },
         2, "run"},
        {"a trigger", [](A& a) { a.setTrigger("Hit"); }, 1, "hit"},
        {"a trigger reset before the frame",
         [](A& a) {
             a.setTrigger("Hit");
             a.resetTrigger("Hit");
         },
         1, "idle"},
        {"any state comes before the state's own",
         [](A& a) {
             // Idle to run and any state to attack are both ready in this frame, and the one from
             // any state must win.
             a.setBool("Run", true);
             a.setBool("Atk", true);
         },
         1, "attack"},
        {"exit time waits for the end of the clip", [](A& a) { a.setTrigger("Hit"); }, 15, "hit"},
        {"and leaves after it", [](A& a) { a.setTrigger("Hit"); }, 17, "idle"},
    };
    for (const TransitionCase& given : cases) {
        SCOPED_TRACE(given.name);
        ModelScene scene;
        ASSERT_TRUE(scene.animator.setController(fighter()));
        given.before(scene.animator);
        scene.frames(given.frames);
        EXPECT_EQ(scene.animator.currentStateName(), given.expectedState);
    }
}

TEST(AnimatorTransitions, ATriggerIsConsumedByTheTransitionThatUsesItAndOnlyThen) {
    ModelScene scene;
    auto controller = fighter();
    // The hit now also needs Run to be false, which lets the trigger be set while its transition
    // is blocked.
    controller->transitions[1].conditions.push_back(AnimatorCondition::isFalse("Run"));
    ASSERT_TRUE(scene.animator.setController(controller));

    scene.animator.setBool("Run", true);
    scene.animator.setTrigger("Hit");
    scene.frames(3);
    EXPECT_EQ(scene.animator.currentStateName(), "run");
    EXPECT_TRUE(scene.animator.isTriggerSet("Hit")) << "kept while its transition cannot be taken";

    scene.animator.setBool("Run", false);
    // Run to idle has become ready together with any state to hit, and the hit is taken first.
    scene.frames(1);
    EXPECT_EQ(scene.animator.currentStateName(), "hit");
    EXPECT_FALSE(scene.animator.isTriggerSet("Hit"));
    // Twice the 15 frames of the hit clip. A trigger that was still set would send the fighter
    // from idle into a second hit.
    scene.frames(30);
    EXPECT_EQ(scene.animator.currentStateName(), "idle") << "one trigger, one hit";
}

TEST(AnimatorTransitions, AnyStateRestartsItsTargetOnlyWhenAllowedTo) {
    for (bool canTransitionToSelf : {false, true}) {
        SCOPED_TRACE(canTransitionToSelf);
        ModelScene scene;
        auto controller = fighter();
        controller->transitions[1].canTransitionToSelf = canTransitionToSelf;
        ASSERT_TRUE(scene.animator.setController(controller));
        scene.animator.setTrigger("Hit");
        // Six frames leave the hit at 6/60 s, short of its 0.25 s, so the second trigger finds it
        // still running.
        scene.frames(6);
        scene.animator.setTrigger("Hit");
        scene.frames(1);
        EXPECT_EQ(scene.animator.currentStateName(), "hit");
        // A restarted clip is back at its first frame, 1/60 s; one left alone goes on from 6/60 to
        // 7/60 s.
        EXPECT_NEAR(scene.animator.currentStateTime(), (canTransitionToSelf ? 1.0f : 7.0f) / 60.0f, 1e-4f);
    }
}

TEST(AnimatorTransitions, ExitTimeOnALoopingClipWaitsForTheEndOfTheLoop) {
    ModelScene scene;
    auto controller = fighter();
    controller->transitions[2].hasExitTime = true;  // attack -> idle once Atk is false, at a loop's end
    ASSERT_TRUE(scene.animator.setController(controller));
    scene.animator.setBool("Atk", true);
    scene.frames(10);
    // Only 10 of the 48 frames have passed, so without the exit time the attack would end in the
    // next frame.
    scene.animator.setBool("Atk", false);
    scene.frames(38);  // the loop ends in the attack's 48th frame
    EXPECT_EQ(scene.animator.currentStateName(), "attack");
    scene.frames(1);
    EXPECT_EQ(scene.animator.currentStateName(), "idle");
}

// The game's attack: the attack clip loops while "Atk" is true, and its event throws.
TEST(AnimatorTransitions, WhileAtkIsTrueTheAttackEventFiresOncePerClipLength) {
    ModelScene scene;
    scene.listenFor({"OnAttack"});
    ASSERT_TRUE(scene.animator.setController(fighter()));
    scene.frames(10);
    // Atk stays true, so any state to attack stays ready as well. By default it must not enter
    // attack again from attack: a clip restarted every frame would never reach its event at 0.5 s.
    scene.animator.setBool("Atk", true);
    scene.frames(130);  // attack starts in frame 11; 0.5 s in is its 30th frame, then every 48 frames
    EXPECT_EQ(scene.animator.currentStateName(), "attack");
    // Frame 40 is the attack's 30th, and adding 48 twice gives 88 and 136. The next event would
    // come in frame 184, past the 140 frames run so far.
    EXPECT_EQ(scene.heard, (std::vector<Heard>{{"OnAttack", 40}, {"OnAttack", 88}, {"OnAttack", 136}}));

    scene.animator.setBool("Atk", false);
    scene.frames(200);
    EXPECT_EQ(scene.animator.currentStateName(), "idle");
    EXPECT_EQ(scene.heard.size(), 3u) << "no throws once Atk is false";

    scene.animator.setBool("Atk", true);
    // 340 frames have passed, so the attack is entered in frame 341 and its 30th frame is 370.
    scene.frames(30);
    EXPECT_EQ(scene.heard.back(), (Heard{"OnAttack", 370})) << "a new attack starts its clip from the start";
}

TEST(AnimatorParameters, UnknownNamesAreWarnedAboutOncePerNameAndChangeNothing) {
    engine::LogCapture log;
    ModelScene scene;
    ASSERT_TRUE(scene.animator.setController(fighter()));
    // The misspelling is intended: two sets and one get of the same unknown name must add up to a
    // single warning.
    scene.animator.setBool("Atack", true);
    scene.animator.setBool("Atack", true);
    EXPECT_FALSE(scene.animator.getBool("Atack"));
    scene.animator.setTrigger("State");  // an int, not a trigger
    EXPECT_EQ(scene.animator.getInteger("State"), 0);
    scene.frames(2);
    EXPECT_EQ(scene.animator.currentStateName(), "idle");
    EXPECT_EQ(log.count(spdlog::level::warn, "Animator on 'model' has no bool parameter 'Atack'"), 1);
    EXPECT_EQ(log.count(spdlog::level::warn, "Animator on 'model' has no trigger parameter 'State'"), 1);
}

TEST(AnimatorParameters, ReadBackWhatWasSetAndStartAtTheirDefaults) {
    ModelScene scene;
    auto controller = fighter();
    // 7 differs from the 0 that State has without a given default, so the check cannot pass by
    // accident.
    controller->parameters[2] = AnimatorParameter::integer("State", 7);
    ASSERT_TRUE(scene.animator.setController(controller));
    EXPECT_EQ(scene.animator.getInteger("State"), 7);
    scene.animator.setInteger("State", -3);
    scene.animator.setFloat("Speed", 1.25f);
    scene.animator.setBool("Atk", true);
    EXPECT_EQ(scene.animator.getInteger("State"), -3);
    EXPECT_EQ(scene.animator.getFloat("Speed"), 1.25f);
    EXPECT_TRUE(scene.animator.getBool("Atk"));

    // The same controller is set again, which shows that the values belong to the animator and are
    // dropped even when the controller does not change.
    ASSERT_TRUE(scene.animator.setController(controller));
    EXPECT_EQ(scene.animator.getInteger("State"), 7) << "a new controller starts from its defaults";
    EXPECT_FALSE(scene.animator.getBool("Atk"));
}

TEST(AnimatorController, IsCheckedOnceForAllItsAnimatorsAndACopyIsCheckedAnew) {
    auto good = fighter();
    std::string problem;
    const auto graph = engine::compiledGraphOf(*good, problem);
    ASSERT_NE(graph, nullptr);
    // The same pointer, not just an equal graph: the result of the first check is kept and handed
    // out again.
    EXPECT_EQ(engine::compiledGraphOf(*good, problem), graph);

    ModelScene scene;
    // The original has been checked by now, so a copy that took its finished graph along would
    // ignore the new entry state and start in idle.
    auto copy = std::make_shared<engine::AnimatorController>(*good);
    copy->entryState = "run";
    ASSERT_TRUE(scene.animator.setController(copy));
    EXPECT_EQ(scene.animator.currentStateName(), "run");

    *copy = *good;
    // The copy was last checked with run as its entry state; unless the assignment drops that
    // result, the animator would start in run.
    ASSERT_TRUE(scene.animator.setController(copy));
    EXPECT_EQ(scene.animator.currentStateName(), "idle") << "assigned over, it is checked anew";
}

TEST(AnimatorController, AFaultyControllerIsRefusedAndTheOldOneKept) {
    using Controller = engine::AnimatorController;
    // Each entry breaks one thing in a fresh fighter and gives the wording expected in the log.
    // Some faults cause others: with the states cleared, or run renamed to idle, transitions also
    // name states that are gone, but the cause is what must be reported.
    const std::vector<std::pair<std::function<void(Controller&)>, std::string>> faults = {
        {[](Controller& c) { c.states.clear(); }, "it has no states"},
        {[](Controller& c) { c.states[1].clip = nullptr; }, "state 'run' has no clip"},
        {[](Controller& c) { c.states[1].name = "idle"; }, "state 'idle' appears twice"},
        {[](Controller& c) { c.states[1].speed = -1.0f; }, "state 'run' has a speed of -1"},
        {[](Controller& c) { c.states[1].clip = clip("zero", 0.0f, true); },
         "clip 'zero' of state 'run' has a length of 0 s"},
        {[](Controller& c) {
             c.states[1].clip = clip("late", 1.0f, true, {{1.5f, "OnAttack"}});
         },
         "event 'OnAttack' of clip 'late' is at 1.5 s, outside the clip"},
        {[](Controller& c) { c.parameters.push_back(AnimatorParameter::trigger("Atk")); },
         "parameter 'Atk' appears twice"},
        {[](Controller& c) { c.entryState = "sleep"; }, "the entry state 'sleep' does not exist"},
        {[](Controller& c) { c.transitions[4].to = "fly"; },
         "the transition from 'idle' to 'fly' leads to an unknown state"},
        {[](Controller& c) { c.transitions[4].conditions = {AnimatorCondition::isTrue("Jump")}; },
         "the transition from 'idle' to 'run': a condition names the unknown parameter 'Jump'"},
        {[](Controller& c) { c.transitions[1].conditions = {AnimatorCondition::isFalse("Hit")}; },
         "the transition from 'any state' to 'hit': a condition does not fit the type of parameter 'Hit'"},
        {[](Controller& c) { c.transitions[0].hasExitTime = true; },
         "the transition from 'any state' to 'attack' has an exit time, which a transition from any state "
         "cannot have"},
        {[](Controller& c) { c.transitions[4].conditions.clear(); },
         "the transition from 'idle' to 'run' has neither a condition nor an exit time"},
    };
    for (const auto& [fault, problem] : faults) {
        SCOPED_TRACE(problem);
        engine::LogCapture log;
        ModelScene scene;
        // A good controller and a changed parameter come first, so that there is something a
        // refusal could disturb.
        auto good = fighter();
        ASSERT_TRUE(scene.animator.setController(good));
        scene.animator.setBool("Run", true);
        auto bad = fighter();
        bad->name = "bad";
        fault(*bad);
        EXPECT_FALSE(scene.animator.setController(bad));
        EXPECT_TRUE(
            log.contains(spdlog::level::err, "Animator on 'model' refused controller 'bad': " + problem));
        EXPECT_EQ(scene.animator.controller(), good);
        // An accepted controller would have reset Run to false, so this shows that a refusal
        // leaves the values alone too.
        EXPECT_TRUE(scene.animator.getBool("Run"));
    }
}

}  // namespace
