// A received saved game is anyone's bytes: the cloud, or a file given to
// `profile import`. Whatever they are, decoding and restoring them must not
// crash; a restorable blob, restored into a fresh store, exports as the very
// same bytes; anything else restores nothing; and the battle's arithmetic
// over the restored values (ball damage at any level and upgrade, enemy hit
// points and drops at any stage) stays sound.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game_data/BattleRules.h"
#include "game_data/ProgressKeys.h"
#include "online/SavedGameBlob.h"
#include "support/memory_stores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedBlob decoded = DecodeSavedGameBlob({data, size});
    if (decoded.verdict != BlobVerdict::Restorable) {
        if (!decoded.values.empty() && decoded.verdict == BlobVerdict::WrongLength) std::abort();
        return 0;
    }
    MemoryPreferences store;
    WriteBlobValues(store, decoded.values);
    const auto exported = WriteSavedGameBlob(store);
    if (exported.size() != size || std::memcmp(exported.data(), data, size) != 0) std::abort();

    const int stage = store.getInt(ProgressKeys::StageLevel, 0);
    BattleRules::EnemyHp(stage);
    const BallDropBand band = BattleRules::BallDropAt(stage);
    // An empty band (a negative stage) drops its lowest level; a drop is never an empty slot.
    if (band.Lowest < 1) std::abort();
    for (const BlobValue& value : decoded.values) {
        BattleRules::BallDamage(static_cast<int>(value.value), value.value);
        BattleRules::KillGoldBonus(static_cast<int>(value.value), static_cast<int>(value.value));
    }
    return 0;
}
