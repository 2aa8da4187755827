/*
 * Keeps the widget over its Anchor; without one it stays put.
 */
#include "world/WorldFollower.h"

#include "engine/game_object.h"

void WorldFollower::lateUpdate() {
    if (const engine::GameObject* anchor = Anchor.get()) {
        FollowAnchor(*this, *anchor, Lift, Body.get(), followed_);
    }
}
