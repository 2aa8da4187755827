#include "items/UpGradeItem.h"

namespace {

void Show(const engine::Handle<engine::ui::Text>& widget, std::string text) {
    if (auto* label = widget.get()) {
        label->setText(std::move(text));
    }
}

}  // namespace

void UpGradeItem::SetTypeNIndex(int type, int index) {
    m_type = type;
    m_index = index;
}

void UpGradeItem::OnSetting(const std::string& title, const std::string& Contents, int Price, int level,
                            engine::PictureRef Imagesprite) {
    m_title = title;
    m_contents = Contents;
    m_price = Price;
    m_level = level;
    m_sprite = std::move(Imagesprite);
    MaxLevel = level == kMaxLevelMarker;

    Show(TitleText, m_title);
    Show(ContentsText, m_contents);
    Show(PriceText, std::to_string(Price));
    Show(LevelText, MaxLevel ? std::string("Lv.Max") : "Lv." + std::to_string(level));
    if (auto* image = ItemImage.get()) {
        image->setPicture(m_sprite);
    }
}
