/*
 * Runs a reward bubble that hangs over an anchor object and pays out when clicked. Create draws
 * its content and lifetime, lateUpdate keeps it at the anchor, and OnClick either adds gold or
 * takes one item from the stock, then tells the anchor. A payout and an expired lifetime both end
 * in MyDest. `index` ties these together: -1 means gold, anything else is an item kind.
 */
#include "world/RewardClicker.h"

#include <string>

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "items/ItemInven.h"
#include "screens/Refusal.h"
#include "world/ScreenFollow.h"

void RewardClicker::onEnable() { scene().enrol(*this); }

void RewardClicker::onDisable() { scene().withdraw(*this); }

void RewardClicker::lateUpdate() {
    if (const engine::GameObject* anchor = Createpoint.get()) {
        FollowAnchor(*this, *anchor, kLift, Body.get(), followed_);
    }
}

// The world's own random sequence: bubbles never shift the battle's draws.
void RewardClicker::Create(engine::GameObject& createpos) {
    Createpoint = engine::Handle<engine::GameObject>(createpos);
    engine::Random& dice = runtime().ambientRandom();
    ImageManager* images = ImageManager::current.get();
    engine::PictureRef picture;
    // Of the draws 0, 1 and 2 only 0 makes a gold bubble, about one in three.
    if (dice.rangeInclusive(0, 2) != 0) {
        index = dice.rangeInclusive(0, kItemKinds - 1);
        picture = images != nullptr ? images->GetItemImage(index) : nullptr;
    } else {
        index = -1;
        picture = images != nullptr ? images->GetGoldImage() : nullptr;
    }
    if (engine::ui::Image* image = ItemImage.get()) {
        image->setPicture(picture);
    }
    // Needs `index`, so it comes after the draw.
    ShowStock();
    const int lifetime = dice.rangeInclusive(kMinLifetime, kMaxLifetime);
    invoke([this] { MyDest(); }, static_cast<float>(lifetime));
    // Places the bubble at once instead of leaving it where it was built until the next late
    // update.
    lateUpdate();
}

void RewardClicker::MyDest() { gameObject().destroy(); }

void RewardClicker::ShowStock() {
    engine::ui::Text* stock = StockText.get();
    if (stock == nullptr) {
        return;
    }
    PlayDataManager* data = PlayDataManager::current.get();
    // Gold has no stock to show, so the label is cleared.
    stock->setText(index >= 0 && data != nullptr ? "x" + std::to_string(data->GetItemCount(index)) : "");
}

void RewardClicker::OnClick() {
    PlayDataManager* data = PlayDataManager::current.get();
    // A bubble already due for destruction may still get a click, which would otherwise pay twice.
    if (data == nullptr || isDestroyRequested()) {
        return;
    }
    if (index < 0) {
        data->AddGold(1);
        Collected("Gold");
        return;
    }
    // A request the stock cannot meet waits for its lifetime to end.
    if (data->GetItemCount(index) <= 0) {
        RefuseWith(*this, ScreenPhrase::NoSuchItem);
        return;
    }
    // Comes before the refresh, so the inventory reads the lowered count.
    data->AddItemCount(index, -1);
    if (ItemInven* inven = ItemInven::current.get()) {
        inven->OnRefresh();
    }
    Collected("Get");
}

void RewardClicker::Collected(const char* trigger) {
    // The cat may be gone; a message to it then goes nowhere.
    if (engine::GameObject* anchor = Createpoint.get()) {
        anchor->sendMessage("SetEvent", std::string(trigger));
    }
    MyDest();
}
