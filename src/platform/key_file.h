#pragma once

#include <filesystem>

#include "platform/secret_key.h"

namespace platform {

// Reads the key of an existing key file. Throws StoreError when the file cannot
// be read or does not hold exactly one key.
SecretKey readKeyFile(const std::filesystem::path& path);

// Where a new key waits until the database that it opens exists.
std::filesystem::path stagedKeyFilePath(const std::filesystem::path& path);

// Makes a new random key and stores it whole in the staged key file beside
// path: written, synced, then renamed over any staged file left by an earlier
// start that was cut short. Owner-only from the first byte. Throws StoreError
// on failure and leaves no partial file.
SecretKey stageKeyFile(const std::filesystem::path& path);

// Gives a staged key file its final name, once the database it opens has been
// committed: so a key file under its final name always means the folder held
// progress. Does nothing when nothing is staged. Throws StoreError on failure.
void publishKeyFile(const std::filesystem::path& path);

// stageKeyFile and publishKeyFile at once.
SecretKey createKeyFile(const std::filesystem::path& path);

}  // namespace platform
