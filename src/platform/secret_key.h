#pragma once

#include <sodium.h>

#include <array>

namespace platform {

// The installation's key for sealing stored values. Wiped when it goes away so
// that it does not linger in freed memory.
class SecretKey {
  public:
    static constexpr std::size_t kSize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

    SecretKey() = default;
    SecretKey(SecretKey&& other) noexcept : bytes_(other.bytes_) {
        sodium_memzero(other.bytes_.data(), kSize);
    }
    SecretKey& operator=(SecretKey&&) = delete;
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    ~SecretKey() { sodium_memzero(bytes_.data(), kSize); }

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }

  private:
    std::array<unsigned char, kSize> bytes_{};
};

}  // namespace platform
