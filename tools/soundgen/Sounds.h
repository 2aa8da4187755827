#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

// Every clip is brought to this loudness (its loudest 50 ms), or lower where its peak would pass kPeakDb.
inline constexpr double kRmsDb = -14.0;
inline constexpr double kPeakDb = -1.5;

struct Sound {
    std::string name;  // the sound's name, as its clip path "SOUND/" + name
    Clip clip;
};

std::vector<Sound> Sounds();

// The battle music as a Standard MIDI File that loops seamlessly from its end to its start.
std::string BattleMusic();

}  // namespace soundgen
