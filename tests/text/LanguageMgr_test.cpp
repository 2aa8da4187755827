/*
 * Checks the text manager against a second, hand-readable copy of its table. The fixture gives
 * each test a fresh runtime with one manager in its scene; the tests then read the columns
 * directly through the per-language getters, or set the device language and read through GetMsg().
 * The lookups outside the table matter as much as the rows, since both must yield a string and not
 * fail.
 */
#include "text/LanguageMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"

namespace {

// One index of the table in its three languages. A default Row is three empty strings, which is
// also what a gap is expected to read as.
struct Row {
    std::string english;
    std::string korean;
    std::string japanese;
};

// The game's text table as the players read it; indices missing here are empty.
// clang-format off
const std::map<int, Row> kExpected = {
    {0, {"List", "장풍 목록", "長豊リスト"}},
    {1, {"Critical Potion", "치명타 물약", "クリティカル"}},
    {2, {"Double Potion", "더블 장풍", "ダブル飛び道具"}},
    {3, {"Item", "아이템", "アイテム"}},
    {4, {"Upgrade", "강화", "強化"}},
    {5, {"Setting", "설정", "設定"}},
    {6, {"Gem Shop", "보석 얻기", "宝石"}},
    {7, {"Skin", "스킨 변경", "スキン変更"}},
    {8, {"Shop", "뽑기", "ショップ"}},
    {9, {"Ranking", "랭킹", "ランキング"}},
    {10, {"Achievements", "업적", "業績"}},
    {11, {"Stage", "스테이지", "ステージ"}},
    {12, {"Victory!", "승리!", "勝利!"}},
    {13, {"Lose!", "패배!", "敗北!"}},
    {14, {"Head", "투구", "投球"}},
    {15, {"Weapon", "무기", "武器"}},
    {16, {"Armor", "갑옷", "鎧"}},
    {17, {"Assistance", "보조", "補助"}},
    {18, {"Critical Damage", "크리티컬 데미지", "クリティカルダメージ"}},
    {19, {"Damage", "장풍 데미지", "飛び道具ダメージ"}},
    {20, {"Critical %", "크리티컬 확률", "クリティカル確率"}},
    {21, {"Get gold", "골드 획득", "ゴールド獲得"}},
    {22, {"Combination", "합성", "合成"}},
    {23, {"Equip", "장착", "装着"}},
    {28, {"20 Gem", "20젬", "20ジェム"}},
    {29, {"Ads", "광고", "広告"}},
    {30, {"Head", "투구 뽑기", "投球"}},
    {31, {"Weapon", "무기 뽑기", "武器"}},
    {32, {"Armor", "방어구 뽑기", "鎧"}},
    {33, {"Assistance", "보조 뽑기", "補助"}},
    {34, {"Head 10ea", "투구 10회", "投球 10回"}},
    {35, {"Weapon 10ea", "무기 10회", "武器 10回"}},
    {36, {"Armor 10ea", "갑옷 10회", "鎧 10回"}},
    {37, {"Assistance 10ea", "보조 10회", "補助 10回"}},
    {38, {"BGM", "배경음", "背景音"}},
    {39, {"Sound Effect", "이펙트", "効果音"}},
    {40, {"Do you want to exit the game?", "게임을 종료 하시겠습니까?", "ゲームを終了しますか？"}},
    {41, {"Yes", "네", "はい"}},
    {42, {"No", "아니오", "いいえ"}},
    {43, {"Upgrade", "업그레이드", "アップグレード"}},
    {44, {"Level Up (", "단계 장풍 강화 (확률", "段階長豊強化（確率"}},
    {45, {"Damage", "공격력", "攻撃力"}},
    {46, {"Damage", "장풍 공격력 단련", "飛び道具攻撃力鍛え"}},
    {47, {"Critical Damage", "장풍 크리티컬 단련", "飛び道具クリティカル鍛え"}},
    {48, {"Critical", "크리티컬", "クリティカル"}},
    {49, {"Critical Potion Collect", "치명타 물약 모으기", "クリティカルポーション集め"}},
    {50, {"Time to get", "획득 시간", "獲得時間"}},
    {51, {"Critical Potion duration", "치명타 물약 지속시간", "クリティカルポーション持続時間"}},
    {52, {"duration", "지속 시간", "持続時間"}},
    {53, {"Double Potion Collect", "더블 장풍 모으기", "ダブル飛び道具集め"}},
    {54, {"Double Potion duration", "더블 장풍 지속시간", "ダブル飛び道具持続時間"}},
    {55, {"Energy Blast", "장풍", "飛び道具"}},
    {56, {"Buff", "버프", "バフ"}},
    {57, {"Previous", "이전", "前"}},
    {58, {"Next", "다음", "次の"}},
    {59, {"Select", "선택", "選択"}},
    {60, {"Result", "뽑기 결과", "抜く結果"}},
    {61, {"Critical Potion 5ea", "치명타 물약 5개", "クリティカルポーション5個"}},
    {62, {"Double Potion 5ea", "더블 장풍 5개", "ダブル飛び道具5つ"}},
    {63, {"Equip", "장착중", "装着中"}},
    {64, {"4 composites of the same grade", "같은 등급 아이템 4개 합성시 등급 상승", "同じ等級アイテム4つの合成時の評価上昇"}},
};
// clang-format on

Row ExpectedAt(int index) {
    // Uses find() so that a missing index gives an empty Row; index 24 has no entry and is
    // expected empty, while 23 gives "Equip".
    auto found = kExpected.find(index);
    return found == kExpected.end() ? Row{} : found->second;
}

// Members are built in declaration order, and the manager is created in the runtime's scene, so
// `runtime` must stay above `mgr`. The reference is to a component the scene owns.
class LanguageMgrTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
    LanguageMgr& mgr = runtime.scene().createObject("LanguageMgr").addComponent<LanguageMgr>();
};

// The range runs past both ends of the table, whose last row is 64, and across the gap from 24 to
// 27. Of its 70 indices, 61 have a row and 9 must read empty, so a row added to or dropped from
// one side alone shows up here. The getters name their column, so no device language is set.
TEST_F(LanguageMgrTest, EveryIndexOfEveryColumnMatchesTheTable) {
    for (int index = -2; index <= 67; ++index) {
        const Row expected = ExpectedAt(index);
        EXPECT_EQ(mgr.GetEnglish(index), expected.english) << "index " << index;
        EXPECT_EQ(mgr.GetKorean(index), expected.korean) << "index " << index;
        EXPECT_EQ(mgr.GetJapan(index), expected.japanese) << "index " << index;
    }
}

// The same gaps seen through GetMsg(), which chooses a column first; the three languages lead it
// to each column in turn. INT_MIN and INT_MAX catch a bounds check that does arithmetic on the
// index or tests only one end.
TEST_F(LanguageMgrTest, GapsAndIndicesOutsideTheTableAreEmptyInEveryLanguage) {
    for (const char* language : {"en", "ko", "ja"}) {
        runtime.device().setLanguage(language);
        for (int index : {24, 25, 26, 27, 65, 66, -1, INT_MIN, INT_MAX}) {
            EXPECT_EQ(mgr.GetMsg(index), "") << language << " index " << index;
        }
    }
}

TEST_F(LanguageMgrTest, DeviceLanguagePicksTheColumn) {
    // The expected texts at indices 12, 14 and 30 for one device language.
    struct Case {
        const char* device;
        const char* victory;
        const char* head;
        const char* headDraw;
    };
    // Index 12 differs in all three languages, so it tells which column was used. Indices 14 and
    // 30 read alike in English and Japanese and differ only in Korean, where mixing up the two
    // rows would show. The languages without a column, such as "fr" and "zh", are expected to read
    // the English one.
    const Case cases[] = {
        {"ja", "勝利!", "投球", "投球"},    {"ko", "승리!", "투구", "투구 뽑기"},
        {"en", "Victory!", "Head", "Head"}, {"fr", "Victory!", "Head", "Head"},
        {"zh", "Victory!", "Head", "Head"}, {"", "Victory!", "Head", "Head"},
    };
    for (const Case& c : cases) {
        runtime.device().setLanguage(c.device);
        EXPECT_EQ(mgr.GetMsg(12), c.victory) << c.device;
        EXPECT_EQ(mgr.GetMsg(14), c.head) << c.device;
        EXPECT_EQ(mgr.GetMsg(30), c.headDraw) << c.device;
        // The device's own code comes back even where the text fell back: on "fr" the message is
        // English but the language is still "fr".
        EXPECT_EQ(mgr.GetMyLanguage(), c.device);
    }
}

// One manager is kept through all three changes, so a language remembered from construction or
// from the first call would fail at the Korean line.
TEST_F(LanguageMgrTest, LanguageIsReadAgainOnEveryCall) {
    runtime.device().setLanguage("en");
    EXPECT_EQ(mgr.GetMsg(40), "Do you want to exit the game?");
    runtime.device().setLanguage("ko");
    EXPECT_EQ(mgr.GetMsg(40), "게임을 종료 하시겠습니까?");
    runtime.device().setLanguage("ja");
    EXPECT_EQ(mgr.GetMsg(40), "ゲームを終了しますか？");
}

// The fixture's manager is already `current` when the test begins, so the one added here is the
// second. It must leave `current` as it was and log its error exactly once.
TEST_F(LanguageMgrTest, RegistersAndASecondManagerLogsAndIsIgnored) {
    EXPECT_EQ(LanguageMgr::current.get(), &mgr);
    // The capture has to exist before the second manager is added, since the error is expected
    // while that component is being created.
    engine::LogCapture capture;
    auto& second = runtime.scene().createObject("second").addComponent<LanguageMgr>();
    EXPECT_EQ(LanguageMgr::current.get(), &mgr);
    EXPECT_NE(LanguageMgr::current.get(), &second);
    EXPECT_EQ(capture.count(spdlog::level::err, "not Single LanguageMgr"), 1);
}

}  // namespace
