/*
 * Shows one upgrade and sells its next level. The row's type and index are the key to everything:
 * OnClick uses them to ask the rules for the price and the store for the level, so they must be
 * set, normally through Show, before a click means anything. A successful purchase raises the
 * stored level and then shows the row again from the rules, instead of counting up the displayed
 * values.
 */
#include "items/UpGradeItem.h"

#include <cstdint>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "engine/random.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "items/PositonBtn.h"
#include "screens/Pop.h"
#include "screens/Refusal.h"

namespace {

constexpr int kBuffKind = 1;

void PlaySound(SOUNDNAME sound) { ObjSoundPlayer::PlayOnCurrent(sound, 1.0f); }

// An unset widget is skipped, so a row without widgets still keeps its content in the fields.
void SetLabel(const engine::Handle<engine::ui::Text>& widget, std::string text) {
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
    // OnClick refuses by this flag alone, so it is worked out again with every new level shown.
    MaxLevel = level == kMaxLevelMarker;

    SetLabel(TitleText, m_title);
    SetLabel(ContentsText, m_contents);
    SetLabel(PriceText, std::to_string(Price));
    SetLabel(LevelText, MaxLevel ? std::string("Lv.Max") : "Lv." + std::to_string(level));
    if (auto* image = ItemImage.get()) {
        image->setPicture(m_sprite);
    }
}

void UpGradeItem::Show(const UpgradeRow& row) {
    SetTypeNIndex(row.Type, row.Index);
    if (row.Filled) {
        OnSetting(row.Title, row.Contents, row.Price, row.Level, row.Sprite);
    }
}

void UpGradeItem::OnClick() {
    auto* rules = GameDataManager::current.get();
    auto* store = PlayDataManager::current.get();
    if (rules == nullptr || store == nullptr) {
        return;
    }
    if (MaxLevel) {
        RefuseWith(*this, ScreenPhrase::HighestLevel);
        return;
    }
    // The price is asked for anew; m_price is only what was last displayed.
    const int price = rules->GetUpgradePrice(m_type, m_index);
    if (store->GetGold() < price) {
        RefuseWith(*this, ScreenPhrase::NotEnoughGold);
        return;
    }
    // Widening to 64 bits before the minus sign keeps the negation from overflowing.
    store->AddGold(-std::int64_t{price});
    // Buff upgrades never fail; a ball upgrade at level U fails U times in 100.
    const int threshold = m_type == kBuffKind ? 0 : store->GetUpgradeLevel(m_type, m_index);
    // The roll has 100 possible values. At ball level 30 the rolls 0 to 29 fail and 30 to 99
    // succeed; a threshold of 0 lets every roll through.
    const int roll = random().rangeInclusive(0, 99);
    if (roll < threshold) {
        PlaySound(SOUNDNAME::BUTTON3);
    } else {
        Succeed(*store, *rules);
    }
}

void UpGradeItem::Succeed(PlayDataManager& store, GameDataManager& rules) {
    PlaySound(SOUNDNAME::BUTTON2);
    // The level must rise before the row is fetched, because GetUpgradeItem is given no level,
    // only type and index.
    store.AddUpgradeLevel(m_type, m_index);
    Show(rules.GetUpgradeItem(m_type, m_index));
    if (auto* level = LevelText.get()) {
        if (auto* pop = level->getComponent<Pop>()) {
            pop->Play();
        }
    }
    // The potion panel works out its times from buff levels only in OnRefresh, so without this
    // call a new buff would have to wait for some later refresh.
    if (auto* potions = PositonBtn::current.get()) {
        potions->OnRefresh();
    }
}
