#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"
#include "game_data/UpgradeRow.h"

namespace engine {
class Transform;
}

// The game's fixed rules: star grades, equipment names, ball damage, upgrade
// prices and the content of every upgrade row. It stores nothing; levels come
// from the progress store and texts from the text table on every call.
class GameDataManager : public engine::Component {
  public:
    static inline engine::SingleInstance<GameDataManager> current;
    engine::TemplateRef DamageMsg;
    engine::Handle<engine::GameObject> CanvasTrans;

    void awake() override;

    std::string GetItemText(int type, int index);
    int CalcStar(int data);
    void CreateDamageText(int damage, engine::Transform& trans, float UpIndex, bool Cri);
    int GetUpgradePrice(int type, int index);
    int GetBallDamage(int index, bool level);
    UpgradeRow GetUpgradeItem(int type, int index);

  private:
    void FillBallRow(int index, int upgradeLevel, UpgradeRow& row);
    void FillBuffRow(int index, int upgradeLevel, UpgradeRow& row);
};
