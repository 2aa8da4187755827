/*
 * Builds the equipment screens on top of the battle fixture and gives tests a way to seed the item
 * cells and read back what is stored and what is on show. Tests write cells as integers under
 * preference keys, read them again through the store, and compare them with the values carried by
 * the visible piece widgets. The constructor does all the building and runs one step, so a test
 * starts from a scene that is already in motion. The seeding helpers write preferences only: they
 * neither redraw a screen nor step the scene, so a test has to do that itself before it looks at
 * widgets.
 */
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "engine/picture.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "game_data/GameDataManager.h"
#include "game_data/ImageManager.h"
#include "items/CombiWindow.h"
#include "items/EquipItemSlot.h"
#include "items/EquipList.h"
#include "items/EquipSettingWindow.h"
#include "items/EquipShop.h"
#include "items/EquipWindow.h"
#include "scenes/EquipmentScreens.h"
#include "scenes/WidgetPlacing.h"
#include "screens/TopUI.h"
#include "text/LanguageMgr.h"

namespace items_test {

constexpr int kEquipCells = 60;

// The battle's stores and sound player, the English texts, the rule book, the
// pictures (one icon, EquipIcon/1/7, the rest missing), the top bar's gem
// count and the equipment screens as the battle scene builds them.
struct EquipmentScene : BattleTestScene {
    ImageManager* images = nullptr;
    engine::ui::Text* gemText = nullptr;
    scenes::EquipmentWidgets screens;
    // Kept as a member so that a test can compare a widget's picture with the very object handed
    // to ImageManager as its NullImage.
    engine::PictureRef nullImage = engine::Picture::sized("null", 8, 8);
    engine::PictureRef weaponSeven = engine::Picture::sized("EquipIcon/1/7", 8, 8);

    EquipmentScene() {
        runtime.device().setLanguage("en");
        // Registered before the ImageManager and the screens are created, so a lookup made while
        // they are being built already finds the icon.
        runtime.resources().add<engine::Picture>("EquipIcon/1/7", weaponSeven);
        engine::Scene& s = scene();
        // References such as NullImage and GemText are filled in between beginConstruction and
        // endConstruction, so they are in place by the time construction ends.
        s.beginConstruction();
        s.createObject("LanguageMgr").addComponent<LanguageMgr>();
        s.createObject("GameDataManager").addComponent<GameDataManager>();
        images = &s.createObject("ImageManager").addComponent<ImageManager>();
        images->NullImage = nullImage;
        engine::GameObject& canvas = engine::ui::makeCanvas(s);
        auto& top = s.createObject("TopUI", &canvas.transform()).addComponent<TopUI>();
        gemText =
            &engine::ui::makeText(s, canvas.transform(), engine::ui::WidgetDef::centred("Gem", {10, 10}), "");
        top.GemText = engine::Handle<engine::ui::Text>(*gemText);
        // The arena's drag panel lies under the windows, as in the battle scene.
        engine::ui::makeImage(s, canvas.transform(),
                              engine::ui::WidgetDef::centred("Arena", {720, 560}, {0, 40}), nullptr,
                              glm::vec4(0.0f));
        // Both parents handed to the builder are the same canvas. The arena image was made just
        // before, which is what puts it below the windows.
        screens = scenes::BuildEquipmentScreens(s, {canvas.transform(), canvas.transform()});
        s.endConstruction();
        step();
    }

    // The key must match the one the store reads: type 1, cell 7 gives "Item1_7".
    static std::string cellKey(int type, int cell) {
        return "Item" + std::to_string(type) + "_" + std::to_string(cell);
    }
    // Cell i of `type` holds values[i]; the rest of the 60 are left as they are.
    void setCells(int type, const std::vector<int>& values) {
        // The position in the vector is the cell number. Values past the sixtieth would land under
        // keys that cells() does not read back.
        for (std::size_t cell = 0; cell < values.size(); ++cell) {
            prefs.setInt(cellKey(type, static_cast<int>(cell)), values[cell]);
        }
    }
    // Fills from cell 0 upwards: fillCells(1, 5, 3) sets cells 0, 1 and 2 to 5 and leaves cell 3
    // onwards alone.
    void fillCells(int type, int value, int count) { setCells(type, std::vector<int>(count, value)); }
    // The result has kEquipCells entries whatever is stored, so an index into it is a cell number
    // and an empty cell shows up as 0.
    std::vector<int> cells(int type) {
        std::vector<int> values;
        for (int cell = 0; cell < kEquipCells; ++cell) {
            values.push_back(store->GetEquipItem(type, cell));
        }
        return values;
    }
    // The non-empty cells of `type`, in cell order.
    std::vector<int> pieces(int type) {
        std::vector<int> held;
        for (int value : cells(type)) {
            if (value != 0) held.push_back(value);
        }
        return held;
    }

    // The piece widgets under `parent` that are still on show, in sibling order.
    static std::vector<EquipItemSlot*> shownPieces(const engine::GameObject& parent) {
        std::vector<EquipItemSlot*> shown;
        for (engine::Transform* child : parent.transform().children()) {
            auto* piece = child->gameObject().getComponent<EquipItemSlot>();
            // A piece waiting to be destroyed can still be listed as a child, so it is filtered
            // out as well. Only the piece's own active flag is tested, so pieces inside a closed
            // window still count.
            if (piece != nullptr && child->gameObject().activeSelf() &&
                !child->gameObject().isDestroyRequested()) {
                shown.push_back(piece);
            }
        }
        return shown;
    }
    static std::vector<int> valuesOf(const std::vector<EquipItemSlot*>& shown) {
        std::vector<int> values;
        for (const EquipItemSlot* piece : shown) values.push_back(piece->m_data);
        return values;
    }
    // The type is used directly as an index into the screens' lists, so it must be one that has a
    // list.
    std::vector<EquipItemSlot*> listPieces(int type) {
        return shownPieces(*screens.lists[static_cast<std::size_t>(type)]->ContantsList);
    }
    std::vector<int> results() { return valuesOf(shownPieces(*screens.resultItems)); }
    // Hidden pieces are skipped and the rest close up, so an index into the result is not a
    // position in combiPieces.
    std::vector<int> combiShown() {
        std::vector<int> values;
        for (const EquipItemSlot* piece : screens.combiPieces) {
            if (piece->gameObject().activeSelf()) values.push_back(piece->m_data);
        }
        return values;
    }

    // Counts the lit stars without regard to which ones they are.
    static int starsShown(const EquipItemSlot& piece) {
        int shown = 0;
        for (const auto& star : piece.StarImage) {
            if (star->activeSelf()) ++shown;
        }
        return shown;
    }
};

}  // namespace items_test
