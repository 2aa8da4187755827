/*
 * Stores one saved game per account and name, and answers with its metadata or its data in base64.
 * A slot never written reads as version 0, the first commit makes it version 1, and each later one
 * adds 1. A commit checks its whole body before touching the database, then locks the row, decides
 * whether it may replace what is there, and writes. A refused commit throws a 409 carrying the
 * slot's current metadata.
 */
#include <sodium.h>

#include "platform/saved_game_size.h"
#include "platform/service_rules.h"
#include "server/api_error.h"
#include "server/api_handlers.h"
#include "server/request_body.h"

namespace server {

namespace {

// In bytes, as RequestBody::text counts them.
constexpr std::size_t kLongestDescription = 200;

const Statement kSlot{"slot",
                      "SELECT version, played_time_ms, description FROM saved_games "
                      "WHERE account_id = $1 AND name = $2"};
const Statement kSlotData{"slot_data",
                          "SELECT version, data FROM saved_games WHERE account_id = $1 AND name = $2"};
// The version check and the write happen under this row lock, so of two
// devices committing at once the second sees the first one's version.
const Statement kLockSlot{"lock_slot",
                          "SELECT version, played_time_ms, description FROM saved_games "
                          "WHERE account_id = $1 AND name = $2 FOR UPDATE"};
// A first commit of two at once: one inserts, the other finds the row taken
// and answers as a conflict, never overwriting it.
const Statement kInsertSlot{
    "insert_slot",
    "INSERT INTO saved_games (account_id, name, version, played_time_ms, description, data) "
    "VALUES ($1, $2, 1, $3, $4, $5) ON CONFLICT DO NOTHING RETURNING 1"};
// The database raises the version itself and returns it. The row is already locked by kLockSlot,
// so the version cannot move between the check and this write.
const Statement kUpdateSlot{
    "update_slot",
    "UPDATE saved_games SET version = version + 1, played_time_ms = $3, description = $4, "
    "data = $5, updated_at = now() WHERE account_id = $1 AND name = $2 RETURNING version"};

nlohmann::json metadata(const std::string& name, std::int64_t version, std::int64_t playedTimeMs,
                        const std::string& description) {
    return {
        {"name", name}, {"version", version}, {"playedTimeMs", playedTimeMs}, {"description", description}};
}

// Takes the columns in the order version, played time, description, which kSlot and kLockSlot
// share. No row is an ordinary answer, not an error.
nlohmann::json metadataOf(const std::string& name, const pqxx::result& row) {
    if (row.empty()) return metadata(name, 0, 0, "");
    return metadata(name, row[0][0].as<std::int64_t>(), row[0][1].as<std::int64_t>(),
                    row[0][2].as<std::string>());
}

// The encoded length includes a terminating NUL, which must not reach the JSON. For 1392 bytes the
// buffer is 1857 long, and the resize cuts it to the 1856 characters of text.
std::string base64Of(const unsigned char* bytes, std::size_t size) {
    std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.find('\0'));
    return text;
}

std::vector<unsigned char> blobOf(const std::string& base64) {
    // One spare byte lets a game that is one byte too long decode, so the size check below can
    // report its length. Anything longer overruns the buffer and fails in the decoder.
    std::vector<unsigned char> bytes(platform::kSavedGameBytes + 1);
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, line breaks or trailing text make the
    // decoding fail instead of being skipped.
    if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        throw ApiError(
            400, "bad_blob",
            "\"data\" must be base64 of exactly " + std::to_string(platform::kSavedGameBytes) + " bytes");
    if (size != platform::kSavedGameBytes)
        throw ApiError(400, "bad_blob",
                       "a saved game is exactly " + std::to_string(platform::kSavedGameBytes) +
                           " bytes, not " + std::to_string(size));
    // Drops the spare byte, so exactly the decoded game is stored.
    bytes.resize(size);
    return bytes;
}

[[noreturn]] void conflict(const std::string& name, const pqxx::result& slot) {
    throw ApiError(409, "conflict", "the slot holds another version that stays",
                   {{"slot", metadataOf(name, slot)}});
}

}  // namespace

ApiResponse openSavedGame(const Call& call, const std::string& name) {
    checkedName(name, "saved game");
    return {200, metadataOf(name, call.database.run(call.work, kSlot, call.account, name))};
}

ApiResponse readSavedGame(const Call& call, const std::string& name) {
    checkedName(name, "saved game");
    const auto row = call.database.run(call.work, kSlotData, call.account, name);
    // Answered with 200 and version 0, in line with openSavedGame, so a new player's empty slot
    // needs no error handling.
    if (row.empty()) return {200, {{"name", name}, {"version", 0}, {"data", ""}}};
    const pqxx::binarystring data(row[0][1]);
    return {200,
            {{"name", name},
             {"version", row[0][0].as<std::int64_t>()},
             {"data", base64Of(data.data(), data.size())}}};
}

ApiResponse commitSavedGame(const Call& call, const std::string& name) {
    checkedName(name, "saved game");
    RequestBody body(call.request.body, {"basedOnVersion", "playedTimeMs", "description", "data"});
    const auto basedOn = body.integer("basedOnVersion");
    const auto playedTimeMs = body.integer("playedTimeMs");
    const auto description = body.text("description", kLongestDescription);
    // Base64 needs about 4/3 of the game's size, so this bound only stops far longer text before
    // decoding; a slightly wrong length goes on to the clearer error in blobOf.
    const auto bytes = blobOf(body.text("data", 4 * platform::kSavedGameBytes));
    if (basedOn < 0 || playedTimeMs < 0)
        throw ApiError(400, "out_of_range", "\"basedOnVersion\" and \"playedTimeMs\" cannot be negative");
    const pqxx::binarystring data(bytes.data(), bytes.size());

    // Held until the transaction ends. When there is no row there is nothing to lock, which is why
    // the insert below has to cope with a rival of its own.
    const auto slot = call.database.run(call.work, kLockSlot, call.account, name);
    if (slot.empty()) {
        // No row back means another commit created the slot in between. The slot is read again for
        // the conflict, because the empty result from above would report version 0.
        if (call.database.run(call.work, kInsertSlot, call.account, name, playedTimeMs, description, data)
                .empty())
            conflict(name, call.database.run(call.work, kSlot, call.account, name));
        return {200, metadata(name, 1, playedTimeMs, description)};
    }
    // Both the version and the played time go into the decision, so a matching version is not the
    // only thing weighed.
    const platform::SlotState current{slot[0][0].as<std::int64_t>(), slot[0][1].as<std::int64_t>()};
    // A version the slot never had is a view of another slot, not a newer one.
    if (basedOn > current.version || !platform::commitReplacesSlot(current, basedOn, playedTimeMs))
        conflict(name, slot);
    // The locked row is sure to be there, so the first field can be read directly: a slot at
    // version 7 answers 8.
    const auto version =
        call.database.run(call.work, kUpdateSlot, call.account, name, playedTimeMs, description, data)[0][0]
            .as<std::int64_t>();
    return {200, metadata(name, version, playedTimeMs, description)};
}

}  // namespace server
