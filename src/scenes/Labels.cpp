/*
 * Makes the scenes' captions, icons and buttons, with texts taken from the language table by row.
 * A menu button is a labelled button with its box and icon filled in; a labelled button gets its
 * frame, then an empty caption placed around the optional icon, and last the row that fills the
 * caption. SetLabelIndex is the one place where a row becomes text, for plain labels and button
 * captions alike. Close buttons carry only an icon and so skip the table.
 */
#include "scenes/Labels.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/Frames.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "text/LanguaageSettext.h"
#include "text/LanguageMgr.h"

namespace scenes {

engine::ui::Text& MakeLabel(engine::Scene& scene, engine::Transform& parent, const engine::ui::WidgetDef& def,
                            int index, int fontSize) {
    auto& label = engine::ui::makeText(scene, parent, def, "", fontSize);
    label.setAlignment(engine::ui::TextAlignment::MiddleCenter);
    SetLabelIndex(label, index);
    return label;
}

void SetLabelIndex(engine::ui::Text& label, int index) {
    engine::GameObject& object = label.gameObject();
    // An existing setter is reused, so calling this again on the same label changes its row
    // instead of adding a second setter.
    auto* setter = object.getComponent<LanguaageSettext>();
    if (setter == nullptr) {
        setter = &object.addComponent<LanguaageSettext>();
    }
    setter->index = index;
    // Careful: outside a scene's construction the setter woke inside addComponent,
    // before it had its index, and filled the label with row 0.
    if (auto* texts = LanguageMgr::current.get()) {
        // With no current LanguageMgr the text stays as it was, and only the setter knows the row.
        label.setText(texts->GetMsg(index));
    }
}

namespace {

// A caption beside its icon wants at least twice the height in width.
bool IsWide(glm::vec2 size) { return size.x >= 2.0f * size.y; }

// The child boxes of an icon button, in the button's own rect.
struct IconAndCaption {
    engine::ui::WidgetDef icon;
    engine::ui::WidgetDef caption;
};

// The frame picture of a button stands on a lip along its foot: what is on the button sits this much
// higher, on its face.
constexpr float kLip = 8.0f;

// Positions count from the button's lower left corner. A 200 by 90 button is wide (200 >= 180):
// its icon is 74 square at (4, 12), and its caption starts at x 82, 114 wide and 82 high, ending 4
// short of the right edge.
IconAndCaption SplitForIcon(const engine::ui::WidgetDef& button) {
    const glm::vec2 size = button.size;
    constexpr float kInset = 4.0f;
    if (IsWide(size)) {
        const float side = size.y - kLip - 2.0f * kInset;
        return {Box(button.name + "Icon", {kInset, kLip + kInset}, {side, side}),
                Box(button.name + "Label", {side + 2.0f * kInset, kLip},
                    {size.x - side - 3.0f * kInset, size.y - kLip})};
    }
    // The caption keeps the lower band it needs to stay readable; the icon fills the rest.
    const float captionHeight = std::max(24.0f, size.y * 0.44f);
    // The smaller of the free width and free height keeps the icon square inside both. For 80 by
    // 70 the caption is 30.8 high and the side is min(72, 31.2) = 31.2, so the icon runs from y
    // 34.8 to 66, 4 below the top.
    const float side = std::min(size.x - 2.0f * kInset, size.y - captionHeight - kInset - kLip * 0.5f);
    return {Box(button.name + "Icon", {(size.x - side) * 0.5f, captionHeight + kLip * 0.5f}, {side, side}),
            Box(button.name + "Label", {0.0f, kLip * 0.5f}, {size.x, captionHeight})};
}

}  // namespace

engine::ui::Image& MakeIcon(engine::Scene& scene, engine::Transform& parent, const engine::ui::WidgetDef& def,
                            engine::PictureRef picture) {
    auto& icon = engine::ui::makeImage(scene, parent, def, std::move(picture));
    icon.setRaycastTarget(false);
    icon.setPreserveAspect(true);
    return icon;
}

engine::ui::Text& MakeButtonCaption(engine::Scene& scene, engine::ui::Button& button,
                                    const engine::ui::WidgetDef& def, int fontSize, engine::PictureRef icon) {
    if (icon == nullptr) {
        engine::ui::WidgetDef face = engine::ui::WidgetDef::stretched(def.name + "Label");
        // On a stretched widget the size is added to the parent's: 8 less height, moved up by 4,
        // lifts the lower edge off the lip and leaves the upper edge in place.
        face.size = {0.0f, -kLip};
        face.position = {0.0f, kLip * 0.5f};
        return Label(scene, button.transform(), face, fontSize);
    }
    const IconAndCaption boxes = SplitForIcon(def);
    MakeIcon(scene, button.transform(), boxes.icon, std::move(icon));
    return Label(scene, button.transform(), boxes.caption, fontSize);
}

engine::ui::Button& MakeLabelledButton(engine::Scene& scene, engine::Transform& parent,
                                       const engine::ui::WidgetDef& def, int index, int fontSize,
                                       glm::vec4 colour, engine::PictureRef icon) {
    auto& button = engine::ui::makeButton(scene, parent, def, colour);
    // Relies on makeButton having put an Image on the button's own object, as the pointer is used
    // unchecked.
    frames::Dress(*button.gameObject().getComponent<engine::ui::Image>(), frames::kButton);
    SetLabelIndex(MakeButtonCaption(scene, button, def, fontSize, std::move(icon)), index);
    return button;
}

engine::ui::Button& MakeMenuButton(engine::Scene& scene, engine::Transform& canvas, std::string name,
                                   const layout::WidgetBox& box, int index, const std::string& icon,
                                   int fontSize) {
    // The box's size goes into the definition because the icon split measures the button from it.
    return MakeLabelledButton(scene, canvas, Box(std::move(name), box.corner, box.size), index, fontSize,
                              palette::kButton, art::IconPicture(icon));
}

engine::ui::Button& MakeCloseButton(engine::Scene& scene, engine::Transform& window,
                                    engine::ui::WidgetDef def, glm::vec4 colour) {
    // Set before the button is made, since the icon's name below is built from it too.
    def.name = layout::kCloseButtonName;
    auto& button = engine::ui::makeButton(scene, window, def, colour);
    frames::Dress(*button.gameObject().getComponent<engine::ui::Image>(), frames::kButton);
    engine::ui::WidgetDef icon = engine::ui::WidgetDef::stretched(def.name + "Icon");
    // Leaves a margin of 4 on each side of the icon.
    icon.size = {-8.0f, -8.0f};
    MakeIcon(scene, button.transform(), icon, art::IconPicture("Close"));
    return button;
}

}  // namespace scenes
