/*
 * Tests the rules for tokens, link codes and request limits by calling the functions directly,
 * with no server or database running. A token is an id and a secret joined by a dot, and its
 * digest is what a presented secret is compared with. The limiter is given its times as arguments,
 * so windows of ten seconds pass without waiting.
 */
#include <gtest/gtest.h>

#include "server/access_token.h"
#include "server/rate_limiter.h"

TEST(AccessToken, SplitsOnlyWhatIsShapedLikeAToken) {
    struct Case {
        const char* token;
        std::int64_t id;  // 0: refused
        const char* secret;
    };
    // The first dot divides, so "42.a.b" has the secret "a.b". The id must be a positive number
    // that fits in 64 signed bits, which twenty nines do not. As "0.abc" is itself refused, 0 can
    // stand for a refusal in this table.
    const std::vector<Case> cases{
        {"42.abc", 42, "abc"}, {"42.a.b", 42, "a.b"}, {"", 0, ""},
        {".abc", 0, ""},       {"42.", 0, ""},        {"x2.abc", 0, ""},
        {"-4.abc", 0, ""},     {"0.abc", 0, ""},      {"99999999999999999999.abc", 0, ""},
    };
    for (const auto& c : cases) {
        const auto parts = server::splitToken(c.token);
        EXPECT_EQ(parts ? parts->tokenId : 0, c.id) << c.token;
        if (parts) EXPECT_EQ(parts->secret, c.secret) << c.token;
    }
}

TEST(AccessToken, IssuedTokensVerifyOnlyWithTheirOwnSecret) {
    server::startSodium();
    const auto token = server::issueToken(7);
    const auto parts = server::splitToken(token.text);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->tokenId, 7);
    EXPECT_TRUE(server::digestsMatch(token.digest, server::digestOf(parts->secret)));
    EXPECT_FALSE(server::digestsMatch(token.digest, server::digestOf(parts->secret + "x")));
    // A second token for the same id must differ, so the secret cannot be derived from the id
    // alone.
    EXPECT_NE(server::issueToken(7).text, token.text);
}

TEST(AccessToken, LinkCodesAreTypedLooselyButOnlyFromTheirAlphabet) {
    server::startSodium();
    const auto made = server::randomLinkCode();
    // Two groups of five characters and a dash make eleven; the normalised form has only the ten.
    EXPECT_EQ(made.size(), 11u);
    EXPECT_TRUE(server::normalisedLinkCode(made));
    struct Case {
        const char* typed;
        const char* code;  // empty: refused
    };
    const std::vector<Case> cases{
        {"ABCDE-FGHJK", "ABCDEFGHJK"}, {"abcde fghjk", "ABCDEFGHJK"},
        {"abcdefghjk", "ABCDEFGHJK"},  {"ABCDE-FGHJ", ""},
        {"ABCDE-FGHJKL", ""},          {"ABCDE-FGHJ0", ""},
        {"ABCDE-FGHJI", ""},           {"ABCDE_FGHJK", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server::normalisedLinkCode(c.typed).value_or(""), c.code) << c.typed;
}

TEST(RateLimiter, CountsEachKeyInItsOwnWindow) {
    using namespace std::chrono_literals;
    server::RateLimiter limiter(2, 10s);
    const auto start = server::RateLimiter::Clock::time_point{} + 1000s;
    struct Step {
        const char* key;
        std::chrono::seconds at;
        bool admitted;
    };
    // The window of "a" opens at 0s and is full after two, so 9s is still refused. At 10s a new
    // one opens with room for two more, and at 12s it has 20 - 12 = 8 seconds left.
    const std::vector<Step> steps{
        {"a", 0s, true},  {"a", 1s, true},  {"a", 2s, false}, {"b", 2s, true},  // b counts apart
        {"a", 9s, false}, {"a", 10s, true}, {"a", 11s, true}, {"a", 12s, false},
    };
    for (const auto& step : steps)
        EXPECT_EQ(limiter.admit(step.key, start + step.at), step.admitted)
            << step.key << " at " << step.at.count();
    EXPECT_EQ(limiter.secondsLeft("a", start + 12s), 8);
}

TEST(RateLimiter, AdmitsOfManyOnlyWhatTheWindowHasRoomFor) {
    using namespace std::chrono_literals;
    server::RateLimiter limiter(5, 10s);
    const auto start = server::RateLimiter::Clock::time_point{} + 1000s;
    struct Step {
        std::chrono::seconds at;
        std::uint32_t wanted, admitted;
    };
    // A request for many may be granted in part: after 3 of 5, a wish for 4 gets 2. At 10s all
    // five places are free again, including the two taken at 1s, so the window ends as a whole
    // instead of sliding.
    const std::vector<Step> steps{
        {0s, 3, 3}, {1s, 4, 2}, {2s, 1, 0}, {3s, 0, 0}, {10s, 7, 5}, {20s, 2, 2},
    };
    for (const auto& step : steps)
        EXPECT_EQ(limiter.admitUpTo("a", start + step.at, step.wanted), step.admitted)
            << step.wanted << " at " << step.at.count();
    // Single admissions draw on the same count: this is the third of five in the window opened at
    // 20s.
    EXPECT_TRUE(limiter.admit("a", start + 21s));
}
