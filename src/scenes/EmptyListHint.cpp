/*
 * Late in each frame, matches the hint's active state to whether the content has no children,
 * touching it just on a change.
 */
#include "scenes/EmptyListHint.h"

#include "engine/transform.h"

namespace scenes {

void EmptyListHint::lateUpdate() {
    engine::GameObject* content = Content.get();
    engine::GameObject* hint = Hint.get();
    if (content == nullptr || hint == nullptr) {
        return;
    }
    const bool empty = content->transform().childCount() == 0;
    if (hint->activeSelf() != empty) {
        hint->setActive(empty);
    }
}

}  // namespace scenes
