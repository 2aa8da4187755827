#pragma once

#include "engine/component.h"
#include "engine/ui/text.h"
#include "game_data/DamageNumber.h"

// A number that floats up from a character for one second after a hit.
class DamageText : public DamageNumber {
  public:
    engine::Handle<engine::ui::Text> txt;
    engine::Handle<engine::GameObject> Createpoint;
    float UpIndex = 0.0f;
    float Dir = 0.0f;

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

    void OnDamageText(int _Damage, engine::Transform& pos, float _UpIndex, bool Cri) override;
    // The anchor may be missing (null): the number then goes at once.
    void OnDamageText(int _Damage, engine::Transform* pos, float _UpIndex, bool Cri);
    void DestroyThis();

  private:
    int templateFontSize_ = 0;
    engine::TimerId removal_ = 0;
};
