#pragma once

#include <cstdint>
#include <string_view>

// The sound effects; each name is also its clip's name under "SOUND/".
// Value 0 is NONE because NULL is taken by the C++ library.
enum class SOUNDNAME : std::int32_t {
    NONE = 0,
    SHOOT = 1,
    HIT1 = 2,
    HIT2 = 3,
    BUTTON1 = 4,
    BUTTON2 = 5,
    BUTTON3 = 6,
    POTION = 7,
    POP = 8,
    GAMEOVER = 9,
    VICTORY = 10,
    END = 11,
};

// "SHOOT" for SHOOT and so on; the empty name for NONE, END and anything outside them,
// none of which is a sound.
std::string_view SoundClipName(SOUNDNAME type);
