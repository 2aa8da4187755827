#include <chrono>

#include "server/access_token.h"
#include "server/api_error.h"
#include "server/api_handlers.h"
#include "server/request_body.h"

namespace server {

namespace {

// Long enough to walk to the other device and type it, short enough that a
// code seen over a shoulder is soon worthless.
constexpr int kLinkCodeSeconds = 600;

const Statement kNewAccount{"new_account", "INSERT INTO accounts DEFAULT VALUES RETURNING id"};
const Statement kNewTokenId{"new_token_id", "SELECT nextval('tokens_id_seq')"};
const Statement kStoreToken{"store_token",
                            "INSERT INTO tokens (id, account_id, secret_digest) VALUES ($1, $2, $3)"};
const Statement kStoreLinkCode{"store_link_code",
                               "INSERT INTO link_codes (code_digest, account_id, expires_at) "
                               "VALUES ($1, $2, now() + make_interval(secs => $3))"};
// Single use even when two devices redeem at once: the row is claimed by the
// one UPDATE that finds it unused.
const Statement kClaimLinkCode{
    "claim_link_code",
    "UPDATE link_codes SET used_at = now() WHERE code_digest = $1 AND used_at IS NULL "
    "AND expires_at > now() RETURNING account_id"};

pqxx::binarystring bytesOf(const SecretDigest& digest) {
    return pqxx::binarystring(digest.data(), digest.size());
}

// A fresh token of `account` for a device; only its digest is stored.
std::string newDeviceToken(const Call& call, std::int64_t account) {
    const auto tokenId = call.database.run(call.work, kNewTokenId)[0][0].as<std::int64_t>();
    const auto token = issueToken(tokenId);
    call.database.run(call.work, kStoreToken, tokenId, account, bytesOf(token.digest));
    return token.text;
}

}  // namespace

ApiResponse createAccount(const Call& call) {
    RequestBody body(call.request.body, {});
    const auto account = call.database.run(call.work, kNewAccount)[0][0].as<std::int64_t>();
    return {201, {{"account", std::to_string(account)}, {"token", newDeviceToken(call, account)}}};
}

ApiResponse describeSession(const Call& call) {
    RequestBody body(call.request.body, {});
    return {200, {{"account", std::to_string(call.account)}}};
}

ApiResponse createLinkCode(const Call& call) {
    RequestBody body(call.request.body, {});
    const auto code = randomLinkCode();
    call.database.run(call.work, kStoreLinkCode, bytesOf(digestOf(*normalisedLinkCode(code))), call.account,
                      kLinkCodeSeconds);
    return {201, {{"code", code}, {"expiresInSeconds", kLinkCodeSeconds}}};
}

ApiResponse redeemLinkCode(const Call& call) {
    RequestBody body(call.request.body, {"code"});
    const auto code = normalisedLinkCode(body.text("code", 32));
    if (!code) throw ApiError(400, "bad_link_code", "a link code is ten letters and digits");
    const auto claimed = call.database.run(call.work, kClaimLinkCode, bytesOf(digestOf(*code)));
    if (claimed.empty())
        throw ApiError(404, "link_code_not_valid", "the link code is unknown, used or expired");
    const auto account = claimed[0][0].as<std::int64_t>();
    return {200, {{"account", std::to_string(account)}, {"token", newDeviceToken(call, account)}}};
}

}  // namespace server
