/*
 * Keeps a price over a cat and sells that cat for gold. OnSetting, called from
 * UnitAI::DataSetting, ties the button to the cat and writes the price; lateUpdate then follows
 * the cat. A tap in OnBuy charges the player, records the cat and messages it, and the cat answers
 * by calling MyDest.
 */
#include "world/WorldBuyBtn.h"

#include <cstddef>
#include <string>

#include "audio/ObjSoundPlayer.h"
#include "engine/scene.h"
#include "game_data/PlayDataManager.h"
#include "screens/Refusal.h"
#include "world/ScreenFollow.h"

void WorldBuyBtn::onEnable() { scene().enrol(*this); }

void WorldBuyBtn::onDisable() { scene().withdraw(*this); }

void WorldBuyBtn::lateUpdate() {
    if (const engine::GameObject* anchor = Createpoint.get()) {
        FollowAnchor(*this, *anchor, kLift, Body.get(), followed_);
    }
}

void WorldBuyBtn::OnSetting(int type, int index, engine::Component& data) {
    m_type = type;
    m_index = index;
    m_data = engine::Handle<engine::Component>(data);
    Createpoint = engine::Handle<engine::GameObject>(data.gameObject());
    if (engine::ui::Text* price = BuyPrice.get()) {
        price->setText(std::to_string(GetOpenPrice()));
    }
    // Places the button at once instead of waiting for the next pass.
    lateUpdate();
}

int WorldBuyBtn::GetOpenPrice() const {
    if (m_type == 0 && m_index >= 0 && static_cast<std::size_t>(m_index) < kTypeZeroPrices.size()) {
        return kTypeZeroPrices[static_cast<std::size_t>(m_index)];
    }
    return kOtherPrice;
}

void WorldBuyBtn::OnBuy() {
    PlayDataManager* data = PlayDataManager::current.get();
    engine::Component* cat = m_data.get();
    if (data == nullptr || cat == nullptr || isDestroyRequested()) {
        return;
    }
    // Owned already (bought in another scene's copy): nothing more to pay.
    if (data->GetCatData(m_index) != 1) {
        const int price = GetOpenPrice();
        if (data->GetGold() < price) {
            RefuseWith(*this, ScreenPhrase::NotEnoughGold);
            return;
        }
        data->AddGold(-price);
        data->SetCatData(m_index);
    }
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::POP, 1.0f);
    // Sent after SetCatData, since UnitAI::ActiveUnit reads GetCatData again and leaves an unowned
    // cat idle with its button up.
    cat->gameObject().sendMessage("ActiveUnit");
}

void WorldBuyBtn::MyDest() { gameObject().destroy(); }
