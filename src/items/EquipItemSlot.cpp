/*
 * Draws one equipment value as stars, picture and name, and reports taps through Chosen with the
 * type and value last given to OnRefresh. The rule book supplies the star grade and the name, the
 * image manager the picture. SetEquip only repaints the text, so it has to follow OnRefresh, which
 * writes the name back.
 */
#include "items/EquipItemSlot.h"

#include <cstddef>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "engine/game_object.h"
#include "game_data/GameDataManager.h"
#include "game_data/ImageManager.h"
#include "text/LanguageMgr.h"

namespace {

// Text 63 labels the piece that is equipped.
constexpr int kEquippedText = 63;
constexpr glm::vec4 kNameColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kEquippedColour{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void EquipItemSlot::OnRefresh(int type, int data) {
    m_type = type;
    m_data = data;
    auto* rules = GameDataManager::current.get();
    StarSetting(rules != nullptr ? rules->CalcStar(data) : 0);
    if (auto* image = ItemImage.get()) {
        auto* images = ImageManager::current.get();
        image->setPicture(images != nullptr ? images->GetEquipImage(type, data) : nullptr);
    }
    if (auto* text = ItemText.get()) {
        text->setText(rules != nullptr ? rules->GetItemText(type, data) : std::string());
        // The widget may still be red from SetEquip.
        text->setColour(kNameColour);
    }
}

void EquipItemSlot::StarSetting(int StarCount) {
    for (std::size_t i = 0; i < StarImage.size(); ++i) {
        if (auto* star = StarImage[i].get()) {
            // Three stars light entries 0, 1 and 2 and switch off the rest; a count of 0 switches
            // off all.
            star->setActive(static_cast<int>(i) < StarCount);
        }
    }
}

void EquipItemSlot::SetEquip() {
    auto* text = ItemText.get();
    if (text == nullptr) {
        return;
    }
    text->setText(LanguageMgr::MsgOf(kEquippedText));
    text->setColour(kEquippedColour);
}

void EquipItemSlot::OnClick() {
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::BUTTON1, 1.0f);
    Chosen.invoke(m_type, m_data);
}

void RemoveEquipItemSlots(engine::GameObject& parent) {
    // The loop walks its own list of the children, not the parent's.
    const std::vector<engine::Transform*> children = parent.transform().children();
    for (engine::Transform* child : children) {
        child->gameObject().hide();
        child->gameObject().destroy();
    }
}
