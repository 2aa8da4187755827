#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "online/CPacket.h"

namespace platform {
class SecurePreferences;
}

// The saved-game blob: 347 little-endian values of the progress at fixed
// places (the gold is 64-bit, the rest 32-bit: 348 words), with no header,
// version or checksum, so the order of the fields is the whole format.

// One value of the blob and the stored key it comes from; `wide` marks the one
// 64-bit value, the gold.
struct BlobField {
    std::string key;
    bool wide = false;
};

struct BlobValue {
    BlobField field;
    std::int64_t value = 0;
};

struct BlobChange {
    std::string key;
    std::int64_t before = 0;
    std::int64_t after = 0;
};

enum class BlobVerdict {
    Restorable,
    // Gems, gold and stage level all zero: an empty slot, nothing to restore.
    NoProgress,
    // Anything but exactly one blob: a short blob would restore zeros over the
    // equipment and upgrades it lacks, so it is refused like a long one.
    WrongLength,
};

struct DecodedBlob {
    BlobVerdict verdict = BlobVerdict::WrongLength;
    std::vector<BlobValue> values;
};

// The fields in blob order: gems, gold, stage level, ball slots 0-39, ball
// upgrades 0-50, buff upgrades 0-6, equipment cells 0-59 with types 0-3 each,
// equip slots 0-3, potions 0-1.
std::vector<BlobField> SavedGameLayout();

// The blob of the stored progress; keys never written read as 0.
CPacket::Buffer WriteSavedGameBlob(platform::SecurePreferences& prefs);

// Takes a received blob apart without touching any store.
DecodedBlob DecodeSavedGameBlob(std::span<const std::uint8_t> data);

// Writes every value under its key, zeros included, straight into the store
// (no reports, no refresh), and returns the values that differ from before.
// The caller makes the writes one change with the rest of its restore.
std::vector<BlobChange> WriteBlobValues(platform::SecurePreferences& prefs,
                                        const std::vector<BlobValue>& values);
