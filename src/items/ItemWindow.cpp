/*
 * Fills the shop with its buttons and carries out their sales. start makes one button per kind,
 * and a press comes back through the message registered in awake, with the kind as its argument.
 * BuyClick checks the kind and the gold, changes the progress store, and then has the buttons and
 * the inventory redraw themselves. No count is kept here: ShowCounts reads the store afresh each
 * time.
 */
#include "items/ItemWindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "audio/ObjSoundPlayer.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "items/BuyBTN.h"
#include "items/ItemInven.h"
#include "screens/Refusal.h"
#include "text/ScreenPhrases.h"

namespace {

// Indexed by kind. The array's size is fixed, so an eleventh name would not compile, while a
// missing one would leave an empty name at the end.
constexpr std::array<std::string_view, ItemWindow::kItemKinds> kItemNames{
    "별", "토끼", "눈사람", "구름", "공", "꽃", "쓰다듬기", "응원", "신남", "시계",
};

}  // namespace

void ItemWindow::awake() {
    registerMessage("BuyClick", [this](const engine::MessageArg& arg) {
        // An argument of another type than int gives null here, and the message is ignored.
        if (const int* index = std::get_if<int>(&arg)) {
            BuyClick(*index);
        }
    });
}

void ItemWindow::onEnable() { ShowCounts(); }

// Each button is matched to its count by its own m_slotindex, not by its place among the children.
// start calls this again because an earlier call cannot reach buttons not yet made.
void ItemWindow::ShowCounts() {
    auto* store = PlayDataManager::current.get();
    engine::GameObject* parent = ParTrans.get();
    if (store == nullptr || parent == nullptr) {
        return;
    }
    for (BuyBTN* button : parent->getComponentsInChildren<BuyBTN>()) {
        button->ShowCount(store->GetItemCount(button->m_slotindex));
    }
}

void ItemWindow::ShowBought(int index) {
    // The counts are written first, so the button pops with its new number.
    ShowCounts();
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::POP, 1.0f);
    engine::GameObject* parent = ParTrans.get();
    if (parent == nullptr) {
        return;
    }
    for (BuyBTN* button : parent->getComponentsInChildren<BuyBTN>()) {
        if (button->m_slotindex == index) {
            button->PopCount();
        }
    }
}

void ItemWindow::start() {
    engine::GameObject* parent = ParTrans.get();
    if (!BuyBtnTemplate || parent == nullptr) {
        return;
    }
    auto* images = ImageManager::current.get();
    for (int kind = 0; kind < kItemKinds; ++kind) {
        engine::GameObject& made = scene().instantiate(*BuyBtnTemplate, parent->transform());
        auto* button = made.getComponent<BuyBTN>();
        if (button == nullptr) {
            continue;
        }
        button->Setting(kind, images != nullptr ? images->GetItemImage(kind) : nullptr,
                        ItemNameFor(runtime().device(), kind), kind);
        button->SetCreater(gameObject());
    }
    ShowCounts();
}

std::string ItemWindow::GetItemName(int index) {
    if (index < 0 || index >= kItemKinds) {
        return {};
    }
    return std::string(kItemNames[static_cast<std::size_t>(index)]);
}

// A kind outside the ten would pay the buyer for a negative price.
void ItemWindow::BuyClick(int index) {
    auto* store = PlayDataManager::current.get();
    if (index < 0 || index >= kItemKinds) {
        return;
    }
    if (store == nullptr) {
        return;
    }
    // Having exactly the price is enough: kind 3 is refused at 2 gold, and at 3 gold it is sold
    // and leaves 0.
    if (store->GetGold() < static_cast<std::int64_t>(index)) {
        RefuseWith(*this, ScreenPhrase::NotEnoughGold);
        return;
    }
    store->AddItemCount(index, 1);
    ShowBought(index);
    if (auto* inven = InvenWindow.get()) {
        inven->OnRefresh();
    }
    store->AddGold(-static_cast<std::int64_t>(index));
}
