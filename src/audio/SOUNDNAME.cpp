/*
 * Maps each sound to its clip name through a table indexed by the enum value.
 */
#include "audio/SOUNDNAME.h"

#include <array>
#include <cstddef>

namespace {

// The order must follow the enum, or sounds would play each other's clips.
constexpr std::array<std::string_view, static_cast<std::size_t>(SOUNDNAME::END)> kClipNames = {
    "", "SHOOT", "HIT1", "HIT2", "BUTTON1", "BUTTON2", "BUTTON3", "POTION", "POP", "GAMEOVER", "VICTORY",
};

}  // namespace

std::string_view SoundClipName(SOUNDNAME type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value >= static_cast<std::int32_t>(kClipNames.size())) {
        return {};
    }
    return kClipNames[static_cast<std::size_t>(value)];
}
