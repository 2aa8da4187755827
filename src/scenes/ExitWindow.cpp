/*
 * Builds the hidden window that asks whether to leave the game and wires its two answers. The
 * widgets nest as window, then backdrop and panel, then the question and both buttons inside the
 * panel. The caller gets back a handle to the window and shows it through that.
 */
#include "scenes/ExitWindow.h"

#include "audio/ObjPlay.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_factory.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/ScreenLayout.h"
#include "screens/SceneLoader.h"

namespace scenes {

namespace {

using engine::ui::WidgetDef;

}  // namespace

ExitWindow BuildExitWindow(engine::Scene& scene, engine::GameObject& canvas) {
    // A canvas of its own, so it covers whatever the scene builds after it; the
    // backdrop keeps taps from reaching the screen beneath.
    auto& window = engine::ui::makeWidget(scene, canvas.transform(), WidgetDef::stretched("ExitWindow"));
    window.addComponent<engine::ui::Canvas>().setSortOrder(layout::kExitWindowSortOrder);
    engine::ui::makeImage(scene, window.transform(), WidgetDef::stretched("ExitBackdrop"), nullptr,
                          palette::kBackdrop);
    auto& panel =
        engine::ui::makeImage(scene, window.transform(), WidgetDef::centred("ExitPanel", {600.0f, 360.0f}),
                              nullptr, palette::kDialog);
    frames::Dress(panel, frames::kWindow);
    auto& root = panel.transform();
    MakeLabel(scene, root, WidgetDef::centred("ExitText", {540.0f, 120.0f}, {0.0f, 70.0f}),
              rows::kExitQuestion, 36);
    // The buttons mirror each other about the panel's centre: 200 wide at x -130 and 130, they
    // span -230 to -30 and 30 to 230, leaving a gap of 60.
    auto& yes = MakeLabelledButton(scene, root,
                                   WidgetDef::centred("ExitYesButton", {200.0f, 90.0f}, {-130.0f, -90.0f}),
                                   rows::kYes, 36, palette::kAlarmButton);
    auto& no =
        MakeLabelledButton(scene, root, WidgetDef::centred("ExitNoButton", {200.0f, 90.0f}, {130.0f, -90.0f}),
                           rows::kNo, 36, palette::kCalmButton);

    // The loader is looked up at the tap, not while building; with none current, the tap does
    // nothing.
    yes.onClick.add(yes, [] {
        if (auto* loader = SceneLoader::current.get()) {
            loader->Quit();
        }
    });
    // A handle, not a reference, goes into the callback, which checks it before hiding the window.
    engine::Handle<engine::GameObject> shown(window);
    no.onClick.add(no, [shown] {
        if (auto* open = shown.get()) {
            open->hide();
        }
    });
    window.addComponent<ObjPlay>().soundtype = SOUNDNAME::POP;
    window.hide();
    return {shown};
}

}  // namespace scenes
