#pragma once

#include <sodium.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/secret_key.h"

namespace platform {

// A sealed value is the nonce followed by the XChaCha20-Poly1305 ciphertext and
// tag. The associated data binds it to one place (for a stored value, its key),
// so a sealed value moved elsewhere no longer opens.
inline constexpr std::size_t kSealOverhead =
    crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;

// sealed.size() must be plain.size() + kSealOverhead. Every call draws a fresh
// random nonce.
void sealValue(const SecretKey& key, std::string_view associated, std::span<const unsigned char> plain,
               std::span<unsigned char> sealed);

// Opens only a value sealed with this key and associated data whose plaintext
// is exactly plain.size() bytes; anything else returns false and leaves plain
// unspecified.
bool openSealedValue(const SecretKey& key, std::string_view associated, std::span<const unsigned char> sealed,
                     std::span<unsigned char> plain);

}  // namespace platform
