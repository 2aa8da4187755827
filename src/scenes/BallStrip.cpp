/*
 * Builds the ball slots, the storage panels, the item shop and the picture of the dragged ball,
 * and joins them to one ItemInven. BuildBallStrip keeps the scene under construction while its
 * helpers fill a BallStripWidgets, which is both their shared state and the result. Later helpers
 * read what earlier ones left there: the storage button needs the first storage panel, and the
 * inventory takes the slots in the order they were pushed. Pointer events run from a slot to the
 * inventory, and a swap of two balls runs on from the inventory to the hero.
 */
#include "scenes/BallStrip.h"

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "audio/ObjPlay.h"
#include "battle/Playermovement.h"
#include "engine/object_template.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "game_data/ImageManager.h"
#include "items/BuyBTN.h"
#include "items/InvenSlot.h"
#include "items/ItemInven.h"
#include "items/ItemWindow.h"
#include "scenes/ButtonSound.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "screens/Pop.h"
#include "screens/ShownTogether.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using ui::WidgetDef;

// The cloud copy carries slots 0 to 39, so the strip has exactly that many.
constexpr int kAttackSlots = Playermovement::kAttackSlots;
// With two panels these must add up to the 40 slots of the cloud copy: 8 attack slots + 2 * 16 =
// 40.
constexpr int kSlotsPerPanel = 16;
constexpr int kStoragePanels = 2;

constexpr glm::vec2 kSlotSize{80.0f, 80.0f};
// The step leaves 7.5 between slots 80 wide: slot 0 covers 20 to 100, and slot 7 starts at 20 + 7
// * 87.5 = 632.5 and ends at 712.5.
constexpr float kAttackSlotLeft = 20.0f;
constexpr float kAttackSlotStep = 87.5f;
constexpr float kAttackSlotBottom = 300.0f;

// Lower left corners, with y growing upwards. The panels cover 20 to 360 and 370 to 710 across,
// and their lower edge at 420 is 40 above the top of the attack slots (300 + 80).
constexpr std::array<glm::vec2, kStoragePanels> kPanelCorners{{{20.0f, 420.0f}, {370.0f, 420.0f}}};
constexpr glm::vec2 kPanelSize{340.0f, 340.0f};
// Four columns of 80 with 4 between and around them fill the 340 of a panel.
constexpr float kPanelGap = 4.0f;

constexpr glm::vec2 kShopCorner{40.0f, 120.0f};
constexpr glm::vec2 kShopSize{640.0f, 980.0f};
constexpr glm::vec2 kShopButtonSize{290.0f, 150.0f};

// Text-table entries of the labels: "List" for the ball panels, "Item" for the shop.
constexpr int kListText = 0;
constexpr int kItemText = 3;

// A strip along the bottom of the parent, `height` tall.
WidgetDef BottomBand(std::string name, float height) {
    WidgetDef def;
    def.name = std::move(name);
    // The anchors span the parent's full width, so a width of 0 adds nothing to it. With the pivot
    // on the lower edge, the position is the distance of 2 kept from the parent's bottom.
    def.anchorMin = {0.0f, 0.0f};
    def.anchorMax = {1.0f, 0.0f};
    def.pivot = {0.5f, 0.0f};
    def.size = {0.0f, height};
    def.position = {0.0f, 2.0f};
    return def;
}

// Covers the parent, less `inset` in total on each axis: {8, 8} leaves a picture of 72 by 72 in a
// slot of 80. It takes no pointer, so the widget below keeps its presses.
ui::Image& Overlay(engine::Scene& scene, engine::Transform& parent, std::string name, glm::vec4 colour,
                   glm::vec2 inset = {0.0f, 0.0f}) {
    WidgetDef def = WidgetDef::stretched(std::move(name));
    def.size = -inset;
    auto& image = ui::makeImage(scene, parent, def, nullptr, colour);
    image.setRaycastTarget(false);
    return image;
}

// The slot's own image takes the pointer; the ball, the gauge and the level let it through.
void MakeSlot(engine::Scene& scene, engine::Transform& parent, const WidgetDef& def, bool withGauge,
              BallStripWidgets& built) {
    auto& background =
        frames::Dress(ui::makeImage(scene, parent, def, nullptr, palette::kSlot), frames::kSlot);
    auto& slot = background.gameObject().addComponent<InvenSlot>();
    slot.ItemImage = engine::Handle<ui::Image>(
        Overlay(scene, background.transform(), "Ball", glm::vec4(1.0f), {8.0f, 8.0f}));
    // Made between the ball and the level, as later children are drawn over earlier ones: the
    // gauge shades the ball and the number stays readable.
    if (withGauge) {
        auto& gauge = Overlay(scene, background.transform(), "AttackGauge", palette::kAttackGauge);
        gauge.setFillMethod(ui::FillMethod::Vertical);
        built.attackGauges.emplace_back(gauge);
    }
    slot.LevelTxt =
        engine::Handle<ui::Text>(Label(scene, background.transform(), BottomBand("Level", 24.0f), 18));
    slot.LevelTxt->gameObject().addComponent<Pop>();
    built.slots.push_back(&slot);
}

// Has to run before AddStoragePanels: a slot's place in `built.slots` is its number, and the
// attack slots are 0 to 7. The gauges are pushed in the same order, so gauge n belongs to attack
// slot n.
void AddAttackSlots(engine::Scene& scene, engine::Transform& canvas, BallStripWidgets& built) {
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const glm::vec2 corner{kAttackSlotLeft + kAttackSlotStep * static_cast<float>(slot),
                               kAttackSlotBottom};
        MakeSlot(scene, canvas, Box("AttackSlot" + std::to_string(slot), corner, kSlotSize), true, built);
    }
}

void AddStoragePanels(engine::Scene& scene, engine::Transform& canvas, BallStripWidgets& built) {
    const ui::LayoutSettings grid = GridOf(kSlotSize, 4, kPanelGap, kPanelGap);
    // Counts on from the attack slots and is not reset between panels: the first panel gets slots
    // 8 to 23, the second 24 to 39.
    int slot = kAttackSlots;
    for (int panel = 0; panel < kStoragePanels; ++panel) {
        auto& area = ui::makeImage(scene, canvas,
                                   Box("InvenSlotList" + std::to_string(panel),
                                       kPanelCorners[static_cast<std::size_t>(panel)], kPanelSize),
                                   nullptr, palette::kStripPanel);
        frames::Dress(area, frames::kWindow);
        area.gameObject().addComponent<ui::LayoutGroup>().setSettings(grid);
        for (int cell = 0; cell < kSlotsPerPanel; ++cell, ++slot) {
            // The slot gets no corner of its own, as the grid on the panel places its children.
            MakeSlot(scene, area.transform(), WidgetDef::centred("Slot" + std::to_string(slot), kSlotSize),
                     false, built);
        }
        area.gameObject().hide();
        built.storagePanels.push_back(&area.gameObject());
    }
}

// Needs the storage panels built already, as it hangs the header on the first of them; with an
// empty list front() would be undefined.
void AddOpenButton(engine::Scene& scene, engine::Transform& canvas, ItemInven& inven,
                   BallStripWidgets& built) {
    auto& button =
        MakeMenuButton(scene, canvas, "OpenInvenBtn", layout::kOpenInventoryButton, kListText, "Storage");
    button.onClick.add(inven, [&inven] { inven.OnOpenInvenClick(); });
    auto& mask = Overlay(scene, button.transform(), "OpenBtnMask", palette::kDisabledMask);
    mask.gameObject().hide();
    // Above the first panel, shown with it, as the storage is open whenever that one is: the
    // storage's title and close button. Not in the panel, whose grid would make them cells.
    engine::GameObject& first = *built.storagePanels.front();
    // The header starts 4 above the panel, at 420 + 340 + 4 = 764. Its close button takes the last
    // 56 of the 340, from 284 on, which leaves a gap of 14 after the title.
    const glm::vec2 corner = kPanelCorners.front() + glm::vec2(0.0f, kPanelSize.y + 4.0f);
    auto& header = ui::makeWidget(scene, canvas, Box("StorageHeader", corner, {kPanelSize.x, 56.0f}));
    MakeLabel(scene, header.transform(), Box("StorageTitle", {0.0f, 0.0f}, {270.0f, 56.0f}), kListText, 30);
    auto& close =
        MakeCloseButton(scene, header.transform(),
                        Box("CloseBtn", {kPanelSize.x - 56.0f, 0.0f}, {56.0f, 56.0f}), palette::kButton);
    close.onClick.add(inven, [&inven] { inven.OnCloseInvenClick(); });
    header.hide();
    first.addComponent<ShownTogether>().Companion = engine::Handle<engine::GameObject>(header);
    built.closeInvenButton = &close;
    built.openInvenButton = &button;
    built.openBtnMask = &mask.gameObject();
}

// Every shop button is a copy of this; its click goes to the shop by message.
engine::TemplateRef BuyButtonTemplate() {
    return engine::makeTemplate("BuyBTN", [](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        ui::placeWidget(root, WidgetDef::centred("BuyBTN", kShopButtonSize));
        auto& background = root.addComponent<ui::Image>();
        background.setColour(palette::kButton);
        frames::Dress(background, frames::kButton);
        auto& button = root.addComponent<ui::Button>();
        button.setTargetGraphic(&background);
        auto& buy = root.addComponent<BuyBTN>();
        button.onClick.add(buy, [&buy] { buy.OnClick(); });

        auto& picture =
            ui::makeImage(scene, root.transform(), Box("BtnImage", {15.0f, 25.0f}, {100.0f, 100.0f}));
        // Pictures on the button let the pointer through, so a press on them still lands on the
        // button's own background.
        picture.setRaycastTarget(false);
        picture.setPreserveAspect(true);
        buy.BtnImage = engine::Handle<ui::Image>(picture);
        buy.NameText = engine::Handle<ui::Text>(
            Label(scene, root.transform(), Box("NameText", {125.0f, 80.0f}, {150.0f, 50.0f}), 26));
        // Without an ImageManager the coin is made with no picture, where reading through the
        // pointer would crash.
        auto* images = ImageManager::current.get();
        auto& gold = ui::makeImage(scene, root.transform(), Box("Gold", {130.0f, 30.0f}, {30.0f, 30.0f}),
                                   images != nullptr ? images->GetGoldImage() : nullptr);
        gold.setRaycastTarget(false);
        buy.PriceText = engine::Handle<ui::Text>(
            Label(scene, root.transform(), Box("PriceText", {165.0f, 20.0f}, {110.0f, 50.0f}), 26));
        auto& count = Label(scene, root.transform(), Box("CountText", {15.0f, 4.0f}, {100.0f, 30.0f}), 22);
        count.gameObject().addComponent<Pop>();
        buy.CountText = engine::Handle<ui::Text>(count);
    });
}

// The window goes under `parents.windows` and its open button under `parents.controls`. The button
// cannot sit inside the panel, since it has to stay visible while the panel is hidden.
void AddShop(engine::Scene& scene, const ScreenParents& parents, ItemInven& inven, BallStripWidgets& built) {
    auto& panel = ui::makeImage(scene, parents.windows, Box("ItemWindow", kShopCorner, kShopSize), nullptr,
                                palette::kStripPanel);
    frames::Dress(panel, frames::kWindow);
    auto& window = panel.gameObject().addComponent<ItemWindow>();
    window.InvenWindow = engine::Handle<ItemInven>(inven);
    window.BuyBtnTemplate = BuyButtonTemplate();

    MakeLabel(scene, panel.transform(), Box("Title", {20.0f, 900.0f}, {520.0f, 60.0f}), kItemText, 36);
    auto& close = MakeCloseButton(scene, panel.transform(), Box("CloseBtn", {560.0f, 900.0f}, {60.0f, 60.0f}),
                                  palette::kButton);
    close.onClick.add(window, [&window] { window.gameObject().hide(); });
    SoundOnClick(close);
    panel.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;

    auto& list = ui::makeWidget(scene, panel.transform(), Box("ParTrans", {20.0f, 40.0f}, {600.0f, 840.0f}));
    // Two buttons of 290 with 20 between them fill the list's width of 600. Five rows take 5 * 150
    // + 4 * 20 = 830 of its 840 in height.
    list.addComponent<ui::LayoutGroup>().setSettings(GridOf(kShopButtonSize, 2, 20.0f));
    window.ParTrans = engine::Handle<engine::GameObject>(list);
    panel.gameObject().hide();

    auto& open =
        MakeMenuButton(scene, parents.controls, "ItemShopBtn", layout::kItemShopButton, kItemText, "Shop");
    open.onClick.add(window, [&window] { window.gameObject().show(); });
    built.shopWindow = &panel.gameObject();
    built.itemWindow = &window;
    built.openShopButton = &open;
    built.closeShopButton = &close;
}

}  // namespace

BallStripWidgets BuildBallStrip(engine::Scene& scene, const ScreenParents& parents, Playermovement& hero) {
    BallStripWidgets built;
    engine::Transform& canvas = parents.controls;
    // The inventory refreshes as it wakes, so it must wake with its slots and player set.
    scene.beginConstruction();
    auto& inven = scene.createObject("ItemInven", &canvas).addComponent<ItemInven>();
    // Both slot numbers go to the hero, who is told of a swap by this event and not by a call
    // written into the inventory.
    inven.BallsSwapped.add(hero, [&hero](int source, int target) { hero.ChangeTime(source, target); });
    AddAttackSlots(scene, canvas, built);
    AddStoragePanels(scene, canvas, built);
    // Keeps the order of `built.slots`, so an index into `slotlist` is the slot's number. Sorting
    // or skipping here would make the inventory act on the wrong ball.
    for (InvenSlot* slot : built.slots) {
        inven.slotlist.emplace_back(slot);
        slot->Pressed.add(inven, [&inven](int index) { inven.SelectSlot(index); });
        slot->Entered.add(inven, [&inven](int index) { inven.SelectSlotEnter(index); });
        // A release hands on no index, so the inventory has the slots pressed and entered before
        // it to go by.
        slot->Released.add(inven, [&inven](int /*index*/) { inven.ReleaseSlot(); });
        slot->Hidden.add(inven, [&inven](int index) { inven.ForgetHiddenSlot(index); });
    }
    for (engine::GameObject* panel : built.storagePanels) {
        inven.InvenSlotList.emplace_back(panel);
    }
    AddOpenButton(scene, canvas, inven, built);
    // Set after AddOpenButton, which makes the mask; before that call the pointer is still null.
    inven.OpenBtnMask = engine::Handle<engine::GameObject>(*built.openBtnMask);
    AddShop(scene, parents, inven, built);

    // Last, so the dragged ball is drawn over every panel.
    auto& mouse = ui::makeImage(scene, canvas, WidgetDef::centred("MouseSprite", kSlotSize));
    // The picture is dragged along with the pointer, so if it took presses it would hide the slots
    // beneath from it.
    mouse.setRaycastTarget(false);
    mouse.gameObject().hide();
    inven.MouseSprite = engine::Handle<ui::Image>(mouse);
    built.mouseSprite = &mouse;
    built.inven = &inven;
    // The inventory's handles have to be set by this point. An assignment moved below it would
    // come after the inventory has woken and refreshed.
    scene.endConstruction();
    return built;
}

}  // namespace scenes
