#include "engine/runtime.h"

#include <cassert>

#include "engine/animated_look.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/ui/pointer_router.h"

namespace engine {

namespace {
// Any odd constant other than the default stream's gives an unrelated sequence.
constexpr std::uint64_t kAmbientStream = 0x9e3779b97f4a7c15ULL;
}  // namespace

Runtime::Runtime(std::uint64_t seed)
    : random_(seed),
      ambientRandom_(seed, kAmbientStream),
      audio_(std::make_unique<AudioSystem>()),
      pointerRouter_(std::make_unique<ui::PointerRouter>()),
      scene_(std::make_unique<Scene>(*this, "")) {
    // So objects a test puts into the empty scene find each other before the first frame.
    scene_->makeRunning();
}

Runtime::~Runtime() { scene_.reset(); }

void Runtime::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Runtime::loadScene(std::string_view name) {
    if (!inFrame_) {
        switchTo(std::string(name));
        return;
    }
    pendingScene_ = std::string(name);
    scenePending_ = true;
}

std::shared_ptr<const SceneLoad> Runtime::loadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(std::string(name));
    if (!hasScene(name)) {
        log().error("Scene '{}' couldn't be loaded because it is not registered", name);
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    backgroundLoad_ = load;
    return load;
}

void Runtime::switchTo(const std::string& name) {
    // Switching would destroy the scene its own builder is still filling.
    assert(!building_ && "a scene cannot switch scenes while it is being built");
    auto found = scenes_.find(name);
    if (found == scenes_.end()) {
        log().error("Scene '{}' couldn't be loaded because it is not registered", name);
        return;
    }
    // The old scene ends completely before the new one's components register.
    scene_.reset();
    pointerRouter_->reset();
    fixedAccumulator_ = 0;
    scene_ = std::make_unique<Scene>(*this, name);
    scene_->makeRunning();
    scene_->beginConstruction();
    building_ = true;
    found->second(*scene_);
    building_ = false;
    scene_->endConstruction();
}

void Runtime::advanceBackgroundLoad() {
    if (!backgroundLoad_) {
        return;
    }
    // The build itself is quick; the load reports a few frames of progress so a
    // loading bar has something to show, then swaps the scenes.
    SceneLoad& load = *backgroundLoad_;
    constexpr int kFramesOfProgress = 3;
    if (++load.framesWaited_ < kFramesOfProgress) {
        load.progress_ = 0.9f * static_cast<float>(load.framesWaited_) / kFramesOfProgress;
        return;
    }
    auto finished = std::move(backgroundLoad_);
    switchTo(finished->sceneName());
    finished->progress_ = 1.0f;
    finished->done_ = true;
}

void Runtime::postToNextFrame(std::function<void()> call) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
    anyPosted_.store(true, std::memory_order_release);
}

void Runtime::runPosted() {
    if (!anyPosted_.load(std::memory_order_acquire)) {
        return;
    }
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(postedMutex_);
        due = std::move(posted_);
        posted_.clear();
        anyPosted_.store(false, std::memory_order_relaxed);
    }
    for (auto& call : due) {
        call();
    }
}

void Runtime::step(Ticks unscaledDelta) {
    inFrame_ = true;
    // It stays the running scene after the frame, so calls made between frames see this game.
    scene_->makeRunning();
    clock_.beginFrame(unscaledDelta);
    input_.beginFrame();
    runPosted();
    Scene& scene = *scene_;
    scene.runPendingStarts();

    pointerRouter_->route(scene, input_);

    fixedAccumulator_ += clock_.deltaTicks();
    while (fixedAccumulator_ >= GameClock::kFixedStep) {
        fixedAccumulator_ -= GameClock::kFixedStep;
        clock_.beginFixedStep();
        scene.runFixedStep();
        clock_.endFixedStep();
    }

    scene.runPendingStarts();
    scene.runUpdate();
    scene.runScheduled();
    scene.runEngineFrameStep();
    scene.runLateUpdate();
    audio_->endFrame(scene);
    if (renderer_ != nullptr) {
        AnimatedLook::showCurrentFrames(scene);
        renderer_->draw(scene);
    }
    scene.endOfFrame();
    input_.endFrame();
    inFrame_ = false;

    if (scenePending_) {
        scenePending_ = false;
        backgroundLoad_.reset();
        switchTo(pendingScene_);
    } else {
        advanceBackgroundLoad();
    }
}

void Runtime::run(double seconds, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        return;
    }
    const Ticks frame = kTicksPerSecond / framesPerSecond;
    const Ticks total = secondsToTicks(seconds);
    for (Ticks elapsed = 0; elapsed + frame <= total; elapsed += frame) {
        step(frame);
    }
}

}  // namespace engine
