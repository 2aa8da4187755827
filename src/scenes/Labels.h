#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/picture.h"
#include "engine/ui/widget_factory.h"
#include "scenes/ScreenLayout.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace scenes {

// Rows of the text table that the scenes' own labels show.
namespace rows {
inline constexpr int kSetting = 5;
inline constexpr int kGemShop = 6;
inline constexpr int kSkin = 7;
inline constexpr int kStage = 11;
inline constexpr int kBGM = 38;
inline constexpr int kSoundEffect = 39;
inline constexpr int kExitQuestion = 40;
inline constexpr int kYes = 41;
inline constexpr int kNo = 42;
inline constexpr int kTwentyGems = 28;
inline constexpr int kAds = 29;
inline constexpr int kPrevious = 57;
inline constexpr int kNext = 58;
inline constexpr int kSelect = 59;
}  // namespace rows

// A fixed label: it shows row `index` of the text table in the device's
// language, filled by its LanguaageSettext, so the scene's LanguageMgr must
// be made before it.
engine::ui::Text& MakeLabel(engine::Scene& scene, engine::Transform& parent, const engine::ui::WidgetDef& def,
                            int index, int fontSize);

// Makes an existing text widget the fixed label of row `index`.
void SetLabelIndex(engine::ui::Text& label, int index);

// A button captioned with row `index`; the caption is the child named after the button plus "Label".
// With an icon, the icon (the child named after the button plus "Icon") sits above the caption of a
// squarish button and left of the caption of a wide one (so `def` needs its own size); neither child
// takes the pointer, so the
// button's box stays what a tap hits.
engine::ui::Button& MakeLabelledButton(engine::Scene& scene, engine::Transform& parent,
                                       const engine::ui::WidgetDef& def, int index, int fontSize,
                                       glm::vec4 colour, engine::PictureRef icon = nullptr);

// A button of the battle screen's bottom menu in its box from the layout, its icon over its caption.
engine::ui::Button& MakeMenuButton(engine::Scene& scene, engine::Transform& canvas, std::string name,
                                   const layout::WidgetBox& box, int index, const std::string& icon,
                                   int fontSize = 20);

// The caption child of `button` made in `def`'s box, empty, with the icon beside or above it as
// MakeLabelledButton places them; no icon gives a caption filling the button.
engine::ui::Text& MakeButtonCaption(engine::Scene& scene, engine::ui::Button& button,
                                    const engine::ui::WidgetDef& def, int fontSize,
                                    engine::PictureRef icon = nullptr);

// A picture inside `parent` that lets the pointer through and keeps its shape.
engine::ui::Image& MakeIcon(engine::Scene& scene, engine::Transform& parent, const engine::ui::WidgetDef& def,
                            engine::PictureRef picture);

// A window's close button in `def`'s box, whatever name `def` gives: the close
// icon, the same in every language, named as the automatic player looks for it.
engine::ui::Button& MakeCloseButton(engine::Scene& scene, engine::Transform& window,
                                    engine::ui::WidgetDef def, glm::vec4 colour);

}  // namespace scenes
