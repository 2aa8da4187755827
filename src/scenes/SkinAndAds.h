#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}
namespace platform {
class Advertising;
}

class Playermovement;
class SkinShop;
class VideoAd;

namespace scenes {

// The skin shop's close-up of the hero: a camera on the hero looking at its
// face, tagged as a main camera. Made before the battle camera, so that while
// it is shown it is the first main camera and the one the screen shows; hidden
// at once, as the shop starts closed.
engine::GameObject& AddSkinCamera(engine::Scene& scene, Playermovement& hero);

struct ScreenParents;

struct SkinAndAdsBuilt {
    SkinShop* skinShop = nullptr;
    engine::GameObject* skinWindow = nullptr;
    engine::ui::Button* openSkinButton = nullptr;
    VideoAd* videoAd = nullptr;
    engine::ui::Button* adsButton = nullptr;
};

// The gem shop's rewarded-video button and the skin shop with its open
// button, above the bottom menu. The shop shows `skinCamera` while open and
// `worldView` (the floating widgets that belong to the battle camera's view) while closed.
SkinAndAdsBuilt BuildSkinAndAds(engine::Scene& scene, const ScreenParents& parents, Playermovement& hero,
                                engine::GameObject& skinCamera, engine::GameObject& worldView,
                                platform::Advertising* ads);

}  // namespace scenes
