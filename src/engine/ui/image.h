#pragma once

#include "engine/picture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// How much of an image is drawn at a fill amount below 1.
enum class FillMethod {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // clockwise from the top, as a clock face
};

// A picture stretched as nine pieces: the corners keep their shape, the edges stretch along themselves
// and the middle both ways, so one rounded panel or button picture serves every size. `border` is the
// corners' side in the picture's own pixels, `shown` their side on the canvas (less where the rect is
// too small for two). Zero in either draws the picture stretched whole.
struct NineSlice {
    float border = 0.0f;
    float shown = 0.0f;

    bool active() const { return border > 0.0f && shown > 0.0f; }
};

// A picture (or, without one, a plain rectangle) drawn in its rect, tinted by
// its colour. The fill amount shows a part of it, as gauges and loading bars do.
class Image final : public Graphic {
  public:
    Image() : Graphic(true) {}

    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture) { picture_ = std::move(picture); }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1, so a gauge computed past its end shows empty or full; NaN is refused.
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }

    // Draws the picture at its own proportions, centred in the rect.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    const NineSlice& nineSlice() const { return nineSlice_; }
    void setNineSlice(NineSlice slices) { nineSlice_ = slices; }

  private:
    PictureRef picture_;
    NineSlice nineSlice_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
