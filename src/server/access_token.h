#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// What the database keeps of a secret: its BLAKE2b digest, never the secret.
using SecretDigest = std::array<std::uint8_t, 32>;

// A device's token is "<token id>.<secret>": the id finds the stored digest
// without a search over secrets, the secret proves the holder.
struct IssuedToken {
    std::string text;
    SecretDigest digest{};
};

struct TokenParts {
    std::int64_t tokenId = 0;
    std::string secret;
};

// Throws std::runtime_error when libsodium cannot start.
void startSodium();

SecretDigest digestOf(std::string_view secret);
// Constant time, so a forger learns nothing from how long a refusal took.
bool digestsMatch(const SecretDigest& stored, const SecretDigest& presented);

// 256 random bits, URL-safe base64.
std::string randomSecret();
IssuedToken issueToken(std::int64_t tokenId);
// Nothing when the text is not shaped like a token.
std::optional<TokenParts> splitToken(std::string_view token);

// A code a player types on a second device: ten letters and digits from an
// alphabet without look-alikes (50 bits), shown as "ABCDE-FGHJK".
std::string randomLinkCode();
// Upper-cases and drops dashes and spaces, so "abcde fghjk" is the same code;
// nothing when a character is outside the alphabet or the length is wrong.
std::optional<std::string> normalisedLinkCode(std::string_view typed);

}  // namespace server
