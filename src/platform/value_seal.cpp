/*
 * Seals and opens small values with libsodium. Both functions rely on one layout, a 24-byte nonce,
 * the ciphertext and a 16-byte tag, so a 4-byte value takes 44 bytes.
 */
#include "platform/value_seal.h"

#include <cassert>

namespace platform {

namespace {

constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

void sealValue(const SecretKey& key, std::string_view associated, std::span<const unsigned char> plain,
               std::span<unsigned char> sealed) {
    assert(sealed.size() == plain.size() + kSealOverhead);
    unsigned char* nonce = sealed.data();
    randombytes_buf(nonce, kNonceSize);
    // Ciphertext and tag fill the rest of sealed exactly. The associated data is authenticated but
    // not stored, so opening must supply the same text.
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceSize, nullptr, plain.data(),
                                               plain.size(), bytesOf(associated), associated.size(), nullptr,
                                               nonce, key.data());
}

bool openSealedValue(const SecretKey& key, std::string_view associated, std::span<const unsigned char> sealed,
                     std::span<unsigned char> plain) {
    // Keeps the subtraction below from wrapping on short input and the decryption from writing
    // past plain.
    if (sealed.size() != plain.size() + kSealOverhead) return false;
    const unsigned char* nonce = sealed.data();
    return crypto_aead_xchacha20poly1305_ietf_decrypt(
               plain.data(), nullptr, nullptr, sealed.data() + kNonceSize, sealed.size() - kNonceSize,
               bytesOf(associated), associated.size(), nonce, key.data()) == 0;
}

}  // namespace platform
