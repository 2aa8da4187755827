/*
 * Builds the skin shop window with its close-up camera on the hero, and the button that offers a
 * rewarded video. The camera is made by a call of its own, because the caller hands it to
 * BuildSkinAndAds, where the shop takes it as one of its two views. Both builders work alike: make
 * the widgets, add the game component, fill its fields and wire the clicks to it. The pointers
 * that come back own nothing.
 */
#include "scenes/SkinAndAds.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/ObjPlay.h"
#include "battle/Playermovement.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_factory.h"
#include "scenes/ButtonSound.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "world/SkinShop.h"
#include "world/VideoAd.h"

namespace scenes {

namespace {

namespace ui = engine::ui;

constexpr glm::vec4 kButtonColour{0.95f, 0.8f, 0.45f, 1.0f};
constexpr glm::vec4 kAdsColour{0.55f, 0.85f, 0.95f, 1.0f};
constexpr glm::vec4 kClearColour{0.0f, 0.0f, 0.0f, 0.0f};
// In front of the hero at the height of its face, looking back at it.
constexpr glm::vec3 kSkinCameraPlace{0.0f, 0.9f, 2.2f};
// Both points are in the hero's own space. From 0.9 high and 2.2 in front to 0.45 high on its
// axis, the view runs along (0, -0.45, -2.2), about 12 degrees downward.
constexpr glm::vec3 kSkinCameraAim{0.0f, 0.45f, 0.0f};

void AddVideoAd(engine::Scene& scene, engine::Transform& canvas, platform::Advertising* ads,
                SkinAndAdsBuilt& built) {
    // The holder stays shown: VideoAd hides and shows its button every frame.
    auto& holder = ui::makeImage(
        scene, canvas, Box("GemShop", layout::kGemShop.corner, layout::kGemShop.size), nullptr, kClearColour);
    // The holder cannot be seen, so it must not catch taps meant for what lies under it.
    holder.setRaycastTarget(false);
    auto& button =
        ui::makeButton(scene, holder.transform(), Box("OpenAdsBtn", {135, 4}, {180, 68}), kAdsColour);
    frames::Dress(*button.gameObject().getComponent<ui::Image>(), frames::kButton);
    // Left of the button but under it, so the heading goes with it: alone, it named a shop with nothing in
    // it.
    MakeLabel(scene, button.transform(), Box("GemShopTitle", {-135, -4}, {130, 76}), rows::kGemShop, 20);
    // The two lines share the button's height of 68: this one takes 34 to 68, the reward 0 to 34.
    MakeLabel(scene, button.transform(), Box("AdsLabel", {0, 34}, {180, 34}), rows::kAds, 20);
    MakeLabel(scene, button.transform(), Box("RewardLabel", {0, 0}, {180, 34}), rows::kTwentyGems, 18);
    auto& ad = holder.gameObject().addComponent<VideoAd>();
    ad.OpenAdsBtn = engine::Handle<engine::GameObject>(button.gameObject());
    ad.Ads = ads;
    button.onClick.add(ad, [&ad] { ad.OnAdsClick(); });
    button.gameObject().hide();
    built.videoAd = &ad;
    built.adsButton = &button;
}

// The SkinShop sits on the window object itself, so showing or hiding the window is what opens or
// closes the shop.
void AddSkinShop(engine::Scene& scene, const ScreenParents& parents, Playermovement& hero,
                 engine::GameObject& skinCamera, engine::GameObject& worldView, SkinAndAdsBuilt& built) {
    auto& window = ui::makeImage(scene, parents.windows, Box("SkinShop", {20, 120}, {680, 270}), nullptr,
                                 palette::kWindow);
    frames::Dress(window, frames::kWindow);
    MakeLabel(scene, window.transform(), Box("Title", {20, 200}, {560, 60}), rows::kSkin, 34);
    auto& close =
        MakeCloseButton(scene, window.transform(), Box("CloseBtn", {610, 200}, {60, 60}), kButtonColour);
    // This only hides the window; swapping the two views is left to SkinShop.
    close.onClick.add(window, [&window] { window.gameObject().hide(); });
    SoundOnClick(close);
    window.gameObject().addComponent<ObjPlay>().soundtype = SOUNDNAME::BUTTON1;
    // The three buttons, each 200 wide, start at 20, 240 and 460, which leaves 20 between them and
    // at both sides of the 680 wide window.
    auto& previous = MakeLabelledButton(scene, window.transform(), Box("PreBtn", {20, 30}, {200, 120}),
                                        rows::kPrevious, 26, kButtonColour);
    auto& next = MakeLabelledButton(scene, window.transform(), Box("NextBtn", {240, 30}, {200, 120}),
                                    rows::kNext, 26, kButtonColour);
    auto& select = MakeLabelledButton(scene, window.transform(), Box("SelectBtn", {460, 30}, {200, 120}),
                                      rows::kSelect, 26, kButtonColour);
    auto& shop = window.gameObject().addComponent<SkinShop>();
    shop.skincat = engine::Handle<Playermovement>(hero);
    // SkinShop gets its views by position: the close-up is entry 0, the battle view's widgets
    // entry 1.
    shop.CamTarget = {engine::Handle<engine::GameObject>(skinCamera),
                      engine::Handle<engine::GameObject>(worldView)};
    previous.onClick.add(shop, [&shop] { shop.OnPre(); });
    next.onClick.add(shop, [&shop] { shop.OnNext(); });
    select.onClick.add(shop, [&shop] { shop.OnSelectSkin(); });
    // Hidden as a closed shop: the battle view shows, the close-up does not.
    window.gameObject().hide();

    // Placed among the controls and not in the window, so it can still be pressed while the window
    // is hidden.
    auto& open = MakeLabelledButton(scene, parents.controls,
                                    Box("SkinButton", layout::kSkinButton.corner, layout::kSkinButton.size),
                                    rows::kSkin, 20, kButtonColour, art::IconPicture("Skin"));
    open.onClick.add(window, [&window] { window.gameObject().show(); });
    built.skinShop = &shop;
    built.skinWindow = &window.gameObject();
    built.openSkinButton = &open;
}

}  // namespace

engine::GameObject& AddSkinCamera(engine::Scene& scene, Playermovement& hero) {
    // A child of the hero, so the close-up moves and turns with it.
    auto& camera = scene.createObject("SkinCamera", &hero.transform());
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition(kSkinCameraPlace);
    camera.transform().setLocalRotation(engine::lookRotation(kSkinCameraAim - kSkinCameraPlace));
    camera.addComponent<engine::Camera>();
    camera.hide();
    return camera;
}

SkinAndAdsBuilt BuildSkinAndAds(engine::Scene& scene, const ScreenParents& parents, Playermovement& hero,
                                engine::GameObject& skinCamera, engine::GameObject& worldView,
                                platform::Advertising* ads) {
    SkinAndAdsBuilt built;
    // Each of the two calls fills its own fields of the result, and together they set them all.
    AddVideoAd(scene, parents.controls, ads, built);
    AddSkinShop(scene, parents, hero, skinCamera, worldView, built);
    return built;
}

}  // namespace scenes
