/*
 * Builds UI objects from plain definitions. The specific makers go through makeWidget, directly or
 * by way of makeImage, to create and place an object, then add and configure its components.
 * Composite controls are built from the outside in: the parent first, then the parts under its
 * transform, which are finally handed to the controlling component.
 */
#include "engine/ui/widget_factory.h"

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

namespace {

// Reuses a component already there, so placing the same object again moves its RectTransform
// instead of adding a second one.
template <class T>
T& componentOf(GameObject& object) {
    if (T* existing = object.getComponent<T>()) {
        return *existing;
    }
    return object.addComponent<T>();
}

// Content of a scroll view hangs from the viewport's top edge (vertical) or left edge (horizontal).
WidgetDef contentDef(const ScrollViewDef& def) {
    WidgetDef content;
    content.name = "Content";
    content.size = {0.0f, 0.0f};
    // Vertical wins when both directions are set. The anchors span the viewport's width, so a
    // size.x of 0 means exactly that width; the height has no span to follow and comes from the
    // definition, such as 400 for a 300 x 400 widget.
    if (def.vertical) {
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.size.y = def.widget.size.y;
    } else {
        // The same turned sideways: the height follows the viewport and the width comes from the
        // definition.
        content.anchorMin = {0.0f, 0.0f};
        content.anchorMax = {0.0f, 1.0f};
        content.pivot = {0.0f, 0.5f};
        content.size.x = def.widget.size.x;
    }
    return content;
}

}  // namespace

WidgetDef WidgetDef::stretched(std::string name) {
    WidgetDef def;
    def.name = std::move(name);
    def.anchorMin = {0.0f, 0.0f};
    def.anchorMax = {1.0f, 1.0f};
    // With the anchors apart, the size is added to the span between them, so the default of 100
    // would overhang the parent by 100 in each direction.
    def.size = {0.0f, 0.0f};
    return def;
}

WidgetDef WidgetDef::centred(std::string name, glm::vec2 size, glm::vec2 position) {
    WidgetDef def;
    def.name = std::move(name);
    def.size = size;
    def.position = position;
    return def;
}

GameObject& makeCanvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& object = scene.createObject(std::move(name));
    // The name was moved from above, so it is read back from the object.
    placeWidget(object, WidgetDef::stretched(object.name()));
    object.addComponent<Canvas>().setSortOrder(sortOrder);
    return object;
}

RectTransform& placeWidget(GameObject& object, const WidgetDef& def) {
    RectTransform& rect = componentOf<RectTransform>(object);
    rect.setAnchors(def.anchorMin, def.anchorMax);
    rect.setPivot(def.pivot);
    rect.setSizeDelta(def.size);
    rect.setAnchoredPosition(def.position);
    return rect;
}

GameObject& makeWidget(Scene& scene, Transform& parent, const WidgetDef& def) {
    GameObject& object = scene.createObject(def.name, &parent);
    placeWidget(object, def);
    return object;
}

Image& makeImage(Scene& scene, Transform& parent, const WidgetDef& def, PictureRef picture,
                 glm::vec4 colour) {
    Image& image = makeWidget(scene, parent, def).addComponent<Image>();
    image.setPicture(std::move(picture));
    image.setColour(colour);
    return image;
}

Text& makeText(Scene& scene, Transform& parent, const WidgetDef& def, std::string text, int fontSize) {
    Text& label = makeWidget(scene, parent, def).addComponent<Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    return label;
}

Button& makeButton(Scene& scene, Transform& parent, const WidgetDef& def, glm::vec4 colour) {
    Image& image = makeImage(scene, parent, def, nullptr, colour);
    Button& button = image.gameObject().addComponent<Button>();
    button.setTargetGraphic(&image);
    return button;
}

Toggle& makeToggle(Scene& scene, Transform& parent, const WidgetDef& def, bool isOn) {
    Image& background = makeImage(scene, parent, def);
    Toggle& toggle = background.gameObject().addComponent<Toggle>();
    toggle.setTargetGraphic(&background);
    WidgetDef mark = WidgetDef::stretched("Checkmark");
    // A negative size shrinks a stretched rect: a 50 x 50 toggle gives -20 x -20, leaving a
    // centred mark of 30 x 30.
    mark.size = {-def.size.x * 0.4f, -def.size.y * 0.4f};
    Image& checkmark = makeImage(scene, background.transform(), mark, nullptr, {0.1f, 0.1f, 0.1f, 1.0f});
    // Pointer hits fall through to the background, whose object carries the Toggle.
    checkmark.setRaycastTarget(false);
    toggle.setCheckmark(&checkmark);
    // Comes after setCheckmark, so the mark takes the requested state too instead of the Toggle's
    // initial on.
    toggle.setIsOnWithoutNotify(isOn);
    return toggle;
}

Slider& makeSlider(Scene& scene, Transform& parent, const SliderDef& def) {
    Image& background = makeImage(scene, parent, def.widget, nullptr, def.backgroundColour);
    Slider& slider = background.gameObject().addComponent<Slider>();
    slider.setInteractable(def.interactable);
    slider.setDirection(def.direction);
    slider.setWholeNumbers(def.wholeNumbers);
    slider.setRange(def.minValue, def.maxValue);
    Image& fill =
        makeImage(scene, background.transform(), WidgetDef::stretched("Fill"), nullptr, def.fillColour);
    // Leaves the hits to the background behind it, where the Slider sits.
    fill.setRaycastTarget(false);
    slider.setFillRect(fill.rectTransform());
    if (def.handleSize > 0.0f) {
        const bool upright =
            def.direction == SliderDirection::BottomToTop || def.direction == SliderDirection::TopToBottom;
        WidgetDef knob = WidgetDef::stretched("Handle");
        // The slider brings the handle's anchors together along its axis, so the size there is the
        // full length, while 0 across keeps the parent's breadth. A handleSize of 24 on a
        // horizontal 300 x 20 slider gives a 24 x 20 handle.
        knob.size = upright ? glm::vec2(0.0f, def.handleSize) : glm::vec2(def.handleSize, 0.0f);
        Image& handle = makeImage(scene, background.transform(), knob);
        slider.setHandleRect(handle.rectTransform());
        // The handle, where there is one, shows the pressed and disabled tints; otherwise the
        // background does.
        slider.setTargetGraphic(&handle);
    } else {
        slider.setTargetGraphic(&background);
    }
    // Must follow setRange: a value of 50 meant for 0..100 would be cut to 1 by the initial 0..1
    // range. It also redraws the fill and handle once both are attached.
    slider.setValueWithoutNotify(def.value);
    return slider;
}

ScrollView& makeScrollView(Scene& scene, Transform& parent, const ScrollViewDef& def) {
    GameObject& root = makeWidget(scene, parent, def.widget);
    ScrollView& scroll = root.addComponent<ScrollView>();
    scroll.setVertical(def.vertical);
    scroll.setHorizontal(def.horizontal);
    // An invisible graphic, so a drag that starts between rows still scrolls.
    Image& viewport = makeImage(scene, root.transform(), WidgetDef::stretched("Viewport"), nullptr,
                                {1.0f, 1.0f, 1.0f, 0.0f});
    viewport.gameObject().addComponent<RectMask>();
    // A child of the viewport, not of the root, so that the viewport's RectMask applies to the
    // rows.
    GameObject& content = makeWidget(scene, viewport.transform(), contentDef(def));
    if (def.layout) {
        // Works on a copy because def is const; fitContent is forced on whatever the caller chose,
        // so the content's size follows its children.
        LayoutSettings settings = *def.layout;
        settings.fitContent = true;
        content.addComponent<LayoutGroup>().setSettings(settings);
    }
    scroll.setViewport(viewport.rectTransform());
    scroll.setContent(content.getComponent<RectTransform>());
    return scroll;
}

Joystick& makeJoystick(Scene& scene, Transform& parent, const JoystickDef& def) {
    Image& base = makeImage(scene, parent, def.widget, nullptr, def.backgroundColour);
    Joystick& joystick = base.gameObject().addComponent<Joystick>();
    joystick.setDeadZone(def.deadZone);
    Image& knob = makeImage(scene, base.transform(), WidgetDef::centred("Handle", glm::vec2(def.handleSize)),
                            nullptr, def.handleColour);
    // A touch on the knob has to reach the base, which holds the Joystick.
    knob.setRaycastTarget(false);
    joystick.setHandle(knob.rectTransform());
    return joystick;
}

}  // namespace engine::ui
