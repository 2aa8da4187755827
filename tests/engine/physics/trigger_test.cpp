/*
 * Runs trigger volumes against box scenery and checks which bodies are reported, how often and to
 * whom. TriggerScene puts a trigger sphere and a ContactLog on one camera object; scenery() adds
 * the boxes, run() advances physics, and the log's name lists are then compared with the expected
 * reports. Physics moves in steps of 0.02 s whatever the frame rate, so the expected counts come
 * from elapsed time: 0.1 s gives five stays for each overlapping body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/runtime.h"

namespace {

// Records the name of the other object for each report. Stays repeat with every step of an
// overlap, while enters and exits mark its two ends.
struct ContactLog : engine::Component, engine::TriggerListener {
    std::vector<std::string> stays;
    std::vector<std::string> enters;
    std::vector<std::string> exits;
    void onTriggerStay(engine::GameObject& other) override { stays.push_back(other.name()); }
    void onTriggerEnter(engine::GameObject& other) override { enters.push_back(other.name()); }
    void onTriggerExit(engine::GameObject& other) override { exits.push_back(other.name()); }
};

// A camera-like trigger sphere at the origin and scenery placed around it.
struct TriggerScene {
    // The members are initialised in declaration order, and each uses one above it, so the runtime
    // must stay first and the camera before its components.
    engine::Runtime runtime;
    engine::GameObject& camera = runtime.scene().createObject("camera");
    engine::Body& volume = camera.addComponent<engine::Body>();
    ContactLog& log = camera.addComponent<ContactLog>();

    TriggerScene() {
        volume.setSphere(0.5f);
        volume.setTrigger(true);
    }

    // The default box has sides of 1, so it reaches 0.5 from its position along each axis.
    engine::Body& scenery(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        auto& object = runtime.scene().createObject(name);
        object.transform().setPosition(position);
        auto& body = object.addComponent<engine::Body>();
        body.setBox(size);
        return body;
    }
};

TEST(TriggerVolume, ReportsEachOverlappingBodyOncePerPhysicsStep) {
    TriggerScene scene;
    // The sphere reaches 0.5. The rock's near face is at 0.8 - 0.5 = 0.3 and the tree's at 0.4
    // from the centre, so both overlap; the hill's face at 4.5 does not.
    scene.scenery("rock", {0.8f, 0.0f, 0.0f});
    scene.scenery("tree", {0.0f, 0.0f, -0.9f});
    scene.scenery("far hill", {5.0f, 0.0f, 0.0f});

    scene.runtime.run(1.0, 60);  // 60 frames, 50 physics steps

    EXPECT_EQ(std::count(scene.log.stays.begin(), scene.log.stays.end(), "rock"), 50);
    EXPECT_EQ(std::count(scene.log.stays.begin(), scene.log.stays.end(), "tree"), 50);
    EXPECT_EQ(scene.log.stays.size(), 100u);
}

TEST(TriggerVolume, IgnoresBodiesThatAreInactiveDisabledOnItsOwnObjectOrOffItsMask) {
    TriggerScene scene;
    // All three boxes would overlap the sphere where they stand, so each is left out for its own
    // reason alone.
    scene.scenery("hidden", {0.5f, 0.0f, 0.0f}).gameObject().hide();
    scene.scenery("switched off", {0.5f, 0.0f, 0.0f}).setEnabled(false);
    scene.scenery("other layer", {0.5f, 0.0f, 0.0f}).setLayer(3);
    // This large box surrounds the sphere but belongs to the trigger's own object, so it must not
    // be reported.
    scene.camera.addComponent<engine::Body>().setBox(glm::vec3(4.0f));
    // Clears bit 3 of the mask, the bit that stands for layer 3.
    scene.volume.setTriggerMask(engine::Body::kAllLayers & ~(1u << 3));

    scene.runtime.run(1.0, 60);
    EXPECT_TRUE(scene.log.stays.empty());
}

TEST(TriggerVolume, OnlyEnabledComponentsOfAnActiveTriggerHear) {
    TriggerScene scene;
    scene.scenery("rock", {0.5f, 0.0f, 0.0f});
    // A second log on the same object shows that reports are withheld per component: the enabled
    // one hears the rock, this one does not.
    auto& asleep = scene.camera.addComponent<ContactLog>();
    asleep.setEnabled(false);
    scene.runtime.run(0.1, 60);
    EXPECT_FALSE(scene.log.stays.empty());
    EXPECT_TRUE(asleep.stays.empty());

    // Emptied first, so that anything found below must have arrived after the camera was hidden.
    scene.log.stays.clear();
    scene.camera.hide();
    scene.runtime.run(0.1, 60);
    EXPECT_TRUE(scene.log.stays.empty());
}

TEST(TriggerVolume, EnterAndExitMarkTheOverlapsEnds) {
    TriggerScene scene;
    auto& rock = scene.scenery("rock", {3.0f, 0.0f, 0.0f});
    scene.runtime.run(0.1, 60);
    EXPECT_TRUE(scene.log.enters.empty());

    // At 0.6 the near face lies at 0.1, well inside the sphere; at 3.0 it is out of reach again.
    rock.transform().setPosition({0.6f, 0.0f, 0.0f});
    scene.runtime.run(0.1, 60);
    rock.transform().setPosition({3.0f, 0.0f, 0.0f});
    scene.runtime.run(0.1, 60);

    EXPECT_EQ(scene.log.enters, std::vector<std::string>{"rock"});
    // Five steps pass after the rock leaves, but the exit is reported once.
    EXPECT_EQ(scene.log.exits, std::vector<std::string>{"rock"});
    EXPECT_EQ(scene.log.stays.size(), 5u);  // 0.1 s of physics steps
}

TEST(TriggerVolume, CentreOffsetAndScaleMoveAndGrowTheVolume) {
    TriggerScene scene;
    scene.scenery("rock", {0.0f, 3.2f, 0.0f});  // lower face at y 2.7
    scene.runtime.run(0.1, 60);
    EXPECT_TRUE(scene.log.stays.empty());

    scene.volume.setCenter({0.0f, 1.0f, 0.0f});
    scene.camera.transform().setLocalScale(glm::vec3(2.0f));  // centre at y 2, radius 1: reaches 3
    // One frame of 0.02 s holds a single physics step, hence exactly one stay.
    scene.runtime.run(0.02, 50);
    EXPECT_EQ(scene.log.stays, std::vector<std::string>{"rock"});
}

// Hides another object from within a report, while the step's remaining reports are still to come.
struct Hider : engine::Component {
    engine::GameObject* target = nullptr;
    void onTriggerStay(engine::GameObject&) override {
        if (target != nullptr) target->hide();
    }
};

TEST(TriggerVolume, ABodyMadeATriggerLaterReportsFromTheNextStep) {
    TriggerScene scene;
    scene.volume.setTrigger(false);
    scene.scenery("rock", {0.8f, 0.0f, 0.0f});
    scene.runtime.run(0.1, 50);
    EXPECT_TRUE(scene.log.stays.empty());

    scene.volume.setTrigger(true);
    scene.runtime.run(0.1, 50);
    // Five steps with the trigger on give five stays; the steps before it was switched on add
    // nothing, even though the rock already overlapped.
    EXPECT_EQ(scene.log.stays.size(), 5u);
    EXPECT_EQ(scene.log.enters, std::vector<std::string>{"rock"});
}

// A trigger that stands still among scenery that cannot move keeps what it found,
// until a body comes, goes or changes.
TEST(TriggerVolume, AStillTriggerAmongStaticSceneryHearsOfBodiesComingGoingAndChanging) {
    TriggerScene scene;
    // Leaves out layer 3 from the start, so moving a body to that layer later takes it out of the
    // trigger's sight.
    scene.volume.setTriggerMask(~(1u << 3));
    auto still = [&](const std::string& name, glm::vec3 position) -> engine::Body& {
        engine::Body& body = scene.scenery(name, position);
        body.setStatic(true);
        return body;
    };
    still("rock", {0.8f, 0.0f, 0.0f});
    still("far hill", {5.0f, 0.0f, 0.0f});
    engine::Body& tree = still("tree", {0.0f, 0.0f, -0.9f});
    tree.gameObject().hide();
    scene.runtime.run(0.1, 50);
    EXPECT_EQ(scene.log.enters, std::vector<std::string>{"rock"});

    // Neither body has moved, so the reappearance itself has to make the trigger look again.
    tree.gameObject().show();
    scene.runtime.run(0.1, 50);
    EXPECT_EQ(scene.log.enters, (std::vector<std::string>{"rock", "tree"}));

    // The tree stays in place and active; only its layer now falls outside the mask, and that must
    // count as an exit.
    tree.setLayer(3);
    scene.runtime.run(0.1, 50);
    EXPECT_EQ(scene.log.exits, std::vector<std::string>{"tree"});
    // The rock overlaps during all three runs of five steps, the tree only during the middle one.
    EXPECT_EQ(std::count(scene.log.stays.begin(), scene.log.stays.end(), "rock"), 15);
    EXPECT_EQ(std::count(scene.log.stays.begin(), scene.log.stays.end(), "tree"), 5);
}

TEST(TriggerVolume, ABodyHiddenByAReportIsNotReportedAfterIt) {
    TriggerScene scene;
    scene.scenery("first", {0.5f, 0.0f, 0.0f});
    auto& second = scene.scenery("second", {-0.5f, 0.0f, 0.0f});
    // The Hider acts on the first report of the step. The second body overlapped when the step
    // began, so it must be checked again just before its own report.
    scene.camera.addComponent<Hider>().target = &second.gameObject();

    scene.runtime.run(0.02, 50);  // one step
    // A longer run would repeat "first" once per step and hide whether the same step had left out
    // the second body.
    EXPECT_EQ(scene.log.stays, std::vector<std::string>{"first"});
}

}  // namespace
