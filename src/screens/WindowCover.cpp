/*
 * Passes this window's enabling and disabling on to its cover, if set.
 */
#include "screens/WindowCover.h"

#include "engine/game_object.h"

void WindowCover::onEnable() {
    if (auto* cover = Cover.get()) {
        cover->show();
    }
}

void WindowCover::onDisable() {
    if (auto* cover = Cover.get()) {
        cover->hide();
    }
}
