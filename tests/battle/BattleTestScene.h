#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "battle/BattleContext.h"
#include "battle/FPSDisplay.h"
#include "battle/HealthObject.h"
#include "battle/StageUIInfo.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "screens/TopUI.h"
#include "support/memory_stores.h"

// The pieces of the battle scene that the stage loop and the damage rule talk
// to, over an in-memory progress store that is past its first run.
struct BattleTestScene {
    engine::Runtime runtime;
    MemoryPreferences prefs;
    PlayDataManager* store = nullptr;
    ObjSoundPlayer* sound = nullptr;

    explicit BattleTestScene(int stage = 11) {
        prefs.setInt("FirstCheck", 1);
        prefs.setInt("StageLelvel", stage);
        for (int type = 1; type < static_cast<int>(SOUNDNAME::END); ++type) {
            const std::string name(SoundClipName(static_cast<SOUNDNAME>(type)));
            runtime.resources().add<engine::AudioClip>("SOUND/" + name, engine::AudioClip::silent(name, 0.5));
        }
        engine::Scene& scene = runtime.scene();
        scene.beginConstruction();
        store = &scene.createObject("PlayDataManager").addComponent<PlayDataManager>();
        store->Prefs = &prefs;
        engine::GameObject& player = scene.createObject("ObjSoundPlayer");
        scene.createObject("Source", &player.transform()).addComponent<engine::AudioSource>();
        sound = &player.addComponent<ObjSoundPlayer>();
        scene.endConstruction();
    }

    engine::Scene& scene() { return runtime.scene(); }
    int stage() { return store->GetStageLevel(); }

    // What the battle's components are given, as the battle scene gives it: the
    // managers the test has made, bare ones for those it has not (the stage
    // panel only when there is one), left in the scene for the templates copied there.
    const BattleContext& context() {
        context_ = {.Store = *store,
                    .Rules = FoundOrMade<GameDataManager>("GameDataManager"),
                    .TopBar = FoundOrMade<TopUI>("TopUI"),
                    .DamageMeter = FoundOrMade<FPSDisplay>("FPSDisplay"),
                    .StagePanel = Found<StageUIInfo>()};
        BattleContext::LeaveIn(scene(), context_);
        return context_;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.stepSeconds(1.0 / 60.0);
        }
    }

    // A finger on the screen, one frame per call, through the pointer routing.
    static glm::vec2 centreOf(const engine::Component& widget) {
        return widget.getComponent<engine::ui::RectTransform>()->rect().center();
    }
    void press(glm::vec2 at) {
        runtime.input().pressPointer(at);
        step();
    }
    void moveTo(glm::vec2 at) {
        runtime.input().movePointer(at);
        step();
    }
    void release(glm::vec2 at) {
        runtime.input().releasePointer(at);
        step();
    }
    void click(glm::vec2 at) {
        press(at);
        release(at);
    }
    void click(const engine::Component& widget) { click(centreOf(widget)); }

    // The clip of the last sound played, empty when none has been.
    std::string lastSound() const {
        const engine::AudioSource* source = sound->GamePlaySound.front().get();
        return source->playCount() > 0 ? source->clip()->name() : std::string();
    }
    float lastSoundVolume() const { return sound->GamePlaySound.front()->volume(); }

    // Seeds the generator so that the coming draws satisfy `wanted`, which is
    // handed a copy to draw from; a test can then name the rolls it depends on.
    void arrangeDraws(const std::function<bool(engine::Random&)>& wanted) {
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            engine::Random probe(seed);
            if (wanted(probe)) {
                runtime.random() = engine::Random(seed);
                return;
            }
        }
        throw std::logic_error("no seed gives the wanted draws");
    }

    // An enemy as the spawner copies it: a fighter tagged "Enemy".
    static engine::TemplateRef enemyTemplate() {
        return engine::makeTemplate("Enemy", [](engine::GameObject& root) {
            root.setTag("Enemy");
            root.addComponent<HealthObject>(BattleContext::Of(root.scene(), "The test enemy"));
        });
    }

  private:
    template <class T>
    T* Found() {
        const auto found = scene().findComponents<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T& FoundOrMade(const char* name) {
        if (T* found = Found<T>()) {
            return *found;
        }
        return scene().createObject(name).addComponent<T>();
    }

    BattleContext context_;
};
