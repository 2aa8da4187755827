/*
 * Moves the player's progress between the key-value store and the fixed-size saved-game blob.
 * Saving and decoding both walk SavedGameLayout, so a value is read from the place it was written
 * to. A restore decodes first and stores nothing; the caller checks the verdict and only then
 * passes the values to WriteBlobValues.
 */
#include "online/SavedGameBlob.h"

#include "game_data/ProgressKeys.h"
#include "platform/secure_preferences.h"

namespace {

// These counts fix the place of every later field: 3 + 40 + 51 + 7 + 60 * 4 + 4 + 2 = 347 values.
// Changing one shifts what follows it, and blobs already saved would be read into the wrong keys.
constexpr int kBallSlots = 40;
constexpr int kBallUpgradeIndices = 51;
constexpr int kBuffUpgradeIndices = 7;
constexpr int kEquipmentCells = 60;
constexpr int kEquipmentTypes = 4;
constexpr int kPotions = 2;
constexpr int kBallUpgradeKind = 0;
constexpr int kBuffUpgradeKind = 1;

std::int64_t ReadStored(platform::SecurePreferences& prefs, const BlobField& field) {
    return field.wide ? prefs.getLong(field.key, 0) : prefs.getInt(field.key, 0);
}

}  // namespace

std::vector<BlobField> SavedGameLayout() {
    std::vector<BlobField> layout;
    layout.push_back({std::string(ProgressKeys::Gem)});
    layout.push_back({std::string(ProgressKeys::Gold), true});
    layout.push_back({std::string(ProgressKeys::StageLevel)});
    for (int slot = 0; slot < kBallSlots; ++slot) {
        layout.push_back({ProgressKeys::ItemBallInven(slot)});
    }
    for (int index = 0; index < kBallUpgradeIndices; ++index) {
        layout.push_back({ProgressKeys::Upgrades(kBallUpgradeKind, index)});
    }
    for (int index = 0; index < kBuffUpgradeIndices; ++index) {
        layout.push_back({ProgressKeys::Upgrades(kBuffUpgradeKind, index)});
    }
    // Cells are the outer loop, though the key takes the type first. With 101 values ahead, cell 2
    // of type 3 is value 101 + 2 * 4 + 3 = 112, counted from 0.
    for (int cell = 0; cell < kEquipmentCells; ++cell) {
        for (int type = 0; type < kEquipmentTypes; ++type) {
            layout.push_back({ProgressKeys::EquipItem(type, cell)});
        }
    }
    for (int type = 0; type < kEquipmentTypes; ++type) {
        layout.push_back({ProgressKeys::EquipSlot(type)});
    }
    for (int potion = 0; potion < kPotions; ++potion) {
        layout.push_back({ProgressKeys::Posion(potion)});
    }
    return layout;
}

CPacket::Buffer WriteSavedGameBlob(platform::SecurePreferences& prefs) {
    CPacket packet;
    for (const BlobField& field : SavedGameLayout()) {
        const std::int64_t value = ReadStored(prefs, field);
        if (field.wide) {
            packet.push(value);
        } else {
            packet.push(static_cast<std::int32_t>(value));
        }
    }
    return packet.buffer();
}

DecodedBlob DecodeSavedGameBlob(std::span<const std::uint8_t> data) {
    DecodedBlob decoded;
    CPacket packet;
    // The early return keeps the default verdict, WrongLength, and an empty value list.
    if (data.size() != CPacket::kSize || !packet.overwrite(data, 0)) {
        return decoded;
    }
    for (BlobField& field : SavedGameLayout()) {
        // Each pop moves on by the field's own width, so a wrong `wide` would misplace all the
        // values after it.
        const std::int64_t value =
            field.wide ? packet.pop_int64().value_or(0) : packet.pop_int32().value_or(0);
        decoded.values.push_back({std::move(field), value});
    }
    // Gems, gold and stage level lead the blob.
    const bool empty =
        decoded.values[0].value == 0 && decoded.values[1].value == 0 && decoded.values[2].value == 0;
    // The values are filled in under either verdict, so the caller has to look at the verdict
    // before storing them.
    decoded.verdict = empty ? BlobVerdict::NoProgress : BlobVerdict::Restorable;
    return decoded;
}

std::vector<BlobChange> WriteBlobValues(platform::SecurePreferences& prefs,
                                        const std::vector<BlobValue>& values) {
    std::vector<BlobChange> changes;
    for (const BlobValue& value : values) {
        // Read before the write below, or the comparison would always find the value unchanged. A
        // key never written counts as 0, so a zero stored there is not listed as a change.
        const std::int64_t before = ReadStored(prefs, value.field);
        if (value.field.wide) {
            prefs.setLong(value.field.key, value.value);
        } else {
            prefs.setInt(value.field.key, static_cast<std::int32_t>(value.value));
        }
        if (before != value.value) {
            changes.push_back({value.field.key, before, value.value});
        }
    }
    return changes;
}
