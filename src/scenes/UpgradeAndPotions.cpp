#include "scenes/UpgradeAndPotions.h"

#include <cstddef>
#include <string>

#include "audio/ObjPlay.h"
#include "engine/object_template.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "items/PositonBtn.h"
#include "items/UpGradeItem.h"
#include "items/UpgradeWindow.h"
#include "scenes/ButtonSound.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/PriceTag.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "screens/Pop.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using ui::WidgetDef;

// Text-table entries of the static labels.
constexpr int kUpgradeTitleText = 4;
constexpr int kUpgradeButtonText = 43;
constexpr int kBallTabText = 55;
constexpr int kBuffTabText = 56;
constexpr int kPackPriceText = 28;
// Per potion, critical first: its name and the name of its pack of five.
constexpr int kPotionNameText[] = {1, 2};
constexpr int kPotionPackText[] = {61, 62};

constexpr float kRowHeight = 110.0f;

// One upgrade row: its picture on the left, title and description, level and price on the right.
// Everything in it lets the pointer through to the row's button.
void BuildUpgradeRow(engine::GameObject& root) {
    engine::Scene& scene = root.scene();
    WidgetDef size;
    size.size = {0.0f, kRowHeight};
    ui::placeWidget(root, size);
    auto& background = root.addComponent<ui::Image>();
    background.setColour(palette::kRow);
    frames::Dress(background, frames::kRow);
    auto& button = root.addComponent<ui::Button>();
    button.setTargetGraphic(&background);

    auto& item = root.addComponent<UpGradeItem>();
    auto& picture = ui::makeImage(scene, root.transform(), Box("ItemImage", {10, 10}, {90, 90}));
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    item.ItemImage = HandleTo(picture);
    item.TitleText = HandleTo(Label(scene, root.transform(), Box("TitleText", {110, 58}, {370, 42}), 24,
                                    ui::TextAlignment::MiddleLeft));
    item.ContentsText = HandleTo(Label(scene, root.transform(), Box("ContentsText", {110, 12}, {370, 42}), 20,
                                       ui::TextAlignment::MiddleLeft));
    item.LevelText = HandleTo(Label(scene, root.transform(), Box("LevelText", {490, 58}, {130, 42}), 24,
                                    ui::TextAlignment::MiddleRight));
    item.LevelText->gameObject().addComponent<Pop>();
    item.PriceText = HandleTo(
        MakePriceTag(scene, root.transform(), "PriceText", {500, 16}, {130, 34}, art::GoldPicture(), 22));
    button.onClick.add(item, [&item] { item.OnClick(); });
}

// A tab panel filling the window's body, holding one scroll view of rows; its content is the rows' container.
engine::GameObject& AddTabPanel(engine::Scene& scene, engine::Transform& window, UpgradeWindow& upgrades,
                                const std::string& name) {
    auto& panel = ui::makeWidget(scene, window, Box(name, {20, 20}, {640, 840}));
    ui::ScrollViewDef list;
    list.widget = WidgetDef::stretched(name + "List");
    ui::LayoutSettings rows;
    rows.kind = ui::LayoutKind::Vertical;
    rows.padding = {8.0f, 8.0f, 8.0f, 8.0f};
    rows.spacing = {0.0f, 8.0f};
    list.layout = rows;
    auto& scroll = ui::makeScrollView(scene, panel.transform(), list);
    upgrades.BuyWindow.emplace_back(panel);
    upgrades.ContensTrans.emplace_back(scroll.content()->gameObject());
    return panel;
}

void BuildUpgradeWindow(engine::Scene& scene, engine::Transform& canvas, UpgradeAndPotionWidgets& built) {
    auto& background =
        ui::makeImage(scene, canvas, Box("UpgradeWindow", {20, 100}, {680, 1020}), nullptr, palette::kWindow);
    frames::Dress(background, frames::kWindow);
    engine::GameObject& window = background.gameObject();
    auto& upgrades = window.addComponent<UpgradeWindow>();
    upgrades.UpgradeItemTemplate = engine::makeTemplate("UpGradeItem", BuildUpgradeRow);
    window.addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;

    MakeLabel(scene, window.transform(), Box("Title", {20, 950}, {480, 60}), kUpgradeTitleText, 36);
    auto& close = MakeCloseButton(scene, window.transform(), Box("CloseButton", {600, 950}, {60, 60}),
                                  palette::kUpgradeButton);
    close.onClick.add(window, [&window] { window.hide(); });
    SoundOnClick(close);

    const int tabTexts[] = {kBallTabText, kBuffTabText};
    for (int tab = 0; tab < 2; ++tab) {
        auto& button =
            MakeLabelledButton(scene, window.transform(),
                               Box(layout::UpgradeTabName(tab), {20.0f + 330.0f * tab, 880}, {310, 60}),
                               tabTexts[tab], 26, palette::kUpgradeButton);
        frames::Dress(*button.gameObject().getComponent<ui::Image>(), frames::kTab);
        button.onClick.add(upgrades, [&upgrades, tab] { upgrades.OnActiveWindow(tab); });
        built.tabs[static_cast<std::size_t>(tab)] = &button;
    }
    AddTabPanel(scene, window.transform(), upgrades, "BallPanel");
    AddTabPanel(scene, window.transform(), upgrades, "BuffPanel").hide();

    built.upgradeWindow = &window;
    built.upgrades = &upgrades;
    built.closeUpgrade = &close;
}

void AddOpenButton(engine::Scene& scene, engine::Transform& canvas, UpgradeAndPotionWidgets& built) {
    const layout::WidgetBox& box = layout::kUpgradeButton;
    built.openUpgrade =
        &MakeLabelledButton(scene, canvas, Box("UpgradeButton", box.corner, box.size), kUpgradeButtonText, 20,
                            palette::kUpgradeButton, art::IconPicture("Upgrade"));
}

struct PotionWidgets {
    ui::Button* button = nullptr;
    ui::Image* running = nullptr;
};

// One potion in a 200 x 100 strip of the panel: its name over the strip, its
// button with the running image over it and the count along its foot, the buy
// button (the pack and its price) on the right, the refill gauge below. Every
// label keeps the smallest readable size, and the panel the place it covers
// over the arena, so no tap that reached the cats behind it is taken.
PotionWidgets AddPotion(engine::Scene& scene, PositonBtn& potions, int index, float bottom, glm::vec4 colour,
                        UpgradeAndPotionWidgets& built) {
    engine::Transform& panel = potions.transform();
    const std::string name = index == PositonBtn::kCriPotion ? "Cri" : "Double";
    const auto which = static_cast<std::size_t>(index);
    MakeLabel(scene, panel, Box(name + "Name", {4, bottom + 79}, {192, 21}), kPotionNameText[which], 16);

    PotionWidgets made;
    made.button = &ui::makeButton(scene, panel, Box(name + "Btn", {4, bottom + 20}, {56, 56}),
                                  colour * glm::vec4(0.4f, 0.4f, 0.4f, 1.0f));
    frames::Dress(*made.button->gameObject().getComponent<ui::Image>(), frames::kButton);
    WidgetDef icon = WidgetDef::stretched(name + "Icon");
    icon.size = {-4.0f, -4.0f};
    MakeIcon(scene, made.button->transform(), icon, art::IconPicture("Potion/" + std::to_string(index)));
    // While the potion runs its glow sweeps round over the bottle, and drains as the time runs out.
    made.running =
        &ui::makeImage(scene, made.button->transform(), WidgetDef::stretched(name + "Image"),
                       index == PositonBtn::kCriPotion ? art::CriticalPotionGlow() : art::DoublePotionGlow());
    made.running->setFillMethod(ui::FillMethod::Radial360);
    made.running->setRaycastTarget(false);

    auto& count = Label(scene, panel, Box(name + "Count", {2, bottom + 15}, {60, 21}), 16,
                        ui::TextAlignment::MiddleCenter);
    count.gameObject().addComponent<Pop>();
    potions.PotionCountText.push_back(HandleTo(count));
    made.button->gameObject().addComponent<Pop>();

    auto& buy = ui::makeButton(scene, panel, Box(name + "Buy", {64, bottom + 16}, {132, 62}),
                               palette::kUpgradeButton);
    frames::Dress(*buy.gameObject().getComponent<ui::Image>(), frames::kButton);
    // The pack's name takes two lines, so it gets the taller part of the button: smaller than the
    // smallest readable size, its "5" read as an "S".
    MakeLabel(scene, buy.transform(), Box("PackText", {2, 20}, {128, 41}), kPotionPackText[which], 16);
    MakeIcon(scene, buy.transform(), Box("PriceIcon", {14, 2}, {19, 19}), art::GemPicture());
    MakeLabel(scene, buy.transform(), Box("PriceText", {33, 1}, {87, 21}), kPackPriceText, 16);
    buy.onClick.add(potions, [&potions, index] { potions.BuyPotion(index); });
    built.buyPotion[which] = &buy;

    ui::SliderDef gauge;
    gauge.widget = Box(name + "Gauge", {4, bottom + 3}, {192, 10});
    gauge.interactable = false;
    gauge.maxValue = index == PositonBtn::kCriPotion ? 60.0f : 40.0f;
    gauge.fillColour = colour;
    gauge.backgroundColour = palette::kInset;
    auto& slider = ui::makeSlider(scene, panel, gauge);
    frames::DressSlider(slider);
    potions.GetPotionSlider.push_back(HandleTo(slider));
    return made;
}

void BuildPotionPanel(engine::Scene& scene, engine::Transform& canvas, UpgradeAndPotionWidgets& built) {
    auto& panel =
        ui::makeImage(scene, canvas, Box("PositonBtn", {510, 760}, {200, 200}), nullptr, palette::kInset);
    frames::Dress(panel, frames::kInset);
    auto& potions = panel.gameObject().addComponent<PositonBtn>();

    const PotionWidgets cri =
        AddPotion(scene, potions, PositonBtn::kCriPotion, 100, palette::kCritical, built);
    potions.CriBtn = HandleTo(*cri.button);
    potions.CriImage = HandleTo(*cri.running);
    cri.button->onClick.add(potions, [&potions] { potions.OnCriClick(); });

    const PotionWidgets twin =
        AddPotion(scene, potions, PositonBtn::kDoublePotion, 0, palette::kDouble, built);
    potions.DoubleBtn = HandleTo(*twin.button);
    potions.DoubleImage = HandleTo(*twin.running);
    twin.button->onClick.add(potions, [&potions] { potions.OnDoubleClick(); });

    built.potions = &potions;
}

}  // namespace

UpgradeAndPotionWidgets BuildUpgradeAndPotions(engine::Scene& scene, const ScreenParents& parents) {
    UpgradeAndPotionWidgets built;
    // Fields first, wake-up after, as scene data would have it.
    scene.beginConstruction();
    BuildPotionPanel(scene, parents.controls, built);
    AddOpenButton(scene, parents.controls, built);
    BuildUpgradeWindow(scene, parents.windows, built);
    engine::GameObject& window = *built.upgradeWindow;
    built.openUpgrade->onClick.add(window, [&window] { window.show(); });
    window.hide();
    scene.endConstruction();
    return built;
}

}  // namespace scenes
