// Opening stored values that anyone with the file could have written: a key
// name and a value of any bytes, read the ways the game reads them, and the
// same bytes as the key check that lists the stored keys. Nothing
// may crash, no value may open (the fuzzer cannot forge a seal), and the line
// naming a damaged key stays one line.
#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/sealed_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/store_key.h"
#include "platform/store_key_list.h"

namespace {

struct Fixture {
    Fixture() : connection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        if (sodium_init() < 0) std::abort();
        // Every value here fails to open, and the store says so each time.
        engine::log().set_level(spdlog::level::off);
        crypto_aead_xchacha20poly1305_ietf_keygen(key.data());
        platform::createStoreTables(connection);
    }
    platform::SecretKey key;
    platform::SqliteConnection connection;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0) return 0;
    const std::size_t nameLength = std::min<std::size_t>(data[0], size - 1);
    const std::string name(reinterpret_cast<const char*>(data + 1), nameLength);
    const std::span<const unsigned char> sealed(data + 1 + nameLength, size - 1 - nameLength);

    if (platform::storedValueOpens(fixture.key, name, sealed)) std::abort();
    if (platform::openKeyCheck(fixture.key, sealed).state != platform::KeyCheck::State::DoesNotOpen)
        std::abort();
    if (platform::describeKeys({name, name}).find('\n') != std::string::npos) std::abort();

    // Through the store itself, as a value found in the table at start-up.
    fixture.connection.execute("DELETE FROM secure");
    {
        platform::SqliteStatement insert(fixture.connection,
                                         "INSERT INTO secure(key, value) VALUES (?1, ?2)");
        platform::StatementScope scope(insert);
        insert.bindText(1, name);
        insert.bindBlob(2, sealed);
        insert.step();
    }
    platform::SealedPreferences store(fixture.connection, fixture.key);
    if (store.getInt(name, -7) != -7 || store.getLong(name, -7) != -7 || !store.hasKey(name)) std::abort();
    store.stateDigest();
    store.setInt(name, 5);
    if (store.getInt(name, 0) != 5) std::abort();
    return 0;
}
