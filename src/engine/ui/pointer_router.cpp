#include "engine/ui/pointer_router.h"

namespace engine::ui {

void PointerRouter::route(Scene&, const Input&) {}

void PointerRouter::reset() {}

}  // namespace engine::ui
