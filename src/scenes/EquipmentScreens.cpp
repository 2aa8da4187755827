/*
 * Builds the equipment screen, the draw shop and the detail, combination and result windows,
 * leaves them hidden, and joins their buttons to the components that do the work. One
 * EquipmentWidgets record passes through the Add functions: each writes down what it made, and
 * later ones read it back. The order of calls therefore matters: the cell templates come first,
 * the shop precedes the result panel, the detail window precedes the combination window, and the
 * menu buttons come last. All widgets are created between the scene's beginConstruction and
 * endConstruction, so links between windows can be filled in before any component wakes.
 */
#include "scenes/EquipmentScreens.h"

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "audio/ObjPlay.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "items/CombiWindow.h"
#include "items/EquipItemSlot.h"
#include "items/EquipList.h"
#include "items/EquipSettingWindow.h"
#include "items/EquipShop.h"
#include "items/EquipWindow.h"
#include "scenes/ButtonSound.h"
#include "scenes/EmptyListHint.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/PriceTag.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "screens/ResultWindow.h"
#include "screens/ShownTogether.h"
#include "text/ScreenPhrases.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using ui::WidgetDef;

// Six stars cover every value a draw or a combination can make.
constexpr int kStarPictures = 6;
// Exactly the four pieces a combination takes, in the order it takes them.
constexpr int kCombiPieces = 4;

// Text-table entries of the static labels.
constexpr int kTypeNameText = 14;
constexpr int kCombinationText = 22;
constexpr int kEquipText = 23;
constexpr int kShopText = 8;
// This entry and the ten-draw one are the first of a run, to which the equipment type is added:
// type 2 reads 32 for one draw and 36 for ten. With four types the runs are 30 to 33 and 34 to 37,
// so they touch but do not overlap.
constexpr int kDrawOneText = 30;
constexpr int kDrawTenText = 34;
constexpr int kResultText = 60;
constexpr int kCombineHintText = 64;

// Windows and the bottom menu, in canvas units.
constexpr glm::vec2 kWindowCorner{20.0f, 100.0f};
constexpr glm::vec2 kWindowSize{680.0f, 1020.0f};
constexpr glm::vec2 kDetailCorner{110.0f, 380.0f};
constexpr glm::vec2 kDetailSize{500.0f, 560.0f};
constexpr glm::vec2 kCombiCorner{60.0f, 300.0f};
constexpr glm::vec2 kCombiSize{600.0f, 700.0f};
constexpr glm::vec2 kResultCorner{60.0f, 250.0f};
constexpr glm::vec2 kResultSize{600.0f, 800.0f};
constexpr glm::vec2 kCloseSize{60.0f, 60.0f};

// Four list columns of two cells each fill the screen's width.
constexpr float kListLeft = 10.0f;
// The fourth column starts at 10 + 3 * 166 = 508 and ends at 668, inside the window's width of
// 680.
constexpr float kListStep = 166.0f;
// Placed 20 above the window's bottom edge, a list ends at 625, just under the type names that
// start at 630.
constexpr glm::vec2 kListSize{160.0f, 605.0f};
// Two cells and the gap take 74 + 4 + 74 = 152 of the list's 160; a wider cell would soon cost the
// second column.
constexpr glm::vec2 kListCellSize{74.0f, 100.0f};
constexpr float kListGap = 4.0f;
constexpr glm::vec2 kEquippedSize{150.0f, 130.0f};
// Five cells and four gaps of 10 make 5 * 104 + 40 = 560, exactly the width of the result area, so
// ten pieces take two rows.
constexpr glm::vec2 kResultCellSize{104.0f, 140.0f};
constexpr glm::vec2 kCombiPieceSize{120.0f, 160.0f};

// The part of the parent between two fractions of its width and height.
WidgetDef Part(std::string name, glm::vec2 from, glm::vec2 to) {
    // A stretched widget takes its extent from its anchors, so moving them to the two fractions
    // makes the part follow the parent's size.
    WidgetDef def = WidgetDef::stretched(std::move(name));
    def.anchorMin = from;
    def.anchorMax = to;
    return def;
}

// In the window's upper right corner.
ui::Button& CloseButton(engine::Scene& scene, engine::Transform& window, glm::vec2 windowSize) {
    // Positions count from the lower left corner. For the 680 by 1020 window this gives (610,
    // 950), 10 units in from the top and right edges and clear of the title, which ends at 580.
    const glm::vec2 corner = windowSize - kCloseSize - glm::vec2(10.0f);
    auto& close = MakeCloseButton(scene, window, Box("CloseBtn", corner, kCloseSize), palette::kButton);
    // The sound is a listener of its own; the caller adds a second one that hides its window.
    SoundOnClick(close);
    return close;
}

ui::Image& Window(engine::Scene& scene, engine::Transform& canvas, std::string name, glm::vec2 corner,
                  glm::vec2 size) {
    return frames::Dress(
        ui::makeImage(scene, canvas, Box(std::move(name), corner, size), nullptr, palette::kWindow),
        frames::kWindow);
}

// A window opened over the equipment screen or the draw shop, smaller than they are: a sheet the
// size of theirs goes under it while it is open.
ui::Image& ChildWindow(engine::Scene& scene, engine::Transform& canvas, const std::string& name,
                       glm::vec2 corner, glm::vec2 size) {
    // The sheet is made before the window so that it is drawn under it. It starts hidden, as the
    // window itself will be once its builder is done, and ShownTogether then pairs the two. The
    // smaller windows all lie within the sheet's area, so none sticks out past its edge.
    auto& sheet = Window(scene, canvas, name + "Cover", kWindowCorner, kWindowSize);
    sheet.gameObject().hide();
    auto& window = Window(scene, canvas, name, corner, size);
    window.gameObject().addComponent<ShownTogether>().Companion =
        engine::Handle<engine::GameObject>(sheet.gameObject());
    return window;
}

// Stars along the top, the picture in the middle, the name at the bottom;
// none of them stands between the pointer and the piece.
EquipItemSlot& DressPiece(engine::GameObject& root, glm::vec2 size) {
    engine::Scene& scene = root.scene();
    // The background stays a target for the pointer, unlike the stars and the picture, so a tap
    // anywhere on the piece reaches the root. A tappable cell also uses it as its button's
    // graphic, so it must be on the root itself.
    auto& background = root.addComponent<ui::Image>();
    background.setColour(palette::kRow);
    frames::Dress(background, frames::kRow);
    auto& piece = root.addComponent<EquipItemSlot>();

    auto& stars = ui::makeWidget(scene, root.transform(), Part("Stars", {0.05f, 0.83f}, {0.95f, 0.98f}));
    ui::LayoutSettings row;
    row.kind = ui::LayoutKind::Horizontal;
    row.spacing = {2.0f, 0.0f};
    stars.addComponent<ui::LayoutGroup>().setSettings(row);
    // The strip is 0.9 of the piece's width, from 0.05 to 0.95, and loses five gaps of 2. In a
    // list cell 74 wide that leaves 66.6 - 10 = 56.6, or about 9.4 for a star. The 0.9 and the 2
    // must follow the strip's anchors and the row's spacing if those change.
    const float starWidth = (size.x * 0.9f - 2.0f * (kStarPictures - 1)) / kStarPictures;
    const engine::PictureRef starPicture = frames::GradeStar(scene.runtime().resources());
    // All six stars are made at once and stored in the order the row lays them out, so an index in
    // StarImage is also a place in the row.
    for (int i = 0; i < kStarPictures; ++i) {
        auto& star =
            ui::makeImage(scene, stars.transform(),
                          WidgetDef::centred("Star" + std::to_string(i), {starWidth, 0.0f}), starPicture);
        star.setRaycastTarget(false);
        star.setPreserveAspect(true);
        piece.StarImage.emplace_back(star.gameObject());
    }

    auto& picture = ui::makeImage(scene, root.transform(), Part("ItemImage", {0.15f, 0.28f}, {0.85f, 0.82f}));
    picture.setRaycastTarget(false);
    picture.setPreserveAspect(true);
    piece.ItemImage = HandleTo(picture);
    // The text grows with the piece, rounded down: a result cell 140 high gets size 19, a
    // combination piece 160 high gets 22.
    const int fontSize = static_cast<int>(size.y * 0.14f);
    piece.ItemText =
        HandleTo(Label(scene, root.transform(), Part("ItemText", {0.0f, 0.0f}, {1.0f, 0.27f}), fontSize));
    return piece;
}

// The def must carry a fixed size, since the star width and the font size are computed from it
// before any layout is known.
EquipItemSlot& MakePiece(engine::Scene& scene, engine::Transform& parent, const WidgetDef& def) {
    return DressPiece(ui::makeWidget(scene, parent, def), def.size);
}

// The list cell is a button: a tap opens the detail window for its piece.
engine::TemplateRef PieceTemplate(std::string name, glm::vec2 size, bool tappable) {
    return engine::makeTemplate(name, [name, size, tappable](engine::GameObject& root) {
        ui::placeWidget(root, WidgetDef::centred(name, size));
        EquipItemSlot& piece = DressPiece(root, size);
        // Pieces in the result panel stop here: they get the same look but no button and no
        // listener.
        if (!tappable) {
            return;
        }
        auto& button = root.addComponent<ui::Button>();
        button.setTargetGraphic(root.getComponent<ui::Image>());
        // The piece is both the listener's owner and what it refers to, and it sits on the same
        // object as the button, so each copy of the template calls its own piece.
        button.onClick.add(piece, [&piece] { piece.OnClick(); });
        // The detail window is looked up when a piece is chosen, not when the cell is made,
        // because the template exists before that window does. With no current window the choice
        // does nothing.
        piece.Chosen.add(piece, [](int type, int data) {
            if (auto* details = EquipSettingWindow::current.get()) {
                details->OnActiveClick(type, data);
            }
        });
    });
}

void AddLists(engine::Scene& scene, ui::Image& panel, EquipWindow& window, EquipmentWidgets& built) {
    const ui::LayoutSettings grid = GridOf(kListCellSize, 2, kListGap, kListGap);
    for (int type = 0; type < kEquipTypes; ++type) {
        const float left = kListLeft + kListStep * static_cast<float>(type);
        MakeLabel(scene, panel.transform(),
                  Box("TypeName" + std::to_string(type), {left, 630.0f}, {160.0f, 40.0f}),
                  kTypeNameText + type, 24);
        // The inset and the scroll view share this box, so the background lies exactly behind the
        // cells.
        const WidgetDef area = Box("EquipList" + std::to_string(type), {left, 20.0f}, kListSize);
        // Made first, so it is drawn under the cells.
        frames::Dress(ui::makeImage(scene, panel.transform(), area, nullptr, palette::kInset), frames::kInset)
            .setRaycastTarget(false);
        ui::ScrollViewDef def;
        def.widget = area;
        def.layout = grid;
        // The hint belongs to the panel and not to the list's content: as a child of the content
        // it would itself count as an entry, and the list would never look empty. Being made
        // before the scroll view, it is also drawn beneath it.
        auto& hint = Label(scene, panel.transform(),
                           Box("EmptyHint" + std::to_string(type), {left + 8.0f, 40.0f},
                               {kListSize.x - 16.0f, kListSize.y - 40.0f}),
                           22);
        hint.setText(PhraseFor(scene.runtime().device(), ScreenPhrase::EmptyEquipment));
        auto& view = ui::makeScrollView(scene, panel.transform(), def);
        auto& empty = view.gameObject().addComponent<EmptyListHint>();
        empty.Content = engine::Handle<engine::GameObject>(view.content()->gameObject());
        empty.Hint = engine::Handle<engine::GameObject>(hint.gameObject());
        auto& list = view.gameObject().addComponent<EquipList>();
        list.ContantsList = engine::Handle<engine::GameObject>(view.content()->gameObject());
        // The template must already be in `built` here, which is why the cells are made before the
        // screens.
        list.ItemSlotTemplate = built.listCell;
        // Types are visited from 0 upwards, so the position in EquipArray is the equipment type;
        // the arrays in `built` use the same index.
        window.EquipArray.emplace_back(list);
        built.lists[static_cast<std::size_t>(type)] = &list;
        built.listViews[static_cast<std::size_t>(type)] = &view;
    }
}

void AddEquipScreen(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& panel = Window(scene, canvas, "EquipWindow", kWindowCorner, kWindowSize);
    panel.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;
    auto& window = panel.gameObject().addComponent<EquipWindow>();
    MakeLabel(scene, panel.transform(), Box("Title", {20.0f, 950.0f}, {560.0f, 60.0f}), kEquipText, 36);
    auto& close = CloseButton(scene, panel.transform(), kWindowSize);
    close.onClick.add(window, [&window] { window.gameObject().hide(); });

    for (int type = 0; type < kEquipTypes; ++type) {
        // The rows of this screen are stacked without overlap: lists up to 625, type names 630 to
        // 670, the summary 685 to 800, these slots 810 to 940, and the title from 950. Across, the
        // fourth slot starts at 515 and ends at 665.
        const glm::vec2 corner{20.0f + 165.0f * static_cast<float>(type), 810.0f};
        auto& piece = MakePiece(scene, panel.transform(),
                                Box("EquipingSlot" + std::to_string(type), corner, kEquippedSize));
        // As with the lists, the position in EquipingSlot is the equipment type.
        window.EquipingSlot.emplace_back(piece);
        built.equippedRow[static_cast<std::size_t>(type)] = &piece;
    }
    auto& summary = Label(scene, panel.transform(), Box("StateText", {20.0f, 685.0f}, {640.0f, 115.0f}), 22,
                          ui::TextAlignment::UpperLeft);
    window.StateText = HandleTo(summary);
    AddLists(scene, panel, window, built);

    // Hidden while construction is still open, so the screen is not up when the scene starts; its
    // menu button shows it later.
    panel.gameObject().hide();
    built.equipScreen = &panel.gameObject();
    built.equipWindow = &window;
    built.stateText = &summary;
    built.closeEquipButton = &close;
}

void AddShop(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& panel = Window(scene, canvas, "EquipShop", kWindowCorner, kWindowSize);
    panel.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;
    auto& shop = panel.gameObject().addComponent<EquipShop>();
    // Drawn pieces use the larger cell that cannot be tapped, made before this function runs.
    shop.ResultItemTemplate = built.resultCell;
    MakeLabel(scene, panel.transform(), Box("Title", {20.0f, 950.0f}, {560.0f, 60.0f}), kShopText, 36);
    auto& close = CloseButton(scene, panel.transform(), kWindowSize);
    close.onClick.add(shop, [&shop] { shop.gameObject().hide(); });

    for (int type = 0; type < kEquipTypes; ++type) {
        // Rows run downwards: type 0 sits at 740 and type 3 at 140. A row is 160 high in steps of
        // 200, and the last one stays clear of the result button, whose top is at 110.
        const float bottom = 740.0f - 200.0f * static_cast<float>(type);
        const auto slot = static_cast<std::size_t>(type);
        MakeLabel(scene, panel.transform(),
                  Box("TypeName" + std::to_string(type), {20.0f, bottom}, {170.0f, 160.0f}),
                  kTypeNameText + type, 28);
        auto& one = MakeLabelledButton(
            scene, panel.transform(),
            Box(layout::DrawOneButtonName(type), {210.0f, bottom + 40.0f}, {210.0f, 120.0f}),
            kDrawOneText + type, 24, palette::kButton, art::IconPicture("DrawOne"));
        // The tag takes the 36 units at the foot of the row, under the button that starts 40 above
        // it. Its figure comes from EquipShop's own constant, so the label follows a change of
        // price there.
        MakePriceTag(scene, panel.transform(), "OnePrice" + std::to_string(type), {270.0f, bottom},
                     {120.0f, 36.0f}, art::GemPicture(), 22)
            .setText(std::to_string(EquipShop::kOnePrice));
        // The type is captured by value, so each button keeps its own row's number after the loop
        // has moved on; the shop is one object for all rows and is captured by reference.
        one.onClick.add(shop, [&shop, type] { shop.OnClickOne(type); });
        auto& ten = MakeLabelledButton(
            scene, panel.transform(),
            Box(layout::DrawTenButtonName(type), {450.0f, bottom + 40.0f}, {210.0f, 120.0f}),
            kDrawTenText + type, 24, palette::kButton, art::IconPicture("DrawTen"));
        MakePriceTag(scene, panel.transform(), "TenPrice" + std::to_string(type), {510.0f, bottom},
                     {120.0f, 36.0f}, art::GemPicture(), 22)
            .setText(std::to_string(EquipShop::kTenPrice));
        ten.onClick.add(shop, [&shop, type] { shop.OnClickTen(type); });
        built.drawOne[slot] = &one;
        built.drawTen[slot] = &ten;
    }

    // Brings back the last draw's pieces after the result panel was closed;
    // before any draw, or after one that found no room, there is nothing to show.
    auto& lastResult =
        MakeLabelledButton(scene, panel.transform(), Box("ResultButton", {240.0f, 30.0f}, {200.0f, 80.0f}),
                           kResultText, 26, palette::kButton);
    lastResult.onClick.add(shop, [&shop] {
        // The container and the result window are read at the moment of the click, since
        // AddResultPanel fills them in after this button is made. All three checks must pass: a
        // window to open, a container, and at least one piece in it.
        const engine::GameObject* pieces = shop.ResultItemTrans.get();
        auto* opener = ResultWindow::current.get();
        if (opener != nullptr && pieces != nullptr && !pieces->transform().children().empty()) {
            opener->ResultOpen();
        }
    });

    panel.gameObject().hide();
    built.shopWindow = &panel.gameObject();
    built.shop = &shop;
    built.closeShopButton = &close;
}

void AddDetailWindow(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& panel = ChildWindow(scene, canvas, "EquipSettingWindow", kDetailCorner, kDetailSize);
    auto& details = panel.gameObject().addComponent<EquipSettingWindow>();
    // The component sits on the panel and is also handed that same panel as the object it works
    // on.
    details.EquipObjectWindow = engine::Handle<engine::GameObject>(panel.gameObject());
    details.EquipObjectSlot = HandleTo(
        MakePiece(scene, panel.transform(), Box("EquipObjectSlot", {175.0f, 300.0f}, {150.0f, 200.0f})));
    details.ContentsText =
        HandleTo(Label(scene, panel.transform(), Box("ContentsText", {20.0f, 200.0f}, {460.0f, 70.0f}), 28));
    auto& close = CloseButton(scene, panel.transform(), kDetailSize);
    close.onClick.add(details, [&details] { details.gameObject().hide(); });
    auto& equip = MakeLabelledButton(scene, panel.transform(),
                                     Box(layout::kEquipButtonName, {30.0f, 50.0f}, {200.0f, 90.0f}),
                                     kEquipText, 28, palette::kButton, art::IconPicture("Equipment"));
    equip.onClick.add(details, [&details] { details.OnEquipClick(); });
    auto& combine = MakeLabelledButton(
        scene, panel.transform(), Box(layout::kCombineWindowButtonName, {250.0f, 50.0f}, {220.0f, 90.0f}),
        kCombinationText, 28, palette::kButton, art::IconPicture("Combine"));
    // The combination window does not exist yet at this point; AddCombiWindow sets the link to it
    // later, within the same construction.
    combine.onClick.add(details, [&details] { details.OnCombWindowClick(); });

    panel.gameObject().hide();
    built.detailWindow = &panel.gameObject();
    built.settingWindow = &details;
    built.equipButton = &equip;
    built.openCombiButton = &combine;
    built.closeDetailButton = &close;
}

void AddCombiWindow(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& panel = ChildWindow(scene, canvas, "CombiWindow", kCombiCorner, kCombiSize);
    panel.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;
    auto& combination = panel.gameObject().addComponent<CombiWindow>();
    MakeLabel(scene, panel.transform(), Box("Title", {20.0f, 630.0f}, {500.0f, 60.0f}), kCombinationText, 36);
    MakeLabel(scene, panel.transform(), Box("Hint", {20.0f, 530.0f}, {560.0f, 80.0f}), kCombineHintText, 24);
    auto& close = CloseButton(scene, panel.transform(), kCombiSize);
    close.onClick.add(combination, [&combination] { combination.gameObject().hide(); });
    for (int i = 0; i < kCombiPieces; ++i) {
        // Four pieces of 120 in steps of 140 run from 30 to 570, which leaves the same margin of
        // 30 on both sides of the 600 wide window.
        const glm::vec2 corner{30.0f + 140.0f * static_cast<float>(i), 320.0f};
        auto& piece = MakePiece(scene, panel.transform(),
                                Box("CombiItem" + std::to_string(i), corner, kCombiPieceSize));
        // The pieces and the combine button start hidden, so the window has neither empty slots
        // nor a button to press until something shows them.
        piece.gameObject().hide();
        // The order of this list is the order of the slots from left to right, and `combiPieces`
        // repeats it.
        combination.CombiItemList.emplace_back(piece);
        built.combiPieces.push_back(&piece);
    }
    auto& combine =
        MakeLabelledButton(scene, panel.transform(), Box("CombBtn", {180.0f, 80.0f}, {240.0f, 100.0f}),
                           kCombinationText, 30, palette::kButton, art::IconPicture("Combine"));
    combine.onClick.add(combination, [&combination] { combination.OnCombiClick(); });
    combine.gameObject().hide();
    combination.CombBtn = HandleTo(combine);

    panel.gameObject().hide();
    built.combiPanel = &panel.gameObject();
    built.combiWindow = &combination;
    built.combineButton = &combine;
    built.closeCombiButton = &close;
    // Closes the link between the two windows: the detail window was built first and could not
    // name this one. If it was not built, the combination window still works and the link is left
    // out.
    if (built.settingWindow != nullptr) {
        built.settingWindow->CombWindow = HandleTo(combination);
    }
}

void AddResultPanel(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& panel = ChildWindow(scene, canvas, "ResultWindow", kResultCorner, kResultSize);
    panel.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::POP;
    MakeLabel(scene, panel.transform(), Box("Title", {20.0f, 730.0f}, {500.0f, 60.0f}), kResultText, 36);
    auto& close = CloseButton(scene, panel.transform(), kResultSize);
    auto& items =
        ui::makeWidget(scene, panel.transform(), Box("ResultItemTrans", {20.0f, 130.0f}, {560.0f, 580.0f}));
    items.addComponent<ui::LayoutGroup>().setSettings(GridOf(kResultCellSize, 5, 10.0f));

    // The shop is used without a check, so AddShop must have run before this function.
    EquipShop& shop = *built.shop;
    // Closing just hides the panel and leaves the drawn pieces in their container, which is what
    // lets the shop's result button bring them back.
    close.onClick.add(shop, [&panel] { panel.gameObject().hide(); });
    // The shop and the ResultWindow component below both hold the same panel, so either of them
    // can reach it.
    shop.ResultWindow = engine::Handle<engine::GameObject>(panel.gameObject());
    panel.gameObject().addComponent<ResultWindow>().WindowObject =
        engine::Handle<engine::GameObject>(panel.gameObject());
    // This is the container whose children the shop's result button counts to decide whether there
    // is a draw to show.
    shop.ResultItemTrans = engine::Handle<engine::GameObject>(items);

    panel.gameObject().hide();
    built.resultPanel = &panel.gameObject();
    built.resultItems = &items;
    built.closeResultButton = &close;
}

void AddMenuButtons(engine::Scene& scene, engine::Transform& canvas, EquipmentWidgets& built) {
    auto& openEquip =
        MakeMenuButton(scene, canvas, "EquipWindowBtn", layout::kEquipmentButton, kEquipText, "Equipment");
    engine::GameObject& screen = *built.equipScreen;
    // The owner of the listener is the window's component, not the menu button, while the object
    // to show is captured by reference. Both come from `built`, so the screen and the shop must be
    // made before the menu.
    openEquip.onClick.add(*built.equipWindow, [&screen] { screen.show(); });
    auto& openShop =
        MakeMenuButton(scene, canvas, "EquipShopBtn", layout::kDrawShopButton, kShopText, "DrawTen");
    engine::GameObject& shop = *built.shopWindow;
    openShop.onClick.add(*built.shop, [&shop] { shop.show(); });
    built.openEquipButton = &openEquip;
    built.openShopButton = &openShop;
}

}  // namespace

EquipmentWidgets BuildEquipmentScreens(engine::Scene& scene, const ScreenParents& parents) {
    EquipmentWidgets built;
    // Both templates are made before the screens because AddLists and AddShop take them from
    // `built`; a later assignment would leave their fields empty.
    built.listCell = PieceTemplate("EquipItemSlot", kListCellSize, true);
    built.resultCell = PieceTemplate("ResultItem", kResultCellSize, false);
    // Fields are set before anything wakes, as scene data would have them.
    scene.beginConstruction();
    // The menu goes under the controls parent and the windows under their own, so the buttons that
    // open the windows are kept apart from them.
    auto& menu = ui::makeWidget(scene, parents.controls, WidgetDef::stretched("EquipMenu"));
    engine::Transform& windows = parents.windows;
    AddEquipScreen(scene, windows, built);
    AddShop(scene, windows, built);
    AddDetailWindow(scene, windows, built);
    AddCombiWindow(scene, windows, built);
    AddResultPanel(scene, windows, built);
    AddMenuButtons(scene, menu.transform(), built);
    // By now the links across windows are set, including those that a later function wrote into an
    // earlier window, so components can wake with their fields filled.
    scene.endConstruction();
    // The five windows are listed in the order they were built. The cover sheets are not among
    // them, since each is tied to its window through ShownTogether.
    built.windows = {built.equipScreen, built.shopWindow, built.detailWindow, built.combiPanel,
                     built.resultPanel};
    return built;
}

}  // namespace scenes
