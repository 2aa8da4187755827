/*
 * Exercises the life of scene objects and their components inside a running engine: deferred
 * destruction, handles, searches and transforms. Destroying is only a request, so an object keeps
 * answering until the step that ends the frame, after which its handles read as empty. The removal
 * tests therefore take handles first, request the destruction, step the runtime or load another
 * scene, and then question the handles and the scene. Plain references go stale at that point, so
 * later checks go through handles or a fresh lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Marker : engine::Component {
    int value = 0;
};

// Writes its object's name into a list that the test owns; with heard left null it stays silent.
struct Listener : engine::Component {
    std::vector<std::string>* heard = nullptr;
    void onDestroy() override {
        if (heard != nullptr) heard->push_back(gameObject().name());
    }
};

TEST(ObjectLifetime, DestroyedObjectStillAnswersUntilTheFrameEnds) {
    engine::Runtime runtime;
    auto& scene = runtime.scene();
    auto& enemy = scene.createObject("enemy");
    auto& marker = enemy.addComponent<Marker>();
    marker.value = 7;
    engine::Handle<engine::GameObject> objectHandle(enemy);
    engine::Handle<Marker> componentHandle(marker);

    // Destroys its target from inside update, in the middle of a frame, and records what can still
    // be read straight afterwards.
    struct Killer : engine::Component {
        engine::Handle<engine::GameObject> target;
        bool sawTargetAfterDestroy = false;
        int valueSeen = 0;
        void update() override {
            if (auto* object = target.get()) {
                object->destroy();
                sawTargetAfterDestroy = target.exists();
                // The component is used without a null check because removal has to wait for the
                // end of the frame.
                valueSeen = object->getComponent<Marker>()->value;
            }
        }
    };
    auto& killer = scene.createObject("killer").addComponent<Killer>();
    killer.target = objectHandle;

    // One step covers both halves: update requests the destruction, and the end of the same step
    // carries it out.
    runtime.stepSeconds(kFrame);
    EXPECT_TRUE(killer.sawTargetAfterDestroy);
    EXPECT_EQ(killer.valueSeen, 7);
    EXPECT_FALSE(objectHandle.exists());
    EXPECT_FALSE(componentHandle.exists());
    EXPECT_EQ(componentHandle.get(), nullptr);
    EXPECT_EQ(scene.findObject("enemy"), nullptr);
}

TEST(ObjectLifetime, DestroyTakesChildrenAndCallsOnDestroyOnce) {
    // Declared before the runtime so that it is destroyed after it; the listeners hold a pointer
    // to this list.
    std::vector<std::string> heard;
    engine::Runtime runtime;
    auto& scene = runtime.scene();
    auto& parent = scene.createObject("parent");
    auto& child = scene.createObject("child", &parent.transform());
    parent.addComponent<Listener>().heard = &heard;
    child.addComponent<Listener>().heard = &heard;
    engine::Handle<engine::GameObject> childHandle(child);

    // The second request must change nothing, or "parent" would be heard twice.
    parent.destroy();
    parent.destroy();
    // The child was never asked directly: the request spreads down the tree at once, before any
    // frame has run.
    EXPECT_TRUE(child.isDestroyRequested());
    runtime.stepSeconds(kFrame);

    EXPECT_FALSE(childHandle.exists());
    // The order matters too: the parent hears of its end before the child.
    EXPECT_EQ(heard, (std::vector<std::string>{"parent", "child"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(ObjectLifetime, HandlesOutliveTheSceneWithoutDangling) {
    engine::Runtime runtime;
    runtime.registerScene("empty", [](engine::Scene&) {});
    auto& object = runtime.scene().createObject("old");
    engine::Handle<Marker> marker(object.addComponent<Marker>());
    // The old scene's objects are gone when this returns, without a step, so the object reference
    // must not be used below.
    runtime.loadScene("empty");
    EXPECT_FALSE(marker.exists());
    EXPECT_EQ(runtime.scene().name(), "empty");
}

TEST(ObjectLifetime, DestroyingAComponentKeepsItsObject) {
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("box");
    auto& marker = object.addComponent<Marker>();
    engine::Handle<Marker> handle(marker);
    runtime.scene().destroy(marker);
    // Until the step the component is still attached, so comparing with its address is valid here
    // but not afterwards.
    EXPECT_EQ(object.getComponent<Marker>(), &marker);
    runtime.stepSeconds(kFrame);
    EXPECT_FALSE(handle.exists());
    EXPECT_EQ(object.getComponent<Marker>(), nullptr);
    EXPECT_NE(runtime.scene().findObject("box"), nullptr);
}

TEST(ObjectLifetime, TagSearchListsActiveObjectsInCreationOrder) {
    engine::Runtime runtime;
    auto& scene = runtime.scene();
    for (const char* name : {"a", "b", "c", "d"}) {
        scene.createObject(name).setTag("Enemy");
    }
    scene.createObject("hero").setTag("Player");
    // Hidden but not destroyed, so "c" drops out of the tag search while its neighbours keep their
    // order.
    scene.findObject("c")->hide();
    std::vector<std::string> names;
    for (auto* object : scene.findObjectsWithTag("Enemy")) {
        names.push_back(object->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d"}));
}

TEST(ObjectLifetime, ComponentSearchReachesChildrenAndParents) {
    engine::Runtime runtime;
    auto& scene = runtime.scene();
    auto& root = scene.createObject("root");
    auto& middle = scene.createObject("middle", &root.transform());
    auto& leaf = scene.createObject("leaf", &middle.transform());
    auto& deep = leaf.addComponent<Marker>();
    auto& top = root.addComponent<Listener>();

    EXPECT_EQ(root.getComponentInChildren<Marker>(), &deep);
    EXPECT_EQ(leaf.getComponentInParent<Listener>(), &top);
    // Hiding the middle object makes the leaf inactive in the hierarchy but leaves the leaf's own
    // flag set. The search down from the root then needs its true argument to reach the marker.
    middle.hide();
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &deep);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
}

TEST(ObjectLifetime, WorldTransformFollowsTheParent) {
    engine::Runtime runtime;
    auto& scene = runtime.scene();
    auto& parent = scene.createObject("parent");
    auto& child = scene.createObject("child", &parent.transform());
    parent.transform().setPosition({10.0f, 0.0f, 0.0f});
    // A quarter turn about y carries the child's local +z onto world +x, so its offset of 1 adds
    // to the parent's 10: x is 11 and z is 0.
    parent.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    child.transform().setLocalPosition({0.0f, 0.0f, 1.0f});

    glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);

    // With true the world position survives the detachment; the bare local offset would put x at
    // 0.
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5f);
}

}  // namespace
