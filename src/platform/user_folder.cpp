/*
 * Finds a folder path by trying its sources in a fixed order and returning the first usable one;
 * the path is not created or looked up on disk.
 */
#include "platform/user_folder.h"

#include <cstdlib>

#include "platform/store_error.h"

namespace platform {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    // Copied, since a later change to the environment may invalidate the pointer.
    return std::string(value);
}

}  // namespace

std::filesystem::path resolveUserFolder(const std::optional<std::string>& commandLineDir,
                                        const UserFolderRule& rule) {
    if (commandLineDir && !commandLineDir->empty()) return *commandLineDir;
    // Taken as it stands, while the XDG and HOME paths get the rule's name appended: HOME "/h" and
    // name "n" give "/h/.local/share/n".
    if (auto dir = Environment(rule.variable)) return *dir;
    auto xdg = Environment("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(*xdg).is_absolute()) return std::filesystem::path(*xdg) / rule.name;
    if (auto home = Environment("HOME")) return std::filesystem::path(*home) / ".local" / "share" / rule.name;
    throw StoreError(std::string("no ") + rule.what + " folder: pass " + rule.option + ", or set " +
                     rule.variable + " or HOME");
}

}  // namespace platform
