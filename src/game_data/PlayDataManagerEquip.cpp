#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game_data/ClampedMath.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "text/LanguageMgr.h"

namespace {

constexpr int kEquipCells = 60;
constexpr int kStarsToCombine = 4;
// Text 18 + type names what the bonus of that type raises.
constexpr int kBonusLabelText = 18;

// Percent per point of equipment value: head, weapon, armor, assistance.
constexpr std::array<std::int64_t, 4> kBonusFactor{5, 15, 2, 2};

// The bonus of a value in percent, wide enough for any stored value; none for a type outside the four.
std::optional<std::int64_t> BonusPercent(int type, int value) {
    if (type < 0 || type >= static_cast<int>(kBonusFactor.size())) {
        return std::nullopt;
    }
    return kBonusFactor[static_cast<std::size_t>(type)] * value;
}

}  // namespace

void PlayDataManager::Sorting(int type) {
    SortTmpList.clear();
    for (int cell = 0; cell < kEquipCells; ++cell) {
        const int value = GetEquipItem(type, cell);
        if (value != 0) {
            SortTmpList.push_back(value);
        }
    }
    std::sort(SortTmpList.begin(), SortTmpList.end());
    for (int cell = 0; cell < kEquipCells; ++cell) {
        SetEquipItem(type, cell, 0);
    }
    const int count = static_cast<int>(SortTmpList.size());
    for (int cell = 0; cell < count; ++cell) {
        SetEquipItem(type, cell, SortTmpList[static_cast<std::size_t>(count - 1 - cell)]);
    }
}

int PlayDataManager::GetEquipState(int Type, int Itemindex) {
    return ToInt32Clamped(BonusPercent(Type, Itemindex).value_or(0));
}

// The whole-number percent first, then the fraction, as the battle's bonuses are formed.
float PlayDataManager::GetCurrentEquipState(int Type) {
    const auto percent = BonusPercent(Type, GetEquipSlot(Type));
    if (!percent) {
        return 0.0f;
    }
    return static_cast<float>(*percent) * 0.01f;
}

std::string PlayDataManager::GetEquipStateString(int Type, int Itemindex) {
    const auto percent = BonusPercent(Type, Itemindex);
    if (!percent) {
        return {};
    }
    const std::string label = LanguageMgr::MsgOf(kBonusLabelText + Type);
    return label + " " + std::to_string(*percent) + "%";
}

bool PlayDataManager::FindEmptySlotAdd(int Type, int data) {
    for (int cell = 0; cell < kEquipCells; ++cell) {
        if (GetEquipItem(Type, cell) == 0) {
            SetEquipItem(Type, cell, data);
            return true;
        }
    }
    return false;
}

int PlayDataManager::GetEmptyItemSlotCheck(int Type) {
    int empty = 0;
    for (int cell = 0; cell < kEquipCells; ++cell) {
        if (GetEquipItem(Type, cell) == 0) {
            ++empty;
        }
    }
    return empty;
}

// An empty cell has star grade 0, so a search for star 0 lists one 0 per empty
// cell. Without the rule book no grade is known and nothing matches.
const std::vector<std::int32_t>& PlayDataManager::FindStarItem(int Type, int star) {
    SortTmpList.clear();
    auto* rules = GameDataManager::current.get();
    if (rules == nullptr) {
        return SortTmpList;
    }
    for (int cell = 0; cell < kEquipCells; ++cell) {
        const int value = GetEquipItem(Type, cell);
        if (rules->CalcStar(value) == star) {
            SortTmpList.push_back(value);
        }
    }
    return SortTmpList;
}

// The equip slot is a copy of a value, so clearing the equipped piece's cell leaves it equipped.
void PlayDataManager::FindStarItemDelete(int Type, int star) {
    auto* rules = GameDataManager::current.get();
    if (rules == nullptr) {
        return;
    }
    int cleared = 0;
    for (int cell = 0; cell < kEquipCells && cleared < kStarsToCombine; ++cell) {
        const int value = GetEquipItem(Type, cell);
        if (value == 0 || rules->CalcStar(value) != star) {
            continue;
        }
        SetEquipItem(Type, cell, 0);
        ++cleared;
    }
}
