/*
 * Limits the fill amount to 0..1; NaN leaves the old value.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/math.h"

namespace engine::ui {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) {
        return;
    }
    fillAmount_ = clamp01(amount);
}

}  // namespace engine::ui
