#pragma once

#include <filesystem>

#include "platform/secret_key.h"

namespace platform {

// Reads the key of an existing key file. Throws StoreError when the file cannot
// be read or does not hold exactly one key.
SecretKey readKeyFile(const std::filesystem::path& path);

// Makes a new random key and stores it in a file that must not exist yet. The
// file is created owner-only in one step, so it is never readable by others,
// not even briefly. Throws StoreError on failure and leaves no partial file.
SecretKey createKeyFile(const std::filesystem::path& path);

}  // namespace platform
