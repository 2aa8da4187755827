/*
 * Each enabling starts a wait of DestroyTime seconds that ends by destroying the whole object.
 */
#include "screens/FxAutoDestroy.h"

void FxAutoDestroy::onEnable() { startRoutine(RemoveLater()); }

engine::Routine FxAutoDestroy::RemoveLater() {
    co_await engine::WaitSeconds{DestroyTime};
    gameObject().destroy();
}
