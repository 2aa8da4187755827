#pragma once

#include <string>
#include <string_view>

#include "text/TextTable.h"

namespace engine {
class Device;
}

// Texts of the game's own screens that the numbered table lacks, kept in the
// same three languages. The Korean column holds the game's original words.
enum class ScreenPhrase {
    Tutorial,
    LoadingMain,
    LoadingOther,
    LoadingRestart,
    Reconnect,
    Tip1,
    Tip2,
    Tip3,
    Tip4,
    // What an empty equipment list says, so a new player learns where pieces come from.
    EmptyEquipment,
    // Why a tap did nothing, shown near it.
    NotEnoughGold,
    NotEnoughGems,
    EquipmentFull,
    NoPotionLeft,
    HighestLevel,
    NoSuchItem,
    // The beat after the hero's fall, before the battle starts again.
    Defeated,
};

std::string_view PhraseOf(TextLanguage language, ScreenPhrase phrase);

// In the device's language, read at the call as the numbered texts are.
std::string PhraseFor(const engine::Device& device, ScreenPhrase phrase);

// The name of item kind 0 to 9 as the item shop shows it; the Korean column is
// the game's own name of each kind. Empty for any other kind.
std::string_view ItemNameOf(TextLanguage language, int kind);
std::string ItemNameFor(const engine::Device& device, int kind);
