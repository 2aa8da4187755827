/*
 * Fills one shop button and sends its clicks on with the index that Setting stored. SetCreater has
 * to come before the first click counts: while the creater handle yields no object, OnClick does
 * nothing.
 */
#include "items/BuyBTN.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "screens/Pop.h"

void BuyBTN::Setting(int slotindex, engine::PictureRef picture, const std::string& Name, int Price) {
    m_slotindex = slotindex;
    if (auto* image = BtnImage.get()) image->setPicture(std::move(picture));
    if (auto* label = NameText.get()) label->setText(Name);
    if (auto* label = PriceText.get()) label->setText(std::to_string(Price));
}

void BuyBTN::ShowCount(int count) {
    if (auto* label = CountText.get()) label->setText("x" + std::to_string(count));
}

void BuyBTN::PopCount() {
    if (auto* label = CountText.get()) {
        // Pop is looked up on the label's own object; without one the count stays still.
        if (auto* pop = label->getComponent<Pop>()) pop->Play();
    }
}

void BuyBTN::SetCreater(engine::GameObject& creater) {
    m_Creater = engine::Handle<engine::GameObject>(creater);
}

void BuyBTN::OnClick() {
    if (auto* creater = m_Creater.get()) {
        creater->sendMessage("BuyClick", m_slotindex);
    }
}
