/*
 * Runs the store repair and tells its report in one line, taking an empty copy path to mean that
 * nothing was damaged.
 */
#include "app/profile_repair.h"

#include "platform/store_key.h"
#include "platform/store_repair.h"

namespace app {

int repairProfile(const std::filesystem::path& folder, std::FILE* out) {
    const auto report = platform::repairStore(folder);
    if (report.copy.empty()) {
        std::fprintf(out, "catball: nothing in %s is damaged; nothing was changed\n", folder.c_str());
        return 0;
    }
    std::string reset;
    if (!report.resetValues.empty()) {
        reset = "reset " + platform::describeKeys(report.resetValues) + " to the default";
    }
    // The " and " joins two repairs only: with no reset values the text is just "replaced the key
    // check".
    if (report.keyCheckReplaced)
        reset += std::string(reset.empty() ? "" : " and ") + "replaced the key check";
    std::fprintf(out, "catball: %s in %s; everything else is kept, and the folder as it was is in %s\n",
                 reset.c_str(), folder.c_str(), report.copy.c_str());
    return 0;
}

}  // namespace app
