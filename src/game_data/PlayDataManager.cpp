/*
 * Reads and writes the player's progress as keyed numbers in the preference store. Int and long
 * writes funnel through WriteInt and WriteLong, which announce ValueWritten once the value is
 * stored; relative int changes go through AddToInt, which reads, adds with clamping and writes
 * back. The double and critical ball flags are the exception: they are plain members and never
 * reach the store. Stage gains, ball slot settings and potion use also fire their own events after
 * writing.
 */
#include "game_data/PlayDataManager.h"

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game_data/ClampedMath.h"
#include "game_data/ProgressKeys.h"

namespace {

constexpr float kTutorialSeconds = 6.0f;
constexpr int kExpPerLevel = 15;
constexpr int kPotionRefillLimit = 10;
constexpr int kPotionPack = 5;
// Stages lost in one DownStageLevel call: from stage 20 the player lands on 11.
constexpr int kBossSetback = 9;
// Clearing gold or gems leaves this amount, not zero.
constexpr int kClearedAmount = 3;

}  // namespace

void PlayDataManager::awake() {
    current.claim(*this, "Not Single PlayDataManager");
    runtime().device().setKeepScreenAwake(true);
    // Any nonzero mark skips the setup. Without a store this reads 0, so the setup runs and shows
    // the window on every awake while its writes are dropped.
    if (ReadInt(ProgressKeys::FirstCheck, 0) != 0) {
        return;
    }
    SetUpFirstRun();
}

void PlayDataManager::SetUpFirstRun() {
    WriteInt(ProgressKeys::FirstCheck, 1);
    for (int slot = 0; slot < 4; ++slot) {
        // Going through the setter makes BallSlotWritten fire once for each of the four starting
        // balls.
        SetItemBallInven(slot, 1);
    }
    if (auto* window = TutoWindow.get()) {
        window->show();
    }
    invoke([this] { DisableTuto(); }, kTutorialSeconds);
}

void PlayDataManager::DisableTuto() {
    // The handle is resolved again because the window may have gone during the delay.
    if (auto* window = TutoWindow.get()) {
        window->hide();
    }
}

// Currencies

std::int64_t PlayDataManager::GetGold() {
    if (Prefs == nullptr) {
        return 0;
    }
    return Prefs->getLong(ProgressKeys::Gold, 0);
}

// A negative val takes gold away; the sum sticks at the ends of the 64-bit range.
void PlayDataManager::AddGold(std::int64_t val) { WriteLong(ProgressKeys::Gold, AddClamped(GetGold(), val)); }

void PlayDataManager::ClearGold() { WriteLong(ProgressKeys::Gold, kClearedAmount); }

int PlayDataManager::GetGem() { return ReadInt(ProgressKeys::Gem, 0); }
void PlayDataManager::AddGem(int val) { AddToInt(ProgressKeys::Gem, 0, val); }
void PlayDataManager::ClearGem() { WriteInt(ProgressKeys::Gem, kClearedAmount); }

// Level and experience

int PlayDataManager::GetLevel() { return ReadInt(ProgressKeys::Level, 1); }
void PlayDataManager::AddLevel() { AddToInt(ProgressKeys::Level, 1, 1); }
// Widened before multiplying, so a huge stored level sticks at the int32 maximum. Level 4 gives
// 60.
int PlayDataManager::GetMaxExp() { return ToInt32Clamped(std::int64_t{GetLevel()} * kExpPerLevel); }
// The default is 1, so a new player needs 14 more points, not 15, to reach level 2.
int PlayDataManager::GetExp() { return ReadInt(ProgressKeys::Exp, 1); }

// At most one level per call: a remainder that still fills the new level
// waits in "Exp" for the next call.
void PlayDataManager::AddExp(int val) {
    const std::int64_t exp = std::int64_t{GetExp()} + val;
    // Taken before AddLevel raises the level, and left unclamped, unlike GetMaxExp. At level 1
    // with 1 point, gaining 60 makes 61 against 15: 46 is stored and the level becomes 2, although
    // level 2 needs only 30.
    const std::int64_t needed = std::int64_t{GetLevel()} * kExpPerLevel;
    if (exp < needed) {
        WriteInt(ProgressKeys::Exp, ToInt32Clamped(exp));
        return;
    }
    WriteInt(ProgressKeys::Exp, ToInt32Clamped(exp - needed));
    AddLevel();
}

// Stage

int PlayDataManager::GetStageLevel() { return ReadInt(ProgressKeys::StageLevel, 0); }

void PlayDataManager::AddStageLevel() {
    AddToInt(ProgressKeys::StageLevel, 0, 1);
    // Read back after the write, so listeners get the stored stage; without a store they get 0.
    StageAdded.invoke(GetStageLevel());
}

void PlayDataManager::DownStageLevel() { AddToInt(ProgressKeys::StageLevel, 0, -kBossSetback); }

// Items, cats, objects, map, skin

int PlayDataManager::GetItemCount(int index) { return ReadInt(ProgressKeys::ItemCount(index), 0); }
void PlayDataManager::AddItemCount(int index, int data) { AddToInt(ProgressKeys::ItemCount(index), 0, data); }
int PlayDataManager::GetCatData(int index) { return ReadInt(ProgressKeys::Cat(index), 0); }
void PlayDataManager::SetCatData(int index) { WriteInt(ProgressKeys::Cat(index), 1); }
int PlayDataManager::GetObjectData(int index) { return ReadInt(ProgressKeys::Objects(index), 0); }
void PlayDataManager::SetObjectData(int index) { WriteInt(ProgressKeys::Objects(index), 1); }
int PlayDataManager::GetMapData() { return ReadInt(ProgressKeys::Map, 0); }
void PlayDataManager::SetMapData(int data) { WriteInt(ProgressKeys::Map, data); }
int PlayDataManager::GetSkinIndex() { return ReadInt(ProgressKeys::SkinIndex, 0); }
void PlayDataManager::SetSkinIndex(int skin) { WriteInt(ProgressKeys::SkinIndex, skin); }

// Ball slots

int PlayDataManager::GetItemBallInven(int index) { return ReadInt(ProgressKeys::ItemBallInven(index), 0); }

// Every write is reported, emptying and swapping included: the leaderboard keeps the best.
void PlayDataManager::SetItemBallInven(int index, int data) {
    WriteInt(ProgressKeys::ItemBallInven(index), data);
    BallSlotWritten.invoke(data);
}

void PlayDataManager::AddItemBallInven(int index) { AddToInt(ProgressKeys::ItemBallInven(index), 0, 1); }

// Potions

int PlayDataManager::GetPosionCount(int index) { return ReadInt(ProgressKeys::Posion(index), 0); }

// The refill gauge never fills past 10; bought packs may.
void PlayDataManager::AddPosionCount(int index) {
    // A count of 9 rises to 10, while 13 after a purchase stays 13 until spending brings it below
    // 10.
    if (GetPosionCount(index) >= kPotionRefillLimit) {
        return;
    }
    AddToInt(ProgressKeys::Posion(index), 0, 1);
}

void PlayDataManager::AddPosionBuy(int index) { AddToInt(ProgressKeys::Posion(index), 0, kPotionPack); }
void PlayDataManager::SpendPosionCount(int index) { AddToInt(ProgressKeys::Posion(index), 0, -1); }

bool PlayDataManager::GetDoubleBall() { return DoubleBallEvent; }

void PlayDataManager::SetDoubleBall() {
    DoubleBallEvent = true;
    // Raises only the lifetime total. The potion stock is lowered separately by SpendPosionCount,
    // and a repeated call counts again even if the flag is already set.
    AddSpendPotion();
}

void PlayDataManager::SetDisableDoubleBall() { DoubleBallEvent = false; }

bool PlayDataManager::GetCriBall() { return CriBallEvent; }

void PlayDataManager::SetCriBall() {
    CriBallEvent = true;
    AddSpendPotion();
}

void PlayDataManager::SetDisableCriBall() { CriBallEvent = false; }

void PlayDataManager::AddSpendPotion() {
    // The new total is kept for the event instead of being read back, so without a store
    // PotionSpent reports 1 each time.
    const int total = AddClamped32(ReadInt(ProgressKeys::TotalPotionCount, 0), 1);
    WriteInt(ProgressKeys::TotalPotionCount, total);
    PotionSpent.invoke(total);
}

// Equipment and upgrade records

int PlayDataManager::GetEquipItem(int Type, int index) {
    return ReadInt(ProgressKeys::EquipItem(Type, index), 0);
}

void PlayDataManager::SetEquipItem(int Type, int index, int data) {
    WriteInt(ProgressKeys::EquipItem(Type, index), data);
}

int PlayDataManager::GetEquipSlot(int Type) { return ReadInt(ProgressKeys::EquipSlot(Type), 0); }
void PlayDataManager::SetEquipSlot(int Type, int data) { WriteInt(ProgressKeys::EquipSlot(Type), data); }

int PlayDataManager::GetUpgradeLevel(int Type, int index) {
    return ReadInt(ProgressKeys::Upgrades(Type, index), 0);
}

void PlayDataManager::AddUpgradeLevel(int Type, int index) {
    AddToInt(ProgressKeys::Upgrades(Type, index), 0, 1);
}

// Store access

int PlayDataManager::ReadInt(std::string_view key, int fallback) {
    if (Prefs == nullptr) {
        return fallback;
    }
    return Prefs->getInt(key, fallback);
}

void PlayDataManager::WriteInt(std::string_view key, int value) {
    if (Prefs == nullptr) {
        return;
    }
    Prefs->setInt(key, value);
    // Fired after the store has the value, so a listener that reads back sees the new one. It also
    // fires when the value is unchanged.
    ValueWritten.invoke();
}

void PlayDataManager::WriteLong(std::string_view key, std::int64_t value) {
    if (Prefs == nullptr) {
        return;
    }
    Prefs->setLong(key, value);
    ValueWritten.invoke();
}

void PlayDataManager::AddToInt(std::string_view key, int fallback, std::int64_t amount) {
    // The fallback is the starting point for a missing key, so it must match the one the getter
    // uses: AddLevel on an empty store writes 1 + 1 = 2.
    WriteInt(key, AddClamped32(ReadInt(key, fallback), amount));
}
