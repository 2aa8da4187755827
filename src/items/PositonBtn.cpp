/*
 * Drives both potions from the frame clock. update fills the refill gauges, where a full gauge
 * asks the store for one more potion, and then advances whichever potion is running. A click
 * spends a potion, sets its flag in the store and disables its button; AdvanceRunning reads that
 * disabled state until the duration is over and EndPotion undoes it. OnRefresh turns buff levels
 * into times and redraws the counts, so it follows the changes made here to either. Cri and Double
 * pass references to the component's own fields, which lets one set of routines serve both
 * potions.
 */
#include "items/PositonBtn.h"

#include <cstddef>
#include <string>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "engine/game_clock.h"
#include "game_data/PlayDataManager.h"
#include "screens/Pop.h"
#include "screens/Refusal.h"

namespace {

constexpr int kCriRefillBuff = 3;
constexpr int kCriDurationBuff = 4;
constexpr int kDoubleRefillBuff = 5;
constexpr int kDoubleDurationBuff = 6;
constexpr int kBuffKind = 1;

// Without a progress store every buff reads as never bought.
int BuffLevel(int number) {
    auto* store = PlayDataManager::current.get();
    return store != nullptr ? store->GetUpgradeLevel(kBuffKind, number) : 0;
}

// Each buff level is worth half a second. Level 4 gives 2.0, so OnRefresh shortens a 60 second
// refill to 58, or lengthens a 5 second run to 7.
float HalfSeconds(int number) { return 0.5f * static_cast<float>(BuffLevel(number)); }

// Any index but kCriPotion reaches the double flag, so callers must pass one of the two potion
// indexes.
void SetPotionFlag(PlayDataManager& store, int index, bool running) {
    if (index == PositonBtn::kCriPotion) {
        running ? store.SetCriBall() : store.SetDisableCriBall();
        return;
    }
    running ? store.SetDoubleBall() : store.SetDisableDoubleBall();
}

}  // namespace

void PositonBtn::awake() { current.claim(*this, "Not Single PositonBtn"); }

void PositonBtn::start() { OnRefresh(); }

void PositonBtn::update() {
    // Gauges and timers keep their values and go on from there afterwards. A potion used during
    // the stop starts its timer at 0 and waits.
    if (IsStop) {
        return;
    }
    const float elapsed = clock().deltaTime();
    FillGauges(elapsed);
    AdvanceRunning(Cri(), elapsed);
    AdvanceRunning(Double(), elapsed);
}

// Only a gauge's maximum is set, not its progress. A gauge at 59 of 60 whose maximum drops to 58
// therefore counts as full on the next running frame.
void PositonBtn::OnRefresh() {
    const float refill[kPotionKinds] = {60.0f - HalfSeconds(kCriRefillBuff),
                                        40.0f - HalfSeconds(kDoubleRefillBuff)};
    // The slider list may be shorter or longer than the two refill times; the loop ends at
    // whichever runs out first.
    for (std::size_t i = 0; i < GetPotionSlider.size() && i < kPotionKinds; ++i) {
        if (auto* gauge = GetPotionSlider[i].get()) {
            gauge->setMaxValue(refill[i]);
        }
    }
    CriDelay = 5.0f + HalfSeconds(kCriDurationBuff);
    DoubleDelay = 5.0f + HalfSeconds(kDoubleDurationBuff);
    ShowCount(kCriPotion);
    ShowCount(kDoublePotion);
}

void PositonBtn::OnCriClick() { UsePotion(Cri()); }

void PositonBtn::OnDoubleClick() { UsePotion(Double()); }

void PositonBtn::DisableCri() { EndPotion(Cri()); }

void PositonBtn::DisableDouble() { EndPotion(Double()); }

void PositonBtn::BuyPotion(int index) {
    auto* store = PlayDataManager::current.get();
    if (store == nullptr || index < 0 || index >= kPotionKinds) {
        return;
    }
    // A price of 20 refuses 19 gems and lets 20 through, leaving 0.
    if (store->GetGem() < kPackPrice) {
        RefuseWith(*this, ScreenPhrase::NotEnoughGems);
        return;
    }
    store->AddGem(-kPackPrice);
    store->AddPosionBuy(index);
    // The new count is written before its text pops.
    OnRefresh();
    PopCount(index);
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::POP, 1.0f);
}

void PositonBtn::SetStop(bool _isStop) { IsStop = _isStop; }

// The button's interactable state is the running flag, so without a button a
// potion could be spent and its effect never end; nothing is used then.
void PositonBtn::UsePotion(const Potion& potion) {
    auto* store = PlayDataManager::current.get();
    auto* button = potion.button.get();
    if (store == nullptr || button == nullptr) {
        return;
    }
    // This check comes before anything is changed, so a refusal leaves the count, the flag and the
    // timer as they were.
    if (store->GetPosionCount(potion.index) < 1) {
        RefuseWith(*this, ScreenPhrase::NoPotionLeft);
        return;
    }
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::POTION, 1.0f);
    store->SpendPosionCount(potion.index);
    button->setInteractable(false);
    SetPotionFlag(*store, potion.index, true);
    PopButton(potion);
    // The timer is a reference, so this writes Critimer or Doubletimer even though the Potion is
    // const. EndPotion leaves the old time standing, and without this reset the next run would end
    // at once.
    potion.timer = 0.0f;
    if (auto* image = potion.image.get()) {
        image->setFillAmount(0.0f);
    }
    OnRefresh();
}

// The button is released even without a store, since a disabled button would keep AdvanceRunning
// counting. Timer and fill stay as they are until the next use resets them.
void PositonBtn::EndPotion(const Potion& potion) {
    if (auto* button = potion.button.get()) {
        button->setInteractable(true);
    }
    PopButton(potion);
    if (auto* store = PlayDataManager::current.get()) {
        SetPotionFlag(*store, potion.index, false);
    }
}

// The fill is worked out against the duration in force now, so a longer
// duration bought mid-run shows at once.
void PositonBtn::AdvanceRunning(const Potion& potion, float elapsed) {
    auto* button = potion.button.get();
    // A missing button reads as not running, in line with UsePotion, which starts nothing without
    // one.
    if (button == nullptr || button->interactable()) {
        return;
    }
    potion.timer += elapsed;
    if (auto* image = potion.image.get()) {
        // At 2.75 seconds of a 5 second run the fill is 0.55; if the duration becomes 5.5 seconds,
        // the same time gives 0.5.
        image->setFillAmount(potion.timer / potion.delay);
    }
    if (potion.timer < potion.delay) {
        return;
    }
    if (potion.index == kCriPotion) {
        DisableCri();
    } else {
        DisableDouble();
    }
}

// A full count does not stop a gauge: it keeps cycling and each cycle adds nothing.
void PositonBtn::FillGauges(float elapsed) {
    for (std::size_t i = 0; i < GetPotionSlider.size() && i < kPotionKinds; ++i) {
        auto* gauge = GetPotionSlider[i].get();
        if (gauge == nullptr) {
            continue;
        }
        gauge->setValue(gauge->value() + elapsed);
        if (gauge->value() < gauge->maxValue()) {
            continue;
        }
        // Without a store the gauge still starts over and that refill is lost.
        if (auto* store = PlayDataManager::current.get()) {
            store->AddPosionCount(static_cast<int>(i));
        }
        // The excess is dropped: a gauge due at 60 seconds restarts from 0 even if the frame
        // carried it to 60.4. One frame therefore adds at most one potion per gauge.
        gauge->setValue(0.0f);
        OnRefresh();
    }
}

void PositonBtn::PopCount(int index) {
    const auto slot = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned one, so this single comparison rejects both
    // ends.
    if (slot >= PotionCountText.size()) {
        return;
    }
    if (auto* text = PotionCountText[slot].get()) {
        if (auto* pop = text->getComponent<Pop>()) {
            pop->Play();
        }
    }
}

// A potion's start and end show on its button.
void PositonBtn::PopButton(const Potion& potion) {
    if (auto* button = potion.button.get()) {
        if (auto* pop = button->getComponent<Pop>()) {
            pop->Play();
        }
    }
}

void PositonBtn::ShowCount(int index) {
    auto* store = PlayDataManager::current.get();
    const auto slot = static_cast<std::size_t>(index);
    if (store == nullptr || slot >= PotionCountText.size()) {
        return;
    }
    if (auto* text = PotionCountText[slot].get()) {
        // The 10 is fixed text; nothing here compares the count with it.
        text->setText(std::to_string(store->GetPosionCount(index)) + "/10");
    }
}
