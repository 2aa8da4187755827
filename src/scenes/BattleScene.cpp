/*
 * Puts together the whole battle: managers, canvas layers, hero, camera, cats, arena loader,
 * spawner, windows and loading screen. BuildBattleScene calls the helpers in an order set by what
 * each needs from those before it, and passes their results on as references and handles. A
 * BattleContext gathers the store, the rules, the top bar, the damage meter and the stage panel
 * for the components that work with them. ConnectBattle then joins spawner, stage panel,
 * inventory, loader and potions by events. Widgets are drawn in the order they are made, so moving
 * a call can also change what covers what.
 */
#include "scenes/BattleScene.h"

#include <string>
#include <vector>

#include "audio/BGMPlayer.h"
#include "audio/ObjPlay.h"
#include "audio/ObjSoundPlayer.h"
#include "battle/AttackObject.h"
#include "battle/BattleContext.h"
#include "battle/CamFollow.h"
#include "battle/CamRotUI.h"
#include "battle/CatEquip.h"
#include "battle/FPSDisplay.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "battle/Playermovement.h"
#include "battle/StageUIInfo.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/shape.h"
#include "engine/skybox.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "game_data/GameDataManager.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "items/ItemInven.h"
#include "items/PositonBtn.h"
#include "online/GooglePlayAPI.h"
#include "scenes/BallStrip.h"
#include "scenes/BattleTemplates.h"
#include "scenes/EquipmentScreens.h"
#include "scenes/ExitWindow.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/OnlineServices.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/ScreenLayout.h"
#include "scenes/Services.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SkinAndAds.h"
#include "scenes/StartScene.h"
#include "scenes/Tunables.h"
#include "scenes/UpgradeAndPotions.h"
#include "scenes/WidgetPlacing.h"
#include "scenes/WorldCats.h"
#include "screens/CoinFlight.h"
#include "screens/LoadingImage.h"
#include "screens/MapLoader.h"
#include "screens/Pop.h"
#include "screens/SceneLoader.h"
#include "screens/Toast.h"
#include "screens/TopUI.h"
#include "text/LanguageMgr.h"
#include "text/ScreenPhrases.h"
#include "world/WorldFollower.h"

namespace scenes {

namespace {

using engine::ui::WidgetDef;
namespace ui = engine::ui;

// The battle screen's layer roots, made first and in drawing order: each widget is drawn, and
// answers taps, by the layer it is put under rather than by when its builder ran.
struct Layers {
    // The drag that turns the camera.
    engine::Transform& arena;
    // The cats' price plates and bubbles and the floating numbers, over the arena.
    engine::Transform& world;
    // The stage transition's overlay (it takes no taps) and the first run's hint.
    engine::Transform& transition;
    // The top bar, the joystick, the ball strip, the potion panel and the bottom menu: still
    // shown and answering during the transition.
    engine::Transform& controls;
    // Every window over every control, in the order they were built.
    engine::Transform& windows;
    // What answers an action, over the windows.
    engine::Transform& overlays;
};

// The braces in the return matter: they fix the calls to run from left to right, while arguments
// in a plain function call may run in any order and so could shuffle the layers.
Layers AddLayers(engine::Scene& scene, engine::GameObject& canvas) {
    auto layer = [&](const char* name) -> engine::Transform& {
        return ui::makeWidget(scene, canvas.transform(), WidgetDef::stretched(name)).transform();
    };
    // Initialised in declaration order, which is the drawing order.
    return Layers{layer("ArenaLayer"),    layer("WorldLayer"),   layer("TransitionLayer"),
                  layer("ControlsLayer"), layer("WindowsLayer"), layer("OverlaysLayer")};
}

// The top bar's currency icons, where the rewards of a kill fly to.
constexpr layout::WidgetBox kGoldIcon{{180, 1205}, {50, 50}};
// Both boxes are used twice, by AddScreen to draw the icon and by AddCoinFlight as the goal of the
// flying pieces, so a moved icon takes its goal along.
constexpr layout::WidgetBox kGemIcon{{440, 1205}, {50, 50}};

// Plain pointers to widgets the scene holds, filled in by AddScreen and read by the later steps.
// `canvas` is the root above the layers, not the layer that carries the top bar.
struct Screen {
    engine::GameObject* canvas = nullptr;
    TopUI* top = nullptr;
    FPSDisplay* stats = nullptr;
    ui::Text* stageText = nullptr;
    ui::Text* bossProgressText = nullptr;
    ui::Text* bossTimeText = nullptr;
};

struct Managers {
    GooglePlayAPI& online;
    PlayDataManager& data;
};

// The order counts here. Texts come before the labels, and the online object before the store,
// since it has to be listening when the store starts to report. The store also gets its `Prefs` in
// this function, before it wakes.
Managers AddManagers(engine::Scene& scene, Services& services) {
    // Texts first: labels made below ask for theirs as they are created.
    scene.createObject("LanguageMgr").addComponent<LanguageMgr>();
    auto& online = AddGooglePlayAPI(scene, services);
    auto& data = scene.createObject("PlayDataManager").addComponent<PlayDataManager>();
    data.Prefs = &services.secure;
    // Before the store wakes: its first-run set-up already reports the balls it gives.
    online.ListenTo(data);

    BuildSoundPlayers(scene, services);

    auto& images = scene.createObject("ImageManager").addComponent<ImageManager>();
    // The array holds the first levels ready made, with the level as index. `ItemImageForLevel`
    // gets the same drawing function, which takes any level and is not bound by the array's
    // length.
    for (int level = 0; level < tunables::kBallPicturesPrepared; ++level) {
        images.ItemImageArray.push_back(art::BallPicture(level));
    }
    images.ItemImageForLevel = art::BallPicture;
    images.GoldImage = art::GoldPicture();
    images.NullImage = art::MissingPicture();
    // Seven pictures, for buffs 0 to 6; the position in the list is the buff's number, so they
    // must be pushed in this order.
    for (int buff = 0; buff <= 6; ++buff) {
        images.UpdateBtnSprite.push_back(art::BuffPicture(buff));
    }
    return {online, data};
}

// `root` is the layer the widgets go under, while `canvas` is just kept in the result for the
// panels that are built directly on it later.
Screen AddScreen(engine::Scene& scene, engine::GameObject& canvas, engine::Transform& root,
                 bool showFrameRate) {
    Screen screen;
    screen.canvas = &canvas;

    // First on the canvas, so every text of the top bar is drawn over it; it takes no taps.
    const layout::WidgetBox& bar = layout::kTopBar;
    ui::makeImage(scene, root, Box("TopBarBackdrop", bar.corner, bar.size), nullptr, palette::kTopBar)
        .setRaycastTarget(false);

    auto& top = scene.createObject("TopUI", &root).addComponent<TopUI>();
    screen.top = &top;
    top.LevelText =
        HandleTo(Label(scene, root, Box("Level", {20, 1200}, {140, 60}), 30, ui::TextAlignment::MiddleLeft));
    MakeIcon(scene, root, Box("GoldIcon", kGoldIcon.corner, kGoldIcon.size), art::GoldPicture());
    top.GoldText =
        HandleTo(Label(scene, root, Box("Gold", {236, 1200}, {184, 60}), 30, ui::TextAlignment::MiddleLeft));
    // AddCoinFlight fetches this Pop and the gem counter's one by getComponent, so both have to be
    // added here, before it runs.
    top.GoldText->gameObject().addComponent<Pop>();
    MakeIcon(scene, root, Box("GemIcon", kGemIcon.corner, kGemIcon.size), art::GemPicture());
    top.GemText =
        HandleTo(Label(scene, root, Box("Gem", {496, 1200}, {204, 60}), 30, ui::TextAlignment::MiddleLeft));
    top.GemText->gameObject().addComponent<Pop>();
    // A slider used as a plain gauge: with interaction off, a player cannot drag the enemy's hit
    // points. The text shares its box and is made after it, so the numbers lie over the fill.
    ui::SliderDef hpBar{Box("EnemyHp", {110, 1150}, {500, 30})};
    hpBar.interactable = false;
    hpBar.fillColour = palette::kEnemyHp;
    top.HpSlider = HandleTo(ui::makeSlider(scene, root, hpBar));
    top.HpText = HandleTo(Label(scene, root, Box("EnemyHpText", {110, 1150}, {500, 30}), 22));

    screen.stageText =
        &Label(scene, root, Box("Stage", {20, 1080}, {300, 50}), 34, ui::TextAlignment::MiddleLeft);
    screen.bossProgressText =
        &Label(scene, root, Box("Progress", {20, 1030}, {300, 50}), 28, ui::TextAlignment::MiddleLeft);
    screen.stageText->gameObject().addComponent<Pop>();
    screen.bossProgressText->gameObject().addComponent<Pop>();
    screen.bossTimeText = &Label(scene, root, Box("BossTime", {520, 1060}, {180, 60}), 40);

    // The component is made whether or not the frame rate is shown, because the BattleContext
    // refers to it as the damage meter. Without `showFrameRate` just `fpsText` stays unset.
    auto& stats = scene.createObject("FPSDisplay", &root).addComponent<FPSDisplay>();
    screen.stats = &stats;
    if (showFrameRate) {
        stats.fpsText = HandleTo(
            Label(scene, root, Box("Fps", {560, 1010}, {150, 36}), 20, ui::TextAlignment::MiddleRight));
    }
    stats.DpsText =
        HandleTo(Label(scene, root, Box("Dps", {560, 970}, {150, 36}), 20, ui::TextAlignment::MiddleRight));
    return screen;
}

// The component sits on an object of its own and merely refers to the three labels, which
// AddScreen has put in the controls layer. AddScreen must therefore have run, or the pointers
// followed here would be null.
StageUIInfo& AddStagePanel(engine::Scene& scene, const Screen& screen, const BattleContext& context) {
    auto& panel =
        scene.createObject("StageUIInfo", &screen.canvas->transform()).addComponent<StageUIInfo>(context);
    panel.StageUIText = HandleTo(*screen.stageText);
    panel.BossProgressText = HandleTo(*screen.bossProgressText);
    panel.BossTimeText = HandleTo(*screen.bossTimeText);
    return panel;
}

// Starts hidden and hands the store a handle to the window. The hint picture is centred, with 108
// + 384 + 108 = 600, and starts at 130, right where the box of the text below it ends (10 + 120).
engine::GameObject& AddTutorial(engine::Scene& scene, engine::Transform& layer, PlayDataManager& data) {
    auto& window =
        ui::makeImage(scene, layer, Box("TutoWindow", {60, 420}, {600, 400}), nullptr, palette::kTutorial);
    frames::Dress(window, frames::kWindow);
    MakeIcon(scene, window.transform(), Box("TutoHint", {108, 130}, {384, 256}), art::TutorialHintPicture());
    auto& text = Label(scene, window.transform(), Box("TutoText", {20, 10}, {560, 120}), 30);
    text.setText(PhraseFor(scene.runtime().device(), ScreenPhrase::Tutorial));
    window.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::POP;
    window.gameObject().hide();
    data.TutoWindow = engine::Handle<engine::GameObject>(window.gameObject());
    return window.gameObject();
}

// The three texts are children of `overlay`, so hiding or showing that one object does the same
// for them.
struct TransitionOverlay {
    ui::Image* overlay = nullptr;
    ui::Text* headline = nullptr;
    ui::Text* gold = nullptr;
    ui::Text* gem = nullptr;
};

// Over the arena only, and under the controls and every window: a player merges balls, drinks
// potions and shops while the arena is swapped. It takes no taps, so the cats' plates it dims
// still answer.
TransitionOverlay AddTransitionOverlay(engine::Scene& scene, engine::Transform& layer) {
    TransitionOverlay made;
    const layout::WidgetBox& arena = layout::kArena;
    made.overlay = &ui::makeImage(scene, layer, Box("OpenAnim", arena.corner, arena.size), nullptr,
                                  palette::kTransition);
    made.overlay->setRaycastTarget(false);
    auto& root = made.overlay->transform();
    made.headline = &Label(scene, root, Box("LoadingText", {60, 360}, {600, 120}), 64);
    made.gold = &Label(scene, root, Box("RewardGold", {160, 220}, {400, 70}), 40);
    made.gem = &Label(scene, root, Box("RewardGem", {160, 140}, {400, 70}), 40);
    made.overlay->gameObject().hide();
    return made;
}

// Needs the overlay and the camera's sky to exist already. The first sky is put on at once, so the
// list from art::Skies() must not be empty.
MapLoader& AddMapLoader(engine::Scene& scene, const TransitionOverlay& transition, engine::Skybox& sky) {
    auto& loader = scene.createObject("MapLoader").addComponent<MapLoader>();
    loader.OpenAnim = engine::Handle<engine::GameObject>(transition.overlay->gameObject());
    loader.LoadingText = HandleTo(*transition.headline);
    loader.GoldText = HandleTo(*transition.gold);
    loader.GemText = HandleTo(*transition.gem);
    loader.m_skyBox = HandleTo(sky);
    loader.SkyBoxList = art::Skies();
    sky.material = loader.SkyBoxList.front();
    auto firstMap = scene.runtime().resources().find<engine::ObjectTemplate>("Map/0");
    // The first arena is placed at the origin, where the walkable ground of an arena lies. If the
    // resource is not found, no arena is made and `Mapobj` stays empty.
    if (firstMap) {
        loader.Mapobj = engine::Handle<engine::GameObject>(scene.instantiate(*firstMap, glm::vec3(0.0f)));
    }
    return loader;
}

// Builds the hero as one object with its rules and movement, and under it one child for each skin.
// CatEquip has to be added before the loop, which fills its list, and before Playermovement, which
// is given a handle to it.
Playermovement& AddHero(engine::Scene& scene, engine::Transform& controls, const BattleContext& context,
                        const Services& services) {
    auto& hero = scene.createObject("Hero");
    hero.setTag("Player");
    hero.transform().setPosition(tunables::kHeroStart);
    hero.addComponent<HealthObject>(context).Record = services.record;
    auto& agent = hero.addComponent<engine::NavAgent>();
    agent.setSpeed(services.rules.heroSpeed);
    agent.setAngularSpeed(services.rules.heroTurnSpeed);

    auto& skins = hero.addComponent<CatEquip>();
    // One controller serves the animators of all the skins; each model still has an Animator of
    // its own.
    const auto controller = templates::SharedCatController(scene, services.rules);
    for (int skin = 0; skin < tunables::kSkinCount; ++skin) {
        auto& model = scene.createObject("Cat" + std::to_string(skin), &hero.transform());
        model.addComponent<engine::Animator>().setController(controller);
        model.addComponent<AttackObject>();
        auto& look = model.addComponent<engine::Shape>();
        look.kind = engine::Shape::Kind::Capsule;
        look.size = {0.7f, 0.9f, 0.7f};
        // Half the capsule's height of 0.9, which lifts its centre so that its lower end rests at
        // the model's origin.
        look.offset = {0.0f, 0.45f, 0.0f};
        look.colour = art::BallColour(skin + 7);
        templates::AddFighterBillboard(model, "Cat/" + std::to_string(skin), {"Idle", "Run", "Attack"},
                                       {1.0f, 1.0f});
        // Each skin starts hidden, so this loop leaves none on show. The order of `obj` is the
        // skin's number, the same one used in the model's name and its frames' path.
        model.hide();
        skins.obj.emplace_back(model);
    }

    auto& movement = hero.addComponent<Playermovement>(context);
    movement.catmodel = HandleTo(skins);
    if (auto missiles =
            scene.runtime().resources().find<templates::MissileFamily>(templates::kMissilesPath)) {
        // `missiles` is captured by value, because the function is called long after this local
        // has gone. When the resource is missing, the member is left unset.
        movement.MissileTemplateForLevel = [missiles](int level) { return missiles->Missile(level); };
    }
    // The order of the names is the order in `PotionFx`: 0 for the double potion, 1 for the
    // critical one. Both loop and do not start by themselves, so they stay still until told to
    // play.
    for (const char* name : {"DoublePotionFx", "CriticalPotionFx"}) {
        auto& effect = scene.createObject(name, &hero.transform()).addComponent<engine::ParticleEffect>();
        effect.setPlayOnAwake(false);
        effect.setLooping(true);
        effect.setDuration(1.0f);
        movement.PotionFx.push_back(HandleTo(effect));
    }

    // The stick reports to the movement in three events: the start of a drag, each change of
    // direction, and the end of the drag.
    ui::JoystickDef stick{Box("Joystick", {40, 40}, {220, 220})};
    auto& joystick = ui::makeJoystick(scene, controls, stick);
    joystick.onValueChanged.add(movement,
                                [&movement](glm::vec2 direction) { movement.JoyStickMove(direction); });
    joystick.onDragStart.add(movement, [&movement] { movement.MoveBegin(); });
    joystick.onDragEnd.add(movement, [&movement] { movement.MoveEnd(); });
    return movement;
}

// Over the hero's head in the world, a small bar of its hit points.
void AddHeroHpBar(engine::Scene& scene, engine::Transform& worldLayer, HealthObject& hero) {
    auto& holder = ui::makeWidget(scene, worldLayer, WidgetDef::centred("HeroHp", tunables::kHeroHpBarSize));
    ui::SliderDef bar{WidgetDef::stretched("HeroHpBar")};
    bar.interactable = false;
    bar.fillColour = palette::kHeroHp;
    bar.maxValue = hero.MaxHp;
    bar.value = hero.Hp;
    auto& slider = ui::makeSlider(scene, holder.transform(), bar);
    // The world layer lies over the arena's drag panel, so any part that took the pointer would
    // block turning the camera there. The `true` takes in hidden parts as well, which could be
    // shown later.
    for (ui::Graphic* part : holder.getComponentsInChildren<ui::Graphic>(true)) {
        part->setRaycastTarget(false);
    }
    auto& follower = holder.addComponent<WorldFollower>();
    follower.Anchor = engine::Handle<engine::GameObject>(hero.gameObject());
    follower.Body = engine::Handle<engine::GameObject>(slider.gameObject());
    follower.Lift = tunables::kHeroHpBarLift;
    hero.HpBar = HandleTo(slider);
}

// The beat after the hero's fall, over the arena and every window until the loading screen comes.
void AddDefeatedBeat(engine::Scene& scene, engine::Transform& overlays, HealthObject& hero) {
    const layout::WidgetBox& arena = layout::kArena;
    auto& shade = ui::makeImage(scene, overlays, Box("DefeatedBeat", arena.corner, arena.size), nullptr,
                                palette::kTransition);
    // Dims what lies below without catching taps, so the windows and controls under it still
    // answer while it is shown.
    shade.setRaycastTarget(false);
    auto& text = Label(scene, shade.transform(), WidgetDef::stretched("DefeatedText"), 64);
    text.setText(PhraseFor(scene.runtime().device(), ScreenPhrase::Defeated));
    shade.gameObject().hide();
    hero.DefeatedBeat = engine::Handle<engine::GameObject>(shade.gameObject());
}

ObjectSpawner& AddSpawner(engine::Scene& scene, MapLoader& loader, const BattleContext& context,
                          const Services& services) {
    auto& object = scene.createObject("ObjectSpawner");
    object.transform().setPosition(services.rules.SpawnerPosition());
    auto& spawner = object.addComponent<ObjectSpawner>(context);
    using Templates = std::vector<engine::TemplateRef>;
    const auto enemies = scene.runtime().resources().find<Templates>(templates::kEnemiesPath);
    // The shared enemies are used when the runtime has them, else a set is made for this scene.
    // Templates carry the rules they were made with, so the fallback takes the rules of these same
    // services.
    spawner.EnemyTemplates = enemies != nullptr ? *enemies : templates::Enemies(services.rules);
    spawner.loadmap = HandleTo(loader);
    spawner.Record = services.record;
    return spawner;
}

// Components that must tell each other something, connected here so that none
// of them includes the other.
struct BattleParts {
    ObjectSpawner& spawner;
    StageUIInfo& panel;
    HealthObject& hero;
    ItemInven& inven;
    MapLoader& loader;
    PositonBtn& potions;
};

// A boss time-out goes from the panel to the spawner, the spawner's removed and dropped balls go
// to the inventory, and the loader stops the potions while arenas are swapped.
void ConnectBattle(const BattleParts& parts) {
    // The named references are there for the lambdas: they bind to the component itself. Capturing
    // `parts` instead would leave a dangling reference, as the caller passes a temporary.
    ObjectSpawner& spawner = parts.spawner;
    spawner.Listen(parts.hero);
    parts.panel.BossTimeOut.add(spawner, [&spawner] { spawner.OnBossTimeOut(); });
    ItemInven& inven = parts.inven;
    spawner.BallsRemoved.add(inven, [&inven](int level) { inven.DeleteItem(level); });
    spawner.BallDropped.add(inven, [&inven](int level) { inven.AddItem(level); });
    PositonBtn& potions = parts.potions;
    parts.loader.TransitionStarted.add(potions, [&potions] { potions.SetStop(true); });
    parts.loader.TransitionEnded.add(potions, [&potions] { potions.SetStop(false); });
}

// Returns the sky so that AddMapLoader can change its material with the arena; the hero has to
// exist first, as the target to follow.
engine::Skybox& AddCamera(engine::Scene& scene, engine::Transform& arenaLayer, engine::GameObject& hero) {
    auto& object = scene.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0.0f, 2.5f, -tunables::kCameraDistance});
    object.addComponent<engine::Camera>();
    object.addComponent<engine::AudioListener>();
    auto& sky = object.addComponent<engine::Skybox>();
    auto& follow = object.addComponent<CamFollow>();
    follow.target = engine::Handle<engine::GameObject>(hero);
    follow.distance = tunables::kCameraDistance;
    follow.lookAtAngle = tunables::kCameraYaw;
    auto& trigger = object.addComponent<engine::Body>();
    trigger.setSphere(tunables::kCameraTriggerRadius);
    trigger.setTrigger(true);
    // The mask has one bit for each layer, so shifting 1 by the scenery layer's number selects
    // that layer alone. A layer number of 3, for instance, would give 8.
    trigger.setTriggerMask(1u << templates::kSceneryLayer);

    // Dragging anywhere over the arena turns and raises the camera.
    const layout::WidgetBox& arena = layout::kArena;
    // Invisible but still a target for the pointer, as it exists to catch drags. It lies in the
    // lowest layer, so a button or window above it gets the press first.
    auto& panel = ui::makeImage(scene, arenaLayer, Box("CamRotPanel", arena.corner, arena.size), nullptr,
                                palette::kInvisible);
    panel.gameObject().addComponent<CamRotUI>();
    return sky;
}

// The pieces of a kill's reward fly from the enemy to the top bar's counters, over every window.
void AddCoinFlight(engine::Scene& scene, engine::Transform& overlays, TopUI& top) {
    auto& holder = ui::makeWidget(scene, overlays, WidgetDef::stretched("CoinFlight"));
    auto& flight = holder.addComponent<CoinFlight>();
    auto addPieces = [&](const char* name, engine::PictureRef picture,
                         std::vector<engine::Handle<ui::Image>>& pieces) {
        for (int i = 0; i < CoinFlight::kMostPieces; ++i) {
            auto& piece = ui::makeImage(scene, holder.transform(),
                                        WidgetDef::centred(name + std::to_string(i), {36, 36}), picture);
            piece.setRaycastTarget(false);
            piece.gameObject().hide();
            pieces.push_back(HandleTo(piece));
        }
    };
    addPieces("FlyingGold", art::GoldPicture(), flight.GoldPieces);
    addPieces("FlyingGem", art::GemPicture(), flight.GemPieces);
    flight.GoldCounter = kGoldIcon.Centre();
    flight.GemCounter = kGemIcon.Centre();
    // These are the Pop components AddScreen put on the two counters, so `top` must come from
    // there with both texts set.
    flight.GoldPop = engine::Handle<Pop>(top.GoldText->getComponent<Pop>());
    flight.GemPop = engine::Handle<Pop>(top.GemText->getComponent<Pop>());
}

// Its own canvas, so it lies over the full-screen dialogs and the loading screen as well; nothing
// in it takes a tap.
void AddToast(engine::Scene& scene, engine::Transform& layer) {
    auto& holder = ui::makeWidget(scene, layer, WidgetDef::stretched("Toast"));
    holder.addComponent<ui::Canvas>().setSortOrder(layout::kToastSortOrder);
    auto& backing = ui::makeImage(scene, holder.transform(), Box("ToastBox", {100, 600}, {520, 72}), nullptr,
                                  palette::kToast);
    backing.setRaycastTarget(false);
    auto& text = Label(scene, backing.transform(), WidgetDef::stretched("ToastText"), 28);
    // The component sits on the holder, with the box and its text as parts below it that it
    // reaches by handle.
    auto& toast = holder.addComponent<Toast>();
    toast.Backing = HandleTo(backing);
    toast.MessageText = HandleTo(text);
}

// Made early because the BattleContext needs it. Its `CanvasTrans` is filled in later by
// BuildBattleScene, once the view of the world cats exists.
GameDataManager& AddRules(engine::Scene& scene) {
    auto& rules = scene.createObject("GameDataManager").addComponent<GameDataManager>();
    rules.DamageMsg = templates::DamageNumber();
    return rules;
}

}  // namespace

// Builds into an empty scene. Much of the order is forced: the context needs the managers, top bar
// and rules; the hero needs the context; the camera, ball strip and skin screens need the hero;
// and the loader needs the camera's sky.
void BuildBattleScene(engine::Scene& scene, Services& services) {
    const Managers managers = AddManagers(scene, services);
    GooglePlayAPI& api = managers.online;
    auto& canvas = ui::makeCanvas(scene, "Canvas");
    const Layers layers = AddLayers(scene, canvas);
    const ScreenParents parents{layers.controls, layers.windows};
    Screen screen = AddScreen(scene, canvas, layers.controls, services.showFrameRate);
    GameDataManager& rules = AddRules(scene);
    // Given to the rule-bearing components as they are made; the enemy templates find it in the scene.
    BattleContext context{
        .Store = managers.data, .Rules = rules, .TopBar = *screen.top, .DamageMeter = *screen.stats};
    // The panel is made with the context and is then entered in it, so it is built while
    // `StagePanel` is still unset. The hero and the spawner come later and get the context
    // complete.
    StageUIInfo& panel = AddStagePanel(scene, screen, context);
    context.StagePanel = panel;
    // Done after the stage panel is filled in, so that enemies looking the context up in the scene
    // find it with that part set.
    BattleContext::LeaveIn(scene, context);
    auto& movement = AddHero(scene, layers.controls, context, services);
    // Made here, as it follows the hero; the skin screens built further down are handed this
    // camera.
    engine::GameObject& skinCamera = AddSkinCamera(scene, movement);
    auto& sky = AddCamera(scene, layers.arena, movement.gameObject());
    auto world = BuildWorldCats(scene, layers.world, services.rules);
    HealthObject& heroHealth = *movement.gameObject().getComponent<HealthObject>();
    AddHeroHpBar(scene, layers.world, heroHealth);
    // The numbers that float over the arena go under the cats' world view, in the world layer and
    // so below the controls and windows.
    rules.CanvasTrans = engine::Handle<engine::GameObject>(*world.worldView);
    const TransitionOverlay transition = AddTransitionOverlay(scene, layers.transition);
    // Over the transition, which would otherwise dim the first run's hint.
    engine::GameObject& tutorial = AddTutorial(scene, layers.transition, managers.data);
    auto strip = BuildBallStrip(scene, parents, movement);
    // The gauges come in the order of the attack slots, so entry n of `TimeImage` covers slot n.
    movement.TimeImage = strip.attackGauges;
    auto& loader = AddMapLoader(scene, transition, sky);
    ObjectSpawner& spawner = AddSpawner(scene, loader, context, services);
    auto upgrades = BuildUpgradeAndPotions(scene, parents);
    auto equipment = BuildEquipmentScreens(scene, parents);
    auto skinAndAds = BuildSkinAndAds(scene, parents, movement, skinCamera, *world.worldView, services.ads);
    ConnectBattle({spawner, panel, *movement.gameObject().getComponent<HealthObject>(), *strip.inven, loader,
                   *upgrades.potions});

    // From here the dialogs are put on the canvas itself instead of a layer. They come after the
    // six layers there, and so are drawn over them.
    auto settings = BuildSettingsPanel(scene, *screen.canvas, services);
    // Built after the settings, whose panel it is given.
    auto online = BuildOnlineScreens(scene, *screen.canvas, api, *settings.panel);
    AddDefeatedBeat(scene, layers.overlays, heroHealth);
    AddCoinFlight(scene, layers.overlays, *screen.top);
    AddToast(scene, layers.overlays);
    auto exitWindow = BuildExitWindow(scene, *screen.canvas);
    auto loading = BuildLoadingScreen(scene, *screen.canvas);
    // What the loader is to close is gathered in one list, so a new window has to be added here
    // too. The storage header is not listed, since it is shown and hidden with the first storage
    // panel.
    loading.loader->CloseWindow = {engine::Handle<engine::GameObject>(strip.shopWindow),
                                   engine::Handle<engine::GameObject>(upgrades.upgradeWindow),
                                   settings.window,
                                   exitWindow.window,
                                   engine::Handle<engine::GameObject>(tutorial),
                                   engine::Handle<engine::GameObject>(skinAndAds.skinWindow)};
    for (engine::GameObject* window : equipment.windows) {
        loading.loader->CloseWindow.emplace_back(window);
    }
    for (const auto& window : online.windows) {
        loading.loader->CloseWindow.push_back(window);
    }
    for (engine::GameObject* panel : strip.storagePanels) {
        loading.loader->CloseWindow.emplace_back(panel);
    }
    // The exit window stands in both places: among the windows to close and as the one to open.
    loading.loader->OpenWindow = exitWindow.window;

    // Optional, and called last, so whoever joins finds the scene complete with its events
    // connected.
    if (services.joinBattle) {
        services.joinBattle(scene);
    }
}

}  // namespace scenes
