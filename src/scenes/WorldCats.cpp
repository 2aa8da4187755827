/*
 * Builds the world cats and the widgets that float over them. BuildWorldCats first makes the
 * overlay, then the canvas manager, which receives the overlay and two widget templates, and last
 * the cats, one for each entry of the tunables table. Every cat is a root object with the
 * navigation agent and the unit logic, plus a child model with the animator and the looks. The
 * objects belong to the scene; the returned struct only points at them.
 */
#include "scenes/WorldCats.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene.h"
#include "engine/shape.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "scenes/BattleTemplates.h"
#include "scenes/Frames.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/Rules.h"
#include "scenes/Tunables.h"
#include "scenes/WidgetPlacing.h"
#include "world/CanvasManager.h"
#include "world/CatShopBase.h"
#include "world/RewardClicker.h"
#include "world/UnitAI.h"
#include "world/WorldBuyBtn.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::AnimatorCondition;
using engine::AnimatorParameter;

constexpr glm::vec2 kBubbleSize{72.0f, 72.0f};
constexpr glm::vec2 kPriceSize{96.0f, 40.0f};
constexpr glm::vec4 kBubbleColour{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kPriceColour{0.95f, 0.8f, 0.45f, 1.0f};
// Element 0 is for cats of type 0, element 1 for all other types.
constexpr std::array<glm::vec4, 2> kCatColours{{{0.95f, 0.7f, 0.4f, 1.0f}, {0.55f, 0.55f, 0.6f, 1.0f}}};

// Looping clips suit states that last until a parameter changes; Gold and Get are made without
// looping because they play once and give way to Idle.
std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop) {
    return std::make_shared<const engine::AnimationClip>(
        engine::AnimationClip{std::move(name), length, loop, {}});
}

// Sitting while not owned; idle and walking once active; a short hop for a
// coin collected and one for an item handed over.
std::shared_ptr<const engine::AnimatorController> WorldCatController() {
    // One graph serves all cats, and each animator is handed the same read-only copy.
    engine::AnimatorController controller;
    controller.name = "WorldCat";
    // Code that drives a cat must use these exact names. State is compared with 0 for sitting and
    // 1 for being up; another value, such as 2, matches no transition and leaves the cat as it is.
    controller.parameters = {AnimatorParameter::integer("State"), AnimatorParameter::boolean("Run"),
                             AnimatorParameter::trigger("Gold"), AnimatorParameter::trigger("Get")};
    controller.states = {{"Sit", Clip("Sit", 2.0f, true)},
                         {"Idle", Clip("Idle", 1.5f, true)},
                         {"Run", Clip("Run", 0.5f, true)},
                         {"Gold", Clip("Gold", 0.6f, false)},
                         {"Get", Clip("Get", 0.8f, false)}};
    // No transition leads from Sit to Gold or Get, so a hop starts only from Idle or Run. Both
    // hops return to Idle without a condition, and a cat whose State fell to 0 during a hop passes
    // through Idle before it sits.
    controller.transitions = {
        {"Sit", "Idle", {AnimatorCondition::equals("State", 1)}},
        {"Idle", "Sit", {AnimatorCondition::equals("State", 0)}},
        {"Run", "Sit", {AnimatorCondition::equals("State", 0)}},
        {"Idle", "Run", {AnimatorCondition::isTrue("Run")}},
        {"Run", "Idle", {AnimatorCondition::isFalse("Run")}},
        {"Idle", "Gold", {AnimatorCondition::triggered("Gold")}},
        {"Run", "Gold", {AnimatorCondition::triggered("Gold")}},
        {"Idle", "Get", {AnimatorCondition::triggered("Get")}},
        {"Run", "Get", {AnimatorCondition::triggered("Get")}},
        {"Gold", "Idle", {}, true},
        {"Get", "Idle", {}, true},
    };
    // A cat sits from the start, until State becomes 1.
    controller.entryState = "Sit";
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

// The builder works only on the root it is given, so the handles and the click callback of a
// bubble stay within that bubble.
engine::TemplateRef BubbleTemplate() {
    return engine::makeTemplate("RewardClicker", [](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        ui::placeWidget(root, ui::WidgetDef::centred("RewardClicker", kBubbleSize));
        auto& clicker = root.addComponent<RewardClicker>();
        auto& body =
            ui::makeButton(scene, root.transform(), ui::WidgetDef::stretched("Bubble"), kBubbleColour);
        // makeButton returns the button, so the image to dress is fetched from the button's own
        // object.
        frames::Dress(*body.gameObject().getComponent<ui::Image>(), frames::kBubble);
        body.onClick.add(clicker, [&clicker] { clicker.OnClick(); });
        auto& picture = ui::makeImage(scene, body.transform(), ui::WidgetDef::centred("ItemImage", {52, 52}));
        // The picture covers most of the button, 52 of 72 units each way; it must not take the tap
        // meant for the button beneath.
        picture.setRaycastTarget(false);
        picture.setPreserveAspect(true);
        clicker.ItemImage = HandleTo(picture);
        // The box runs from x 30 to 72, flush with the bubble's right edge, so the right-aligned
        // count sits in the lower right corner.
        clicker.StockText = HandleTo(Label(scene, body.transform(), Box("Stock", {30, 0}, {42, 22}), 16,
                                           ui::TextAlignment::MiddleRight));
        // Body is the child button, not the root: hiding it leaves the object that carries the
        // component active.
        clicker.Body = engine::Handle<engine::GameObject>(body.gameObject());
    });
}

// Built like the bubble: component on the root, visible button as its child, handles filled once
// the parts exist.
engine::TemplateRef PriceTemplate() {
    return engine::makeTemplate("WorldBuyBtn", [](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        ui::placeWidget(root, ui::WidgetDef::centred("WorldBuyBtn", kPriceSize));
        auto& buy = root.addComponent<WorldBuyBtn>();
        auto& body =
            ui::makeButton(scene, root.transform(), ui::WidgetDef::stretched("PriceButton"), kPriceColour);
        frames::Dress(*body.gameObject().getComponent<ui::Image>(), frames::kPlate);
        body.onClick.add(buy, [&buy] { buy.OnBuy(); });
        // The coin takes x 4 to 32 and the price x 34 to 94, which together fit the plate's width
        // of 96.
        auto& coin =
            ui::makeImage(scene, body.transform(), Box("BuyImage", {4, 6}, {28, 28}), art::GoldPicture());
        coin.setRaycastTarget(false);
        buy.BuyImage = HandleTo(coin);
        auto& price = Label(scene, body.transform(), Box("BuyPrice", {34, 0}, {60, 40}), 22);
        buy.BuyPrice = HandleTo(price);
        buy.Body = engine::Handle<engine::GameObject>(body.gameObject());
    });
}

// Movement acts on the root while animation and looks sit on the child, so the model follows the
// agent without either writing to the other's transform.
UnitAI& AddCat(engine::Scene& scene, int index, const tunables::WorldCatPlace& place, float speed,
               const std::shared_ptr<const engine::AnimatorController>& controller) {
    auto& cat = scene.createObject("WorldCat" + std::to_string(index));
    cat.transform().setPosition({place.x, 0.0f, place.z});
    auto& agent = cat.addComponent<engine::NavAgent>();
    agent.setSpeed(speed);
    auto& model = scene.createObject("Model", &cat.transform());
    model.addComponent<engine::Animator>().setController(controller);
    auto& look = model.addComponent<engine::Shape>();
    look.kind = engine::Shape::Kind::Capsule;
    look.size = {0.26f, 0.36f, 0.26f};
    // Half the height of 0.36, which lifts the capsule's centre so that it stands on the ground
    // rather than half sunk in it.
    look.offset = {0.0f, 0.18f, 0.0f};
    // Any type other than 0 maps to 1, so a new type cannot index past the two colours.
    look.colour = kCatColours[static_cast<std::size_t>(place.type == 0 ? 0 : 1)];
    // Six coats drawn for the world cats, none dressed like the hero; sitting shows the idle frames.
    templates::AddFighterBillboard(model, "WorldCat/" + std::to_string(index % 6), {"Idle", "Run"},
                                   {0.45f, 0.45f});
    auto& unit = cat.addComponent<UnitAI>();
    unit.type = place.type;
    return unit;
}

}  // namespace

WorldCatsBuilt BuildWorldCats(engine::Scene& scene, engine::Transform& layer, const Rules& rules) {
    WorldCatsBuilt built;
    built.worldView = &ui::makeWidget(scene, layer, ui::WidgetDef::stretched("WorldView"));

    auto& manager = scene.createObject("CanvasManager").addComponent<CanvasManager>();
    // The overlay has to exist before this handle is made from it.
    manager.CanvasTransForm = engine::Handle<engine::GameObject>(*built.worldView);
    manager.RewardTemplate = BubbleTemplate();
    manager.WorldClickTemplate = PriceTemplate();
    built.canvasManager = &manager;

    auto& shop = scene.createObject("CatShopBase").addComponent<CatShopBase>();
    const auto controller = WorldCatController();
    // The table's order is the numbering: entry 7 becomes WorldCat7, takes coat 7 % 6 = 1, and is
    // added to both lists in that turn. Reordering the table renumbers the cats.
    for (std::size_t index = 0; index < tunables::kWorldCats.size(); ++index) {
        UnitAI& cat = AddCat(scene, static_cast<int>(index), tunables::kWorldCats[index], rules.worldCatSpeed,
                             controller);
        shop.UnitList.emplace_back(cat);
        built.cats.push_back(&cat);
    }
    return built;
}

}  // namespace scenes
