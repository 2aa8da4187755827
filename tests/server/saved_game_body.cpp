/*
 * Builds the body of a saved-game commit around a base64 blob of equal bytes.
 */
#include "server/saved_game_body.h"

#include <sodium.h>

#include <vector>

std::string blobText(unsigned char mark) {
    const std::vector<unsigned char> bytes(1392, mark);
    // The length includes libsodium's closing zero: 1392 bytes give 1856 characters and one more,
    // which the resize below cuts off.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.find('\0'));
    return text;
}

nlohmann::json commitBody(std::int64_t basedOn, std::int64_t playedTimeMs, unsigned char mark) {
    return {{"basedOnVersion", basedOn},
            {"playedTimeMs", playedTimeMs},
            {"description", "Saved game at 2027-01-04 07:00:00"},
            {"data", blobText(mark)}};
}
