#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/game_clock.h"
#include "engine/input.h"
#include "engine/object_pool.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_load.h"

namespace engine {

namespace ui {
class PointerRouter;
}
class AudioSystem;

using SceneBuilder = std::function<void(Scene&)>;

// Draws the current scene; the window provides one, headless runs have none.
class SceneRenderer {
  public:
    virtual ~SceneRenderer() = default;
    virtual void draw(const Scene& scene) = 0;
};

// The frame loop and everything that outlives a scene: the clock, the random
// generator, input, resources, the device, audio and the registered scenes.
class Runtime {
  public:
    explicit Runtime(std::uint64_t seed = 1);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    GameClock& clock() { return clock_; }
    const GameClock& clock() const { return clock_; }
    Random& random() { return random_; }
    // A second sequence from the same seed, for the scenery's own life (idle
    // walkers and the like): adding such things never shifts the draws of `random`.
    Random& ambientRandom() { return ambientRandom_; }
    Input& input() { return input_; }
    Resources& resources() { return resources_; }
    Device& device() { return device_; }
    // Where every scene's objects and components are made; a scene gives all of its back as it ends.
    ObjectPool& objectPool() { return objectPool_; }
    AudioSystem& audio() { return *audio_; }
    ui::PointerRouter& pointerRouter() { return *pointerRouter_; }
    void setRenderer(SceneRenderer* renderer) { renderer_ = renderer; }

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // The scene being played; an empty scene until one is loaded.
    Scene& scene() { return *scene_; }
    // Outside a frame the switch happens now; inside one, at the end of the frame,
    // so no component is torn down while one of its calls is running.
    void loadScene(std::string_view name);
    std::shared_ptr<const SceneLoad> loadSceneInBackground(std::string_view name);

    // One frame of the given real duration, in the fixed order: input, physics
    // steps, updates, routines and delayed calls, movement, late updates, drawing, destruction.
    void step(Ticks unscaledDelta);
    // Runs `call` at the start of the next frame, before input is routed: how a
    // service outside the scenes hands a completion to the main thread without
    // calling back into the caller that is still running. A call posted from a
    // posted call waits for the frame after. A call that must not outlive a
    // component holds it by handle and checks it. Safe from any thread.
    void postToNextFrame(std::function<void()> call);
    void stepSeconds(double seconds) { step(secondsToTicks(seconds)); }
    // Runs frames of a fixed duration until `seconds` of real time have passed.
    void run(double seconds, int framesPerSecond = 60);

  private:
    void switchTo(const std::string& name);
    void advanceBackgroundLoad();
    void runPosted();

    // First, so it outlives the scenes made from it.
    ObjectPool objectPool_;
    GameClock clock_;
    Random random_;
    Random ambientRandom_;
    Input input_;
    Resources resources_;
    Device device_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<ui::PointerRouter> pointerRouter_;
    SceneRenderer* renderer_ = nullptr;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    bool scenePending_ = false;
    std::shared_ptr<SceneLoad> backgroundLoad_;
    // Services post from their worker threads; everything else here is the main thread's.
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Read without the lock at the start of every frame, which rarely has a call waiting.
    std::atomic<bool> anyPosted_ = false;
    Ticks fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool building_ = false;
};

}  // namespace engine
