/*
 * Compares the text rows built for the service screen with complete expected lists: leaderboard
 * scores, the code offered to another device, and the code typed in from one. Each test walks a
 * table of cases and calls one plain function per case, so a missing row, an extra row or a
 * changed separator fails just as a wrong number does. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "online/GPGSIds.h"
#include "online/ServiceScreen.h"

// A local account ranks nobody: each board is one line. A service of many
// players adds the player's rank and the top three under the board's line.
TEST(LeaderboardLines, AddTheRankAndTheTopWhereTheServiceHasThem) {
    // The first board brings four top scores, but its expected line stops at 990 / 870 / 500, so
    // the 20 must be dropped. The second brings a single score and must show "Top 5" with no slash
    // after it.
    const std::vector<platform::LeaderboardBest> networked{
        {GPGSIds::leaderboard_max_stage, 57, "2027-01-04 07:00:00Z", 412, {990, 870, 500, 20}},
        {GPGSIds::leaderboard_max_ball, 5, "2027-01-04 07:00:00Z", 1, {5}},
    };
    // With no rank and no top scores the second row is left out altogether, not printed empty. The
    // ball board has no entry here, yet it still gets its row, reading "No score yet".
    const std::vector<platform::LeaderboardBest> local{
        {GPGSIds::leaderboard_max_stage, 57, "2027-01-04 07:00:00Z", std::nullopt, {}},
    };
    struct Case {
        TextLanguage language;
        std::vector<platform::LeaderboardBest> boards;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {TextLanguage::English,
         networked,
         {"Highest stage  57  (2027-01-04 07:00:00Z)", "  Your rank 412  ·  Top 990 / 870 / 500",
          "Highest ball level  5  (2027-01-04 07:00:00Z)", "  Your rank 1  ·  Top 5"}},
        {TextLanguage::Korean,
         networked,
         {"최고 스테이지  57  (2027-01-04 07:00:00Z)", "  내 순위 412  ·  상위 990 / 870 / 500",
          "최고 장풍 레벨  5  (2027-01-04 07:00:00Z)", "  내 순위 1  ·  상위 5"}},
        {TextLanguage::Japanese,
         networked,
         {"最高ステージ  57  (2027-01-04 07:00:00Z)", "  あなたの順位 412  ·  上位 990 / 870 / 500",
          "最高飛び道具レベル  5  (2027-01-04 07:00:00Z)", "  あなたの順位 1  ·  上位 5"}},
        {TextLanguage::English,
         local,
         {"Highest stage  57  (2027-01-04 07:00:00Z)", "Highest ball level  No score yet"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LeaderboardLines(c.language, c.boards), c.lines);
}

// The status counts only while linking is possible. Failed gives "cannot be reached" when linking
// is true, but the text about needing a service server when it is false. NotSignedIn shares the
// wording of Failed, and either way one row replaces the four.
TEST(LinkCodeLines, ShowTheCodeOrWhyThereIsNone) {
    using platform::ServiceStatus;
    struct Case {
        TextLanguage language;
        bool linking;
        ServiceStatus status;
        std::string code;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {TextLanguage::English,
         true,
         ServiceStatus::Success,
         "K7QMZ-R4TXA",
         {"Code for your other device", "K7QMZ-R4TXA", "Works once, for 10 minutes",
          "Enter it under Link on the other device"}},
        {TextLanguage::Korean,
         true,
         ServiceStatus::Success,
         "K7QMZ-R4TXA",
         {"다른 기기용 코드", "K7QMZ-R4TXA", "10분 동안 한 번 사용 가능", "다른 기기의 연동에서 입력하세요"}},
        {TextLanguage::Japanese,
         true,
         ServiceStatus::Success,
         "K7QMZ-R4TXA",
         {"別の端末用のコード", "K7QMZ-R4TXA", "10分間、1回だけ使えます",
          "別の端末の連携で入力してください"}},
        {TextLanguage::English, true, ServiceStatus::Failed, "", {"The server cannot be reached"}},
        {TextLanguage::Japanese, true, ServiceStatus::NotSignedIn, "", {"サーバーに接続できません"}},
        {TextLanguage::Korean, false, ServiceStatus::Failed, "", {"연동에는 서비스 서버가 필요합니다"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkCodeLines(c.language, c.linking, c.status, c.code), c.lines) << c.code;
}

// The typed text comes without a dash. It is split five and five and padded with underscores, so
// the seven letters ABCDEFG become ABCDE-FG___. LinkOutcome::None adds no third row; Refused and
// Linked each add one, even when nothing is typed.
TEST(LinkEntryLines, ShowWhatIsTypedAndWhatBecameOfIt) {
    struct Case {
        TextLanguage language;
        std::string typed;
        LinkOutcome outcome;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {TextLanguage::English, "", LinkOutcome::None, {"Code from your other device:", "_____-_____"}},
        {TextLanguage::English,
         "ABCDEFG",
         LinkOutcome::None,
         {"Code from your other device:", "ABCDE-FG___"}},
        {TextLanguage::Korean,
         "ABCDEFGHJK",
         LinkOutcome::Refused,
         {"다른 기기의 코드:", "ABCDE-FGHJK", "알 수 없거나 이미 쓰였거나 만료된 코드입니다"}},
        {TextLanguage::Japanese,
         "",
         LinkOutcome::Linked,
         {"別の端末のコード:", "_____-_____", "連携しました。復元でセーブデータを取り込めます"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkEntryLines(c.language, c.typed, c.outcome), c.lines) << c.typed;
}
