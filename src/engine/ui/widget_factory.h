#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/picture.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class Joystick;
class RectTransform;
class ScrollView;
class Text;
class Toggle;

// Where a widget goes (see RectTransform): by default a 100 x 100 box at the
// centre of its parent.
struct WidgetDef {
    std::string name = "Widget";
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};

    // Covers the parent's rect exactly.
    static WidgetDef stretched(std::string name);
    // A box of `size` whose centre is `position` away from the parent's centre.
    static WidgetDef centred(std::string name, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});
};

struct SliderDef {
    WidgetDef widget;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    // Gauges are not interactable.
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    glm::vec4 backgroundColour{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 fillColour{0.3f, 0.8f, 0.3f, 1.0f};
    // The handle's length along the slider; 0 gives no handle.
    float handleSize = 0.0f;
};

struct ScrollViewDef {
    WidgetDef widget;
    bool vertical = true;
    bool horizontal = false;
    // Lays out the content's children and fits the content to them; without
    // one the content is as large as the viewport until sized.
    std::optional<LayoutSettings> layout;
};

struct JoystickDef {
    WidgetDef widget;
    float handleSize = 80.0f;
    float deadZone = 0.0f;
    glm::vec4 backgroundColour{1.0f, 1.0f, 1.0f, 0.3f};
    glm::vec4 handleColour{1.0f, 1.0f, 1.0f, 0.8f};
};

// A root object with a Canvas and the full-screen RectTransform.
GameObject& makeCanvas(Scene& scene, std::string name = "Canvas", int sortOrder = 0);
// Gives an existing object (a template's root) its RectTransform, placed by `def`; the name is left alone.
RectTransform& placeWidget(GameObject& object, const WidgetDef& def);
// A new child of `parent` named and placed by `def`, with nothing drawn yet.
GameObject& makeWidget(Scene& scene, Transform& parent, const WidgetDef& def);

Image& makeImage(Scene& scene, Transform& parent, const WidgetDef& def, PictureRef picture = nullptr,
                 glm::vec4 colour = glm::vec4(1.0f));
Text& makeText(Scene& scene, Transform& parent, const WidgetDef& def, std::string text, int fontSize = 14);
// An image that is the button's target graphic.
Button& makeButton(Scene& scene, Transform& parent, const WidgetDef& def, glm::vec4 colour = glm::vec4(1.0f));
// A background image with a checkmark image inside it.
Toggle& makeToggle(Scene& scene, Transform& parent, const WidgetDef& def, bool isOn);
// A background, a fill and (with a handle size) a handle.
Slider& makeSlider(Scene& scene, Transform& parent, const SliderDef& def);
// A scroll view with a clipping viewport that catches the pointer over empty
// space; add rows under content().
ScrollView& makeScrollView(Scene& scene, Transform& parent, const ScrollViewDef& def);
// A round base with a knob in its centre.
Joystick& makeJoystick(Scene& scene, Transform& parent, const JoystickDef& def);

}  // namespace engine::ui
