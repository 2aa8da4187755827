/*
 * Keeps a graphic's colour and tint within 0..1 and finds the rect widget beside it.
 */
#include "engine/ui/graphic.h"

#include <glm/common.hpp>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

glm::vec4 clampColour(glm::vec4 colour) { return glm::clamp(colour, glm::vec4(0.0f), glm::vec4(1.0f)); }

}  // namespace

void Graphic::setColour(glm::vec4 colour) { colour_ = clampColour(colour); }

// Goes through setColour, so the new alpha is clamped too.
void Graphic::setAlpha(float alpha) { setColour({colour_.r, colour_.g, colour_.b, alpha}); }

void Graphic::setTint(glm::vec4 tint) { tint_ = clampColour(tint); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

}  // namespace engine::ui
