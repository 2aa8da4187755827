/*
 * Makes and reads the two credentials of the server: device tokens and link codes. A token is
 * built by `issueToken`, which hands back the text for the device and the digest to store, and is
 * taken apart again by `splitToken`. Link codes are drawn at random and brought to one spelling
 * before they are hashed.
 */
#include "server/access_token.h"

#include <sodium.h>

#include <charconv>
#include <stdexcept>

namespace server {

namespace {

constexpr std::string_view kLinkAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t kLinkCodeLength = 10;
constexpr std::size_t kSecretBytes = 32;

}  // namespace

void startSodium() {
    // `sodium_init` returns 1 when the library is already started, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

SecretDigest digestOf(std::string_view secret) {
    SecretDigest digest{};
    // No key is passed, so the same secret gives the same digest in every process, which lets a
    // stored one be compared later.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return digest;
}

bool digestsMatch(const SecretDigest& stored, const SecretDigest& presented) {
    return sodium_memcmp(stored.data(), presented.data(), stored.size()) == 0;
}

std::string randomSecret() {
    std::array<unsigned char, kSecretBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // The encoded length counts the terminating zero: 32 bytes need 43 characters plus one. The
    // resize below cuts that zero off.
    std::string text(sodium_base64_ENCODED_LEN(kSecretBytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(text.find('\0'));
    sodium_memzero(bytes.data(), bytes.size());
    return text;
}

IssuedToken issueToken(std::int64_t tokenId) {
    const auto secret = randomSecret();
    return {std::to_string(tokenId) + "." + secret, digestOf(secret)};
}

std::optional<TokenParts> splitToken(std::string_view token) {
    const auto dot = token.find('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    TokenParts parts;
    const auto [end, error] = std::from_chars(token.data(), token.data() + dot, parts.tokenId);
    // The number must fill everything before the dot: "42.abc" gives 42, while "4x.abc" stops
    // early and is refused, as are overflow, zero and negative ids.
    if (error != std::errc{} || end != token.data() + dot || parts.tokenId <= 0) return std::nullopt;
    // Only the first dot separates; later ones stay in the secret. The encoding `randomSecret`
    // uses contains no dot.
    parts.secret = std::string(token.substr(dot + 1));
    if (parts.secret.empty() || parts.secret.size() > 128) return std::nullopt;
    return parts;
}

std::string randomLinkCode() {
    std::string code;
    for (std::size_t i = 0; i < kLinkCodeLength; ++i) {
        if (i == kLinkCodeLength / 2) code += '-';
        // `randombytes_uniform` picks each of the 32 characters with equal chance, 5 bits apiece.
        code += kLinkAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kLinkAlphabet.size()))];
    }
    return code;
}

std::optional<std::string> normalisedLinkCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == '-' || c == ' ') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (kLinkAlphabet.find(c) == std::string_view::npos) return std::nullopt;
        code += c;
    }
    if (code.size() != kLinkCodeLength) return std::nullopt;
    // The result carries no dash, unlike the code `randomLinkCode` returns, so both sides must
    // hash this form for their digests to agree.
    return code;
}

}  // namespace server
