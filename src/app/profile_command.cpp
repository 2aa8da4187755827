#include "app/profile_command.h"

#include "app/profile_data.h"
#include "app/profile_repair.h"
#include "platform/data_folder.h"
#include "platform/store_error.h"

namespace app {

int runProfileCommand(const Options& options, std::FILE* out) {
    try {
        const auto folder = platform::resolveDataFolder(options.dataDir);
        switch (options.command) {
            case Command::ProfileRepair:
                return repairProfile(folder, out);
            case Command::ProfileExport:
                return exportProfile(folder, options.profileFile, out);
            case Command::ProfileImport:
                return importProfile(folder, options.profileFile, out, stderr);
            case Command::ProfileShow:
                return showProfile(folder, out);
            case Command::Play:
            case Command::RulesShow:
                break;
        }
    } catch (const platform::StoreError& error) {
        std::fprintf(stderr, "catball: %s\n", error.what());
        return 1;
    }
    return 1;
}

}  // namespace app
