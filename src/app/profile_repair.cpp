#include "app/profile_repair.h"

#include <string>
#include <vector>

#include "game_data/ProgressKeys.h"
#include "platform/store_key.h"
#include "platform/store_repair.h"

namespace app {

namespace {

// The first start's marker is set in every folder that holds progress: left
// to its default 0, the next start would set up a first start over the kept
// balls. 1 says the set-up was done; it cannot tell whether a cloud restore
// was used, so the Restore button is offered again rather than never.
constexpr int kMarkerSetUp = 1;

void say(std::string& text, const std::string& part) {
    if (!text.empty()) text += ", ";
    text += part;
}

std::string describeRepair(const platform::RepairReport& report) {
    std::string text;
    if (!report.resetValues.empty()) say(text, "reset " + platform::describeKeys(report.resetValues));
    if (!report.restoredValues.empty()) {
        say(text, "restored the missing " + platform::describeKeys(report.restoredValues));
    }
    if (!text.empty()) text += " to the default";
    for (const auto& [key, value] : report.setValues) {
        say(text, "set " + platform::describeKeys({key}) + " to " + std::to_string(value));
    }
    if (!report.removedValues.empty()) {
        say(text, "removed " + platform::describeKeys(report.removedValues) + ", which were not listed");
    }
    if (report.keyCheckReplaced) say(text, "replaced the damaged key check");
    return text;
}

}  // namespace

int repairProfile(const std::filesystem::path& folder, std::FILE* out) {
    const auto report =
        platform::repairStore(folder, {{std::string(ProgressKeys::FirstCheck), kMarkerSetUp}});
    if (report.copy.empty()) {
        std::fprintf(out, "catball: nothing in %s is damaged or missing; nothing was changed\n",
                     folder.c_str());
        return 0;
    }
    std::fprintf(out, "catball: %s in %s; everything else is kept, and the folder as it was is in %s\n",
                 describeRepair(report).c_str(), folder.c_str(), report.copy.c_str());
    return 0;
}

}  // namespace app
