/*
 * Exercises accounts, tokens and link codes through the HTTP interface of a running server, and
 * looks into the database where the answers cannot show what is stored. Signing up yields a token,
 * the session route tells which account a token belongs to, and a link code made with one token
 * can be redeemed once for another token to the same account. The database connection is also used
 * to make a code expire without waiting.
 */
#include "server/services_fixture.h"

class AccountsApi : public ServicesTest {};

TEST_F(AccountsApi, SignUpGivesATokenThatNamesItsAccount) {
    auto device = ServicesTest::device();
    auto first = device.send("POST", "/v1/accounts", "{}");
    ASSERT_EQ(first.status, 201);
    // An empty body is accepted for a sign-up just as an empty object is.
    auto second = device.send("POST", "/v1/accounts", "");
    ASSERT_EQ(second.status, 201);
    EXPECT_NE(first.body["account"], second.body["account"]);

    auto session = device.send("GET", "/v1/session", "", first.body["token"].get<std::string>());
    EXPECT_EQ(session.status, 200);
    EXPECT_EQ(session.body["account"], first.body["account"]);
}

TEST_F(AccountsApi, TokensThatAreNotRightAreRefused) {
    auto device = ServicesTest::device();
    const auto mine = device.signUp();
    const auto theirs = device.signUp();
    const auto id = [](const std::string& token) { return token.substr(0, token.find('.')); };
    const auto secret = [](const std::string& token) { return token.substr(token.find('.') + 1); };
    std::string flipped = mine;
    // The replacement depends on the old character, so the altered token differs from the real one
    // whatever it ended in.
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';

    // Both tokens are valid as issued, so the crossed case fails only because id and secret do not
    // belong together.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"none", ""},
        {"garbage", "not-a-token"},
        {"one secret bit off", flipped},
        {"another account's id with my secret", id(theirs) + "." + secret(mine)},
        {"an id that was never issued", "999999." + secret(mine)},
        {"no secret", id(mine) + "."},
    };
    // An unknown id and a wrong secret get the same status and code, so the answer does not tell
    // which part was wrong.
    for (const auto& [what, token] : cases) {
        auto answer = device.send("GET", "/v1/session", "", token);
        EXPECT_EQ(answer.status, 401) << what;
        EXPECT_EQ(answer.body["error"]["code"], "bad_token") << what;
    }
}

TEST_F(AccountsApi, TheTokenIsStoredOnlyAsADigest) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    const auto secret = token.substr(token.find('.') + 1);
    auto connection = database();
    pqxx::work work(connection);
    // The part of the token before the dot is the key of its row in tokens.
    const auto row = work.exec_params1("SELECT secret_digest FROM tokens WHERE id = $1",
                                       std::stoll(token.substr(0, token.find('.'))));
    // The column arrives as escaped text. It has to be decoded to raw bytes first, or the size
    // would be wrong and a secret stored as it is could go unnoticed in the search below.
    const pqxx::binarystring digest(row[0]);
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.str().find(secret), std::string::npos);
}

TEST_F(AccountsApi, ALinkCodeMovesTheAccountAndItsSaveToASecondDevice) {
    auto phone = ServicesTest::device();
    auto tablet = ServicesTest::device();
    const auto phoneToken = phone.signUp();
    // The save is made before linking, so that the second device has something to find. The 7
    // selects the blob that is compared with blobText(7) later.
    ASSERT_EQ(phone.send("PUT", "/v1/saved-games/FileName", commitBody(0, 5000, 7), phoneToken).status, 200);

    auto code = phone.send("POST", "/v1/link-codes", "{}", phoneToken);
    ASSERT_EQ(code.status, 201);
    EXPECT_EQ(code.body["expiresInSeconds"], 600);
    // Typed by hand on the other device: lower case, without the dash.
    std::string typed = code.body["code"];
    std::erase(typed, '-');
    for (auto& c : typed) c = static_cast<char>(std::tolower(c));

    // The tablet sends no token: it never signed up, and the code alone gives it access.
    auto redeemed = tablet.send("POST", "/v1/link-codes/redeem", nlohmann::json{{"code", typed}}, "");
    ASSERT_EQ(redeemed.status, 200);
    const std::string tabletToken = redeemed.body["token"];
    // The new device gets a token of its own instead of a copy of the phone's.
    EXPECT_NE(tabletToken, phoneToken);
    EXPECT_EQ(tablet.send("GET", "/v1/session", "", tabletToken).body["account"],
              phone.send("GET", "/v1/session", "", phoneToken).body["account"]);
    auto save = tablet.send("GET", "/v1/saved-games/FileName/data", "", tabletToken);
    EXPECT_EQ(save.body["data"], blobText(7));
    // The first device keeps its own access.
    EXPECT_EQ(phone.send("GET", "/v1/session", "", phoneToken).status, 200);
}

TEST_F(AccountsApi, ALinkCodeWorksOnceAndNotAfterItExpires) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    const nlohmann::json once{{"code", device.send("POST", "/v1/link-codes", "{}", token).body["code"]}};
    EXPECT_EQ(device.send("POST", "/v1/link-codes/redeem", once, "").status, 200);
    auto again = device.send("POST", "/v1/link-codes/redeem", once, "");
    EXPECT_EQ(again.status, 404);
    EXPECT_EQ(again.body["error"]["code"], "link_code_not_valid");

    const nlohmann::json stale{{"code", device.send("POST", "/v1/link-codes", "{}", token).body["code"]}};
    {
        auto connection = database();
        pqxx::work work(connection);
        // Moves the expiry into the past instead of waiting out the 600 seconds. The code redeemed
        // above is meant to be left alone by the condition on used_at.
        work.exec("UPDATE link_codes SET expires_at = now() - interval '1 second' WHERE used_at IS NULL");
        // Without the commit the change would be rolled back when work goes out of scope, and the
        // server would still see a valid code.
        work.commit();
    }
    EXPECT_EQ(device.send("POST", "/v1/link-codes/redeem", stale, "").status, 404);

    // This has the length and dash of a code but contains 0 and I, so it is turned down for its
    // form with 400, not looked up and missed with 404.
    auto malformed =
        device.send("POST", "/v1/link-codes/redeem", nlohmann::json{{"code", "OOOO0-IIII1"}}, "");
    EXPECT_EQ(malformed.status, 400);
    EXPECT_EQ(malformed.body["error"]["code"], "bad_link_code");
}
