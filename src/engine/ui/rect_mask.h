#pragma once

#include "engine/component.h"

namespace engine::ui {

// Clips everything below its object to its object's rect: what lies outside
// is neither drawn nor hit. The viewport of a scroll view carries one.
class RectMask final : public Component {};

}  // namespace engine::ui
