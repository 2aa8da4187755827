/*
 * Derives a lower-case language code from the environment's locale, with "en" as the fallback.
 */
#include "engine/device.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string Device::languageFromLocale() {
    // The usual order of precedence of the POSIX locale variables.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset; the first non-empty one decides.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string code;
        // Stops at the first non-letter: "ko_KR.UTF-8" gives "ko", and "C.UTF-8" gives "c", hence
        // "en".
        for (const char* at = value; *at != '\0' && std::isalpha(static_cast<unsigned char>(*at)); ++at) {
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*at))));
        }
        if (code == "c" || code == "posix" || code.empty()) {
            return "en";
        }
        return code;
    }
    return "en";
}

}  // namespace engine
