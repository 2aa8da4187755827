#pragma once

#include "text/ScreenPhrases.h"

namespace engine {
class Component;
}

// A refused action answers the player instead of doing nothing unseen: why, in the player's
// language, near the finger that asked (through the scene's Toast), and a soft refusal sound.
// Nothing else changes: the refusal is the rule's, the answer only shows it.
void RefuseWith(const engine::Component& asker, ScreenPhrase why);

// The volume of the refusal's sound against a full one: heard, not a scolding.
inline constexpr float kRefusalVolume = 0.4f;
