/*
 * Steps an index through the skins, shows each step on the preview hero at once, and stores the
 * index only when the player confirms it. Enabling and disabling the shop swap its two views.
 */
#include "world/SkinShop.h"

#include <algorithm>

#include "battle/Playermovement.h"
#include "game_data/PlayDataManager.h"

// Once: later openings keep the last browsed skin.
void SkinShop::awake() {
    if (PlayDataManager* data = PlayDataManager::current.get()) {
        // A stored skin without a model is shown as skin 0, so browsing starts there too.
        const int stored = data->GetSkinIndex();
        selectindex = stored >= 0 && stored <= kLastSkin ? stored : 0;
    }
}

void SkinShop::onEnable() { ShowView(true); }

void SkinShop::onDisable() { ShowView(false); }

void SkinShop::OnPre() {
    // The ends do not wrap: a step back from skin 0 stays at 0.
    selectindex = std::max(selectindex - 1, 0);
    Preview();
}

void SkinShop::OnNext() {
    selectindex = std::min(selectindex + 1, kLastSkin);
    Preview();
}

void SkinShop::OnSelectSkin() {
    // Confirming the skin already stored skips the write, but the shop still closes.
    if (PlayDataManager* data = PlayDataManager::current.get();
        data != nullptr && data->GetSkinIndex() != selectindex) {
        data->SetSkinIndex(selectindex);
    }
    gameObject().hide();
}

void SkinShop::ShowView(bool open) {
    if (engine::GameObject* shown = CamTarget[open ? 0 : 1].get()) {
        shown->show();
    }
    if (engine::GameObject* hidden = CamTarget[open ? 1 : 0].get()) {
        hidden->hide();
    }
}

void SkinShop::Preview() {
    if (Playermovement* hero = skincat.get()) {
        hero->ChangeSkin(selectindex);
    }
}
