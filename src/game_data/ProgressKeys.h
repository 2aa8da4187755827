#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// The names under which progress is found in the encrypted store. They are
// the names existing progress was saved under, misspellings included, so they
// never change. A numbered key is the prefix followed directly by the number.
namespace ProgressKeys {

inline constexpr std::string_view FirstCheck = "FirstCheck";
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view Exp = "Exp";
inline constexpr std::string_view StageLevel = "StageLelvel";
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view TotalPotionCount = "TotalPotionCount";
inline constexpr std::string_view SkinIndex = "SkinIndex";
// 64-bit: milliseconds of game time played since the first start. It is the
// played time of the cloud saves, so the longer-played version wins a conflict.
inline constexpr std::string_view TotalPlayTime = "TotalPlayTime";

inline constexpr std::string_view ItemPrefix = "Item";
inline constexpr std::string_view CatPrefix = "Cat";
inline constexpr std::string_view ObjectsPrefix = "Objects";
inline constexpr std::string_view ItemBallInvenPrefix = "ItemBallInven";
inline constexpr std::string_view PosionPrefix = "Posion";
inline constexpr std::string_view EquipSlotPrefix = "EquipSlot";
inline constexpr std::string_view UpgradesPrefix = "Upgrades";

// Decimal, as std::to_string writes it, straight onto the key: a key is made
// for every read of the store, and nearly all fit in the string's own buffer.
inline void AppendNumber(std::string& key, int number) {
    char digits[std::numeric_limits<int>::digits10 + 2];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    key.append(digits, static_cast<std::size_t>(end - digits));
}

inline std::string Numbered(std::string_view prefix, int number) {
    std::string key(prefix);
    AppendNumber(key, number);
    return key;
}

// Only these two-number keys hold a "_", so "Item3" (an item count) and
// "Item3_0" (an equipment cell) can never meet.
inline std::string Numbered(std::string_view prefix, int first, int second) {
    std::string key = Numbered(prefix, first);
    key += '_';
    AppendNumber(key, second);
    return key;
}

inline std::string ItemCount(int kind) { return Numbered(ItemPrefix, kind); }
inline std::string Cat(int index) { return Numbered(CatPrefix, index); }
inline std::string Objects(int index) { return Numbered(ObjectsPrefix, index); }
inline std::string ItemBallInven(int slot) { return Numbered(ItemBallInvenPrefix, slot); }
inline std::string Posion(int index) { return Numbered(PosionPrefix, index); }
inline std::string EquipItem(int type, int cell) { return Numbered(ItemPrefix, type, cell); }
inline std::string EquipSlot(int type) { return Numbered(EquipSlotPrefix, type); }
inline std::string Upgrades(int type, int index) { return Numbered(UpgradesPrefix, type, index); }

}  // namespace ProgressKeys
