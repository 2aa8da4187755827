#include "items/UpgradeWindow.h"

#include <cstddef>
#include <vector>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "game_data/GameDataManager.h"
#include "items/UpGradeItem.h"

namespace {

constexpr int kBallKind = 0;
constexpr int kBuffKind = 1;

}  // namespace

// A second window still builds its own rows; only current stays with the first.
void UpgradeWindow::awake() {
    current.claim(*this, "Not Single UpgradeWindow");
    OnBallUpgradeRefresh();
    OnBuffUpgradeRefresh();
}

void UpgradeWindow::OnBallUpgradeRefresh() { RebuildRows(kBallContainer, kBallKind, kBallRows); }

void UpgradeWindow::OnBuffUpgradeRefresh() { RebuildRows(kBuffContainer, kBuffKind, kBuffRows); }

void UpgradeWindow::OnActiveWindow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= BuyWindow.size()) {
        return;
    }
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::BUTTON1, 1.0f);
    for (const auto& panel : BuyWindow) {
        if (auto* object = panel.get()) {
            object->hide();
        }
    }
    if (auto* chosen = BuyWindow[static_cast<std::size_t>(index)].get()) {
        chosen->show();
    }
}

// The old rows are hidden as well as destroyed: destruction waits for the end
// of the frame, and until then a list layout would still give them places.
void UpgradeWindow::RebuildRows(int container, int type, int count) {
    const auto slot = static_cast<std::size_t>(container);
    auto* holder = slot < ContensTrans.size() ? ContensTrans[slot].get() : nullptr;
    if (holder == nullptr) {
        return;
    }
    const std::vector<engine::Transform*> oldRows = holder->transform().children();
    for (engine::Transform* child : oldRows) {
        child->gameObject().hide();
        child->gameObject().destroy();
    }
    if (UpgradeItemTemplate == nullptr) {
        return;
    }
    auto* rules = GameDataManager::current.get();
    for (int number = 1; number <= count; ++number) {
        engine::GameObject& row = scene().instantiate(*UpgradeItemTemplate, holder->transform());
        auto* item = row.getComponentInChildren<UpGradeItem>(true);
        if (item != nullptr && rules != nullptr) {
            item->Show(rules->GetUpgradeItem(type, number));
        }
    }
}
