/*
 * Commits the progress after a frame and turns the first store failure into a lasting stop.
 */
#include "app/progress_saver.h"

#include "platform/secure_preferences.h"
#include "platform/store_error.h"

namespace app {

bool ProgressSaver::saveFrame() {
    // Once failed, no commit is tried again, so the player is told only once.
    if (failed_) return false;
    try {
        progress_.commit();
        return true;
    } catch (const platform::StoreError& error) {
        failed_ = true;
        tell_(describeSaveFailure(error.what()));
        return false;
    }
}

std::string describeSaveFailure(const std::string& reason) {
    return reason + "; the game stops here, and the progress saved before this moment is kept";
}

}  // namespace app
