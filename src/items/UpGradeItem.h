#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/UpgradeRow.h"

class GameDataManager;
class PlayDataManager;

// One row of the upgrade window: what an upgrade costs, how far it has gone,
// and what the next level brings. The rules tables fill it.
class UpGradeItem final : public engine::Component {
  public:
    // The shown level of a row bought to its end: it shows "Lv.Max" and sells no more.
    static constexpr int kMaxLevelMarker = UpgradeRow::kMaxLevelMarker;

    engine::Handle<engine::ui::Text> TitleText;
    engine::Handle<engine::ui::Text> ContentsText;
    engine::Handle<engine::ui::Text> PriceText;
    engine::Handle<engine::ui::Text> LevelText;
    engine::Handle<engine::ui::Image> ItemImage;
    bool MaxLevel = false;
    int m_type = 0;
    int m_index = 0;

    // The content last shown, kept for rows built without widgets.
    std::string m_title;
    std::string m_contents;
    int m_price = 0;
    int m_level = 0;
    engine::PictureRef m_sprite;

    void SetTypeNIndex(int type, int index);
    void OnSetting(const std::string& title, const std::string& Contents, int Price, int level,
                   engine::PictureRef Imagesprite);
    // A row the rules tables computed; one they know nothing of only moves the row's type and index.
    void Show(const UpgradeRow& row);
    // Bound to the row's button: buys the next level. The gold is spent
    // whether a ball upgrade succeeds or fails.
    void OnClick();

  private:
    void Succeed(PlayDataManager& store, GameDataManager& rules);
};
