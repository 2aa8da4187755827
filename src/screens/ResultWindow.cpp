/*
 * Registers itself as the current instance on waking and shows WindowObject on request, if that
 * handle is set.
 */
#include "screens/ResultWindow.h"

void ResultWindow::awake() { current.claim(*this, "Not Single ResultWindow"); }

void ResultWindow::ResultOpen() {
    if (auto* window = WindowObject.get()) {
        window->show();
    }
}
