#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "platform/secure_preferences.h"

// The one owner of the player's progress. Nothing is kept here: every read
// goes to the encrypted store, which sees every change at once, so no caller
// ever sees a stale value. The store commits a frame's changes together when
// the frame ends, so an action that changes several values is kept whole.
// Screens refresh themselves after they change something; the store redraws
// nothing.
class PlayDataManager : public engine::Component {
  public:
    // Set by the scene before the component wakes. Without a store every read
    // gives its default and every write is dropped.
    platform::SecurePreferences* Prefs = nullptr;

    engine::Handle<engine::GameObject> TutoWindow;
    static inline engine::SingleInstance<PlayDataManager> current;
    // Shared scratch space of the equipment list operations.
    std::vector<std::int32_t> SortTmpList;
    bool DoubleBallEvent = false;
    bool CriBallEvent = false;
    // What the online services report (the new stage, the level written to a
    // ball slot, the potions spent in all); they connect themselves with
    // GooglePlayAPI::ListenTo, so the store need not know them.
    engine::Event<int> StageAdded;
    engine::Event<int> BallSlotWritten;
    engine::Event<int> PotionSpent;

    void awake() override;

    // Announces every value this store writes, so a view of them (the top bar)
    // follows the store by itself instead of being told by each writer.
    engine::Event<> ValueWritten;

    // Currencies
    std::int64_t GetGold();
    void AddGold(std::int64_t val);
    void ClearGold();
    int GetGem();
    void AddGem(int val);
    void ClearGem();

    // Level and experience
    int GetLevel();
    void AddLevel();
    int GetMaxExp();
    int GetExp();
    void AddExp(int val);

    // Stage
    int GetStageLevel();
    void AddStageLevel();
    void DownStageLevel();

    // Items, cats, objects, map, skin
    int GetItemCount(int index);
    void AddItemCount(int index, int data);
    int GetCatData(int index);
    void SetCatData(int index);
    int GetObjectData(int index);
    void SetObjectData(int index);
    int GetMapData();
    void SetMapData(int data);
    int GetSkinIndex();
    void SetSkinIndex(int skin);

    // Ball slots
    int GetItemBallInven(int index);
    void SetItemBallInven(int index, int data);
    void AddItemBallInven(int index);

    // Potions
    int GetPosionCount(int index);
    void AddPosionCount(int index);
    void AddPosionBuy(int index);
    void SpendPosionCount(int index);
    bool GetDoubleBall();
    void SetDoubleBall();
    void SetDisableDoubleBall();
    bool GetCriBall();
    void SetCriBall();
    void SetDisableCriBall();
    void AddSpendPotion();

    // Equipment and upgrade records
    int GetEquipItem(int Type, int index);
    void SetEquipItem(int Type, int index, int data);
    int GetEquipSlot(int Type);
    void SetEquipSlot(int Type, int data);
    int GetUpgradeLevel(int Type, int index);
    void AddUpgradeLevel(int Type, int index);

    // Equipment lists (PlayDataManagerEquip.cpp). FindStarItem hands back
    // SortTmpList itself: it holds until the next Sorting or FindStarItem.
    void Sorting(int type);
    int GetEquipState(int Type, int Itemindex);
    float GetCurrentEquipState(int Type);
    std::string GetEquipStateString(int Type, int Itemindex);
    bool FindEmptySlotAdd(int Type, int data);
    int GetEmptyItemSlotCheck(int Type);
    const std::vector<std::int32_t>& FindStarItem(int Type, int star);
    void FindStarItemDelete(int Type, int star);

    void DisableTuto();

  private:
    void SetUpFirstRun();

    int ReadInt(std::string_view key, int fallback);
    void WriteInt(std::string_view key, int value);
    void WriteLong(std::string_view key, std::int64_t value);
    void AddToInt(std::string_view key, int fallback, std::int64_t amount);
};
