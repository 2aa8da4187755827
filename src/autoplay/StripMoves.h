#pragma once

#include <optional>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/StripChoice.h"
#include "autoplay/StripView.h"

namespace autoplay {

// The next merge or swap on the ball strip, or the press of the open button
// that brings a storage panel with the ball it wants into view.
std::optional<Move> NextStripMove(ScreenLook& look, const StripView& strip, StripChoice& choice);

}  // namespace autoplay
