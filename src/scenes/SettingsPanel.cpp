/*
 * Builds the button that opens the settings and the window behind it, with two volume sliders and
 * a sound switch. Slider moves go to a SoundVolume component on the window, the switch to a
 * SoundOnOff component on an object of its own; each gets its store and widgets before its
 * handlers are added. The open and close buttons only show and hide the window, which is built
 * whole once and starts hidden.
 */
#include "scenes/SettingsPanel.h"

#include "audio/SoundOnOff.h"
#include "audio/SoundVolume.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/ScreenLayout.h"
#include "scenes/Services.h"

namespace scenes {

namespace {

using engine::ui::WidgetDef;

constexpr glm::vec2 kSliderSize{460.0f, 40.0f};
constexpr float kSliderHandle = 30.0f;

engine::ui::Slider& VolumeSlider(engine::Scene& scene, engine::Transform& parent, std::string name, float y) {
    engine::ui::SliderDef def;
    def.widget = WidgetDef::centred(std::move(name), kSliderSize, {0.0f, y});
    // A starting value only: the caller adds the handlers afterwards, so setting it here reaches
    // none of them.
    def.value = 1.0f;
    def.handleSize = kSliderHandle;
    def.backgroundColour = palette::kInset;
    auto& slider = engine::ui::makeSlider(scene, parent, def);
    frames::DressSlider(slider);
    return slider;
}

// The switch shows the sound-off picture, and the sound-on picture over it while it is on.
void ShowSoundSwitch(engine::ui::Toggle& toggle) {
    // Each part is dressed only if it is there, so a toggle without a background picture still
    // gets its mark.
    if (auto* background = toggle.getComponent<engine::ui::Image>()) {
        background->setPicture(art::IconPicture("SoundOff"));
        background->setPreserveAspect(true);
    }
    // The cast gives null both for a missing checkmark and for one that is not an Image; either
    // way the toggle keeps what it had.
    auto* mark = dynamic_cast<engine::ui::Image*>(toggle.checkmark());
    if (mark == nullptr) {
        return;
    }
    mark->setPicture(art::IconPicture("SoundOn"));
    mark->setPreserveAspect(true);
    // White leaves the picture's own colours as they are.
    mark->setColour(glm::vec4(1.0f));
    if (auto* place = mark->rectTransform()) {
        place->setSizeDelta({0.0f, 0.0f});
    }
}

}  // namespace

WidgetDef SettingsOpenButton() {
    WidgetDef def;
    def.name = "SettingButton";
    // Anchored and pivoted at the lower right corner, so the position is measured from there: on a
    // 720-wide canvas the button covers x 550 to 700 and y 20 to 100.
    def.anchorMin = def.anchorMax = def.pivot = {1.0f, 0.0f};
    def.size = {150.0f, 80.0f};
    def.position = {-20.0f, 20.0f};
    return def;
}

// `openButton` places the button that opens the window, so each scene can put it where it has
// room; SettingsOpenButton is one such place. The window itself is the same for all of them.
SettingsPanel BuildSettingsPanel(engine::Scene& scene, engine::GameObject& canvas, Services& services,
                                 const WidgetDef& openButton) {
    auto& open = MakeLabelledButton(scene, canvas.transform(), openButton, rows::kSetting, 30,
                                    palette::kCalmButton, art::IconPicture("Settings"));

    // A canvas of its own, so it covers whatever the scene builds after it; the
    // backdrop keeps taps from reaching the screen beneath.
    auto& window = engine::ui::makeWidget(scene, canvas.transform(), WidgetDef::stretched("SettingWindow"));
    window.addComponent<engine::ui::Canvas>().setSortOrder(layout::kSettingsWindowSortOrder);
    engine::ui::makeImage(scene, window.transform(), WidgetDef::stretched("SettingBackdrop"), nullptr,
                          palette::kBackdrop);
    auto& panel =
        engine::ui::makeImage(scene, window.transform(), WidgetDef::centred("SettingPanel", {600.0f, 640.0f}),
                              nullptr, palette::kDialog);
    frames::Dress(panel, frames::kWindow);
    auto& root = panel.transform();
    MakeLabel(scene, root, WidgetDef::centred("SettingTitle", {400.0f, 80.0f}, {0.0f, 250.0f}),
              rows::kSetting, 48);
    auto& close = MakeCloseButton(scene, root, WidgetDef::centred("", {72.0f, 72.0f}, {250.0f, 262.0f}),
                                  palette::kAlarmButton);
    MakeLabel(scene, root, WidgetDef::centred("BGMLabel", {460.0f, 50.0f}, {0.0f, 150.0f}), rows::kBGM, 34);
    auto& music = VolumeSlider(scene, root, "BGMSlider", 90.0f);
    MakeLabel(scene, root, WidgetDef::centred("EffectLabel", {460.0f, 50.0f}, {0.0f, 10.0f}),
              rows::kSoundEffect, 34);
    auto& effects = VolumeSlider(scene, root, "EffectSlider", -50.0f);
    // Positions count from the panel's middle, so the switch spans y -225 to -135. The
    // online-service buttons, 64 high at -270, reach up to -238 and just clear it; moving either
    // means checking the other.
    auto& toggle = engine::ui::makeToggle(
        scene, root, WidgetDef::centred("SoundToggle", {90.0f, 90.0f}, {0.0f, -180.0f}), true);
    ShowSoundSwitch(toggle);

    // On the window: the sliders are set from the store each time it opens.
    auto& volumes = window.addComponent<SoundVolume>();
    // The address of a store owned outside the scene is kept, here and for the switch below, so
    // both stores must outlive these components.
    volumes.EnginePrefs = &services.engine;
    volumes.BSlider = music;
    volumes.ESlider = effects;
    // Added once the store and both sliders are in place, so that a change finds the component
    // ready.
    music.onValueChanged.add(volumes, [&volumes](float value) { volumes.SetBVolume(value); });
    effects.onValueChanged.add(volumes, [&volumes](float value) { volumes.SetEVolume(value); });

    // Not on the hidden window, where it would start only when first opened:
    // the stored switch must hold from the moment the scene starts.
    auto& onOff = scene.createObject("SoundOnOff").addComponent<SoundOnOff>();
    onOff.Prefs = &services.secure;
    onOff.soundtoggle = toggle;
    toggle.onValueChanged.add(onOff, [&onOff](bool on) { onOff.SetOnoffSound(on); });

    // The buttons hold a handle instead of a reference: if the window is gone, get() gives null
    // and a press does nothing.
    engine::Handle<engine::GameObject> shown(window);
    open.onClick.add(open, [shown] {
        if (auto* target = shown.get()) {
            target->show();
        }
    });
    // Hiding keeps the object and its components, so the same handle can open the window again.
    close.onClick.add(close, [shown] {
        if (auto* target = shown.get()) {
            target->hide();
        }
    });
    window.hide();
    // The panel goes back with the window for code that adds its own widgets to it;
    // BuildOnlineScreens takes it as `dialog`.
    return {shown, engine::Handle<engine::GameObject>(panel.gameObject())};
}

}  // namespace scenes
