/*
 * Checks the names that arrive in paths and records which reports an account has delivered.
 */
#include "server/api_error.h"
#include "server/api_handlers.h"

namespace server {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// `RETURNING` yields a row only for an actual insert; on a conflict the result is empty, which is
// how `firstDelivery` tells a repeat.
const Statement kDeliver{"deliver_report",
                         "INSERT INTO delivered_reports (account_id, report_id) VALUES ($1, $2) "
                         "ON CONFLICT DO NOTHING RETURNING 1"};

}  // namespace

const std::string& checkedName(const std::string& name, std::string_view what) {
    bool fits = !name.empty() && name.size() <= 64;
    // Checks single bytes, so an accented letter in UTF-8 is refused.
    for (char c : name) fits = fits && isNameCharacter(c);
    if (!fits)
        throw ApiError(400, "bad_name",
                       std::string(what) + " names are 1 to 64 letters, digits, \"_\", \"-\" or \".\"");
    return name;
}

bool firstDelivery(const Call& call, const std::string& reportId) {
    return !call.database.run(call.work, kDeliver, call.account, reportId).empty();
}

}  // namespace server
