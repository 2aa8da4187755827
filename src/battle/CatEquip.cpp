/*
 * Swaps the visible model among a set, testing the index before it hides anything.
 */
#include "battle/CatEquip.h"

#include <cstddef>

bool CatEquip::HasModel(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < obj.size() &&
           obj[static_cast<std::size_t>(index)].exists();
}

engine::Animator* CatEquip::CatSetting(int index) {
    if (!HasModel(index)) {
        return nullptr;
    }
    engine::GameObject* shown = obj[static_cast<std::size_t>(index)].get();
    // The chosen model is hidden with the rest and shown again after the loop; models that are
    // gone are skipped.
    for (const auto& model : obj) {
        if (engine::GameObject* other = model.get()) {
            other->hide();
        }
    }
    shown->show();
    return shown->getComponentInChildren<engine::Animator>(true);
}
