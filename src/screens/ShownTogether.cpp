/*
 * Passes this object's enabling and disabling on to the companion, if one is set.
 */
#include "screens/ShownTogether.h"

#include "engine/game_object.h"

void ShownTogether::onEnable() {
    if (auto* companion = Companion.get()) {
        companion->show();
    }
}

void ShownTogether::onDisable() {
    if (auto* companion = Companion.get()) {
        companion->hide();
    }
}
