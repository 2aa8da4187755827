/*
 * Builds the start scene in code, from the text table and sound players to the scenery, buttons
 * and windows. BuildStartScene sets the order: texts and sound come first, and the loading screen
 * comes last, so that its SceneLoader can be given the windows made before it. A press on play
 * goes from the button to the current SceneLoader, and PressPlay sends the same click from code.
 * BuildLoadingScreen and BuildSoundPlayers use only what they are passed, so they do not depend on
 * the rest of this scene.
 */
#include "scenes/StartScene.h"

#include <string>

#include "audio/BGMPlayer.h"
#include "audio/ObjSoundPlayer.h"
#include "engine/audio/audio_source.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "scenes/ExitWindow.h"
#include "scenes/Labels.h"
#include "scenes/OnlineServices.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/ScreenLayout.h"
#include "scenes/SettingsPanel.h"
#include "scenes/Tunables.h"
#include "scenes/WidgetPlacing.h"
#include "scenes/Services.h"
#include "screens/LoadingImage.h"
#include "screens/SceneLoader.h"
#include "text/LanguageMgr.h"

namespace scenes {

namespace {

using engine::ui::WidgetDef;

// PressPlay finds the button by this name, so the maker and the finder must share it.
constexpr const char* kPlayButton = "PlayButton";

void AddPlayButton(engine::Scene& scene, engine::Transform& root) {
    auto& play =
        MakeLabelledButton(scene, root, WidgetDef::centred(kPlayButton, {360.0f, 120.0f}, {0.0f, -80.0f}),
                           rows::kStage, 48, palette::kPlayButton);
    // The loader is looked up at the click and not captured, since BuildStartScene makes this
    // button before the loader exists. With no loader the press does nothing.
    play.onClick.add(play, [] {
        if (auto* loader = SceneLoader::current.get()) {
            loader->OnPlayInGame(0);
        }
    });
}

// A picture that only decorates: the pointer goes through it.
void AddScenery(engine::Scene& scene, engine::Transform& root, std::string name, const std::string& picture,
                int side, glm::vec2 size, glm::vec2 centre) {
    // `side` is the size asked of the picture, `size` the box it is shown in: the left tree is a
    // 256 picture in a 260 box.
    auto& image = engine::ui::makeImage(scene, root, WidgetDef::centred(std::move(name), size, centre),
                                        engine::Picture::sized(picture, side, side));
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
}

// Behind the title the game's own world: the day sky, the first arena's ground with its trees and
// rocks, and the world cats waiting on it, so the start already looks like the game it starts.
void AddStartScenery(engine::Scene& scene, engine::Transform& root) {
    engine::ui::makeImage(scene, root, WidgetDef::stretched("Background"), nullptr,
                          palette::kStartBackground);
    auto& sky = engine::ui::makeImage(scene, root, WidgetDef::stretched("Sky"),
                                      engine::Picture::sized("Sky/Day", 256, 512));
    sky.setRaycastTarget(false);
    // Anchored along the whole bottom edge: a width of 0 adds nothing to the parent's width, so
    // the ground spans it exactly, while the height stays 560 from the foot up.
    WidgetDef ground;
    ground.name = "Ground";
    ground.anchorMin = {0.0f, 0.0f};
    ground.anchorMax = {1.0f, 0.0f};
    ground.pivot = {0.5f, 0.0f};
    ground.size = {0.0f, 560.0f};
    auto& field =
        engine::ui::makeImage(scene, root, ground, engine::Picture::sized("Arena/0/Ground", 512, 512));
    field.setRaycastTarget(false);
    AddScenery(scene, root, "TreeLeft", "Arena/0/Tree", 256, {260.0f, 260.0f}, {-250.0f, -150.0f});
    AddScenery(scene, root, "TreeRight", "Arena/0/Tree", 256, {220.0f, 220.0f}, {270.0f, -190.0f});
    AddScenery(scene, root, "Rock", "Arena/0/Rock", 256, {130.0f, 130.0f}, {-200.0f, -470.0f});
    AddScenery(scene, root, "Crate", "Arena/0/Crate", 256, {120.0f, 120.0f}, {230.0f, -480.0f});
    AddScenery(scene, root, "CatLeft", "WorldCat/1/Idle/0", 256, {170.0f, 170.0f}, {-150.0f, -330.0f});
    AddScenery(scene, root, "CatRight", "WorldCat/3/Idle/0", 256, {160.0f, 160.0f}, {160.0f, -350.0f});
    AddScenery(scene, root, "CatMiddle", "WorldCat/0/Idle/0", 256, {150.0f, 150.0f}, {10.0f, -500.0f});
}

WidgetDef StartSettingsButton() {
    WidgetDef def;
    def.name = "SettingButton";
    // Anchors and pivot share the upper right corner, so the negative offset moves the button
    // inward: its corner ends 20 left of and 20 below the canvas's.
    def.anchorMin = def.anchorMax = def.pivot = {1.0f, 1.0f};
    def.size = {150.0f, 80.0f};
    def.position = {-20.0f, -20.0f};
    return def;
}

}  // namespace

LoadingScreen BuildLoadingScreen(engine::Scene& scene, engine::GameObject& canvas) {
    // A canvas of its own, so it covers what the scene builds after it too.
    auto& cover = engine::ui::makeWidget(scene, canvas.transform(), WidgetDef::stretched("LoadingScreen"));
    cover.addComponent<engine::ui::Canvas>().setSortOrder(layout::kLoadingScreenSortOrder);
    auto& panel = engine::ui::makeImage(scene, cover.transform(), WidgetDef::stretched("LoadingImage"),
                                        nullptr, palette::kLoadingBackground);
    auto& root = panel.transform();
    auto& loading = cover.addComponent<LoadingImage>();
    loading.MainText =
        Label(scene, root, WidgetDef::centred("MainText", {600.0f, 100.0f}, {0.0f, 110.0f}), 56);
    loading.TipText = Label(scene, root, WidgetDef::centred("TipText", {640.0f, 60.0f}, {0.0f, -310.0f}), 26);
    // Measured down from the centre, the bar covers 410 to 440, the percentage 450 to 490 and the
    // restart button 520 to 600, so they stay clear of each other.
    auto& bar =
        engine::ui::makeImage(scene, root, WidgetDef::centred("Bar", {500.0f, 30.0f}, {0.0f, -425.0f}),
                              nullptr, palette::kLoadingBar);
    bar.setFillMethod(engine::ui::FillMethod::Horizontal);
    loading.LoadingImageAmount = bar;
    loading.LoadText =
        Label(scene, root, WidgetDef::centred("Percent", {100.0f, 40.0f}, {0.0f, -470.0f}), 26);
    auto& restart =
        MakeLabelledButton(scene, root, WidgetDef::centred("RestartButton", {240.0f, 80.0f}, {0.0f, -560.0f}),
                           rows::kPrevious, 30, palette::kRestartButton);
    cover.hide();

    // The loader gets an object of its own, outside the cover, so hiding the loading screen does
    // not hide the loader with it.
    auto& loader = scene.createObject("SceneLoader").addComponent<SceneLoader>();
    loader.loaing = loading;
    loader.StartScene = kStartScene;
    restart.onClick.add(loader, [&loader] { loader.OnLoadScene(kStartScene); });
    return {loader};
}

void BuildSoundPlayers(engine::Scene& scene, Services& services) {
    // The pool is read from the player's children when it wakes, so they come first.
    auto& sound = scene.createObject("ObjSoundPlayer");
    for (int source = 0; source < tunables::kSoundSources; ++source) {
        scene.createObject("Source" + std::to_string(source), &sound.transform())
            .addComponent<engine::AudioSource>();
    }
    // Both players are given the address of services.engine, so the services must outlive them.
    sound.addComponent<ObjSoundPlayer>().EnginePrefs = &services.engine;

    auto& music = scene.createObject("BGMPlayer");
    auto& musicSource = music.addComponent<engine::AudioSource>();
    musicSource.setClip(scene.runtime().resources().find<engine::AudioClip>(art::kMusicPath));
    musicSource.setLoop(true);
    musicSource.setPlayOnAwake(true);
    music.addComponent<BGMPlayer>().EnginePrefs = &services.engine;
}

void BuildStartScene(engine::Scene& scene, Services& services) {
    // Texts first: labels made below ask for theirs as they are created.
    scene.createObject("LanguageMgr").addComponent<LanguageMgr>();
    // The volumes in the settings panel made below act on these two players, so the scene must
    // have both.
    BuildSoundPlayers(scene, services);
    // Signs the player in at start-up.
    AddGooglePlayAPI(scene, services);

    auto& canvas = engine::ui::makeCanvas(scene, "Canvas");
    auto& root = canvas.transform();
    AddStartScenery(scene, root);
    // The game's name is the same in every language, so it has no row in the text table.
    Label(scene, root, WidgetDef::centred("Title", {600.0f, 160.0f}, {0.0f, 300.0f}), 96).setText("Catball");
    // The hero waves from under the title: the first thing a player sees is the cat.
    auto& greeting =
        engine::ui::makeImage(scene, root, WidgetDef::centred("TitleCat", {220.0f, 220.0f}, {0.0f, 105.0f}),
                              engine::Picture::sized("Cat/0/Attack/1", 256, 256));
    // The cat reaches from -5 to 215 about the canvas centre, which fits between the play button's
    // top at -20 and the title's foot at 220.
    greeting.setRaycastTarget(false);
    AddPlayButton(scene, root);

    SettingsPanel settings = BuildSettingsPanel(scene, canvas, services, StartSettingsButton());
    ExitWindow exit = BuildExitWindow(scene, canvas);
    LoadingScreen loading = BuildLoadingScreen(scene, canvas);
    // Filled in here because BuildLoadingScreen knows nothing of these windows. The exit window is
    // in both fields: the loader can open it, and can close it as it can the settings.
    loading.loader->CloseWindow = {settings.window, exit.window};
    loading.loader->OpenWindow = exit.window;
}

bool PressPlay(engine::Scene& scene) {
    engine::GameObject* object = scene.findObject(kPlayButton);
    auto* play = object != nullptr ? object->getComponent<engine::ui::Button>() : nullptr;
    // A missing object, an object without a Button and a button switched off all end here, with no
    // click sent.
    if (play == nullptr || !play->interactable()) {
        return false;
    }
    // Runs the handlers added to the button. The true below means that the click was sent, not
    // that a loader was there to take it.
    play->onClick.invoke();
    return true;
}

}  // namespace scenes
