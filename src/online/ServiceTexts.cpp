/*
 * Holds the service screens' wording in three languages and picks one text from it. Both public
 * functions go the same way: RowOf turns the enum value into a row of three translations, and
 * InLanguage takes one of them. Only the restore message is then formatted, with the stage; the
 * others come out as written.
 */
#include "online/ServiceTexts.h"

#include <fmt/format.h>

namespace {

// Rows are filled by position, so the order English, Korean, Japanese must hold in each
// initializer below. The views point at string literals, so a text stays valid after its row is
// gone.
struct ServiceTextRow {
    std::string_view english;
    std::string_view korean;
    std::string_view japanese;
};

ServiceTextRow RowOf(ServiceText text) {
    switch (text) {
        case ServiceText::PotionsUsed:
            return {"Potions used", "물약 사용", "ポーション使用"};
        case ServiceText::BestStage:
            return {"Highest stage", "최고 스테이지", "最高ステージ"};
        case ServiceText::BestBall:
            return {"Highest ball level", "최고 장풍 레벨", "最高飛び道具レベル"};
        case ServiceText::Hidden:
            return {"Hidden", "숨겨짐", "非公開"};
        case ServiceText::Unlocked:
            return {"Unlocked", "달성", "達成"};
        case ServiceText::NoScore:
            return {"No score yet", "기록 없음", "記録なし"};
        case ServiceText::Restore:
            return {"Restore", "복원", "復元"};
        case ServiceText::Close:
            return {"Close", "닫기", "閉じる"};
        case ServiceText::YourRank:
            return {"Your rank", "내 순위", "あなたの順位"};
        case ServiceText::Top:
            return {"Top", "상위", "上位"};
        case ServiceText::Link:
            return {"Link", "연동", "連携"};
        case ServiceText::LinkCodeHeading:
            return {"Code for your other device", "다른 기기용 코드", "別の端末用のコード"};
        case ServiceText::LinkCodeValid:
            return {"Works once, for 10 minutes", "10분 동안 한 번 사용 가능", "10分間、1回だけ使えます"};
        case ServiceText::LinkCodeUse:
            return {"Enter it under Link on the other device", "다른 기기의 연동에서 입력하세요",
                    "別の端末の連携で入力してください"};
        case ServiceText::LinkEnter:
            return {"Code from your other device:", "다른 기기의 코드:", "別の端末のコード:"};
        case ServiceText::LinkDelete:
            return {"Delete", "지우기", "消す"};
        case ServiceText::LinkAccept:
            return {"Link", "연동", "連携"};
        case ServiceText::LinkDone:
            return {"Linked. Restore brings its saved game", "연동 완료. 복원으로 저장된 게임을 가져옵니다",
                    "連携しました。復元でセーブデータを取り込めます"};
        case ServiceText::LinkRefused:
            return {"That code is unknown, used or expired", "알 수 없거나 이미 쓰였거나 만료된 코드입니다",
                    "不明か使用済みか期限切れのコードです"};
        case ServiceText::LinkNeedsServer:
            return {"Linking needs a services server", "연동에는 서비스 서버가 필요합니다",
                    "連携にはサービスのサーバーが必要です"};
        case ServiceText::LinkUnreachable:
            return {"The server cannot be reached", "서버에 연결할 수 없습니다", "サーバーに接続できません"};
    }
    // Reached only by a value outside the enumerators. All three views are then empty, so the text
    // is blank in whatever language is asked for.
    return {};
}

ServiceTextRow RowOf(ServiceOutcome outcome) {
    switch (outcome) {
        case ServiceOutcome::Restored:
            // The first placeholder takes the stage and the second the levels into it, so a
            // translation must keep them in that order. The 10 is part of the text and has to
            // agree with kStageLevelsPerStage.
            return {"Restored: stage {} ({}/10)", "복원 완료: 스테이지 {} ({}/10)",
                    "復元しました: ステージ {} ({}/10)"};
        case ServiceOutcome::NothingToRestore:
            return {"Nothing to restore", "복원할 데이터가 없습니다", "復元するデータがありません"};
        case ServiceOutcome::AlreadyRestored:
            return {"Already restored on this device", "이 기기에서 이미 복원했습니다",
                    "この端末ではすでに復元済みです"};
        case ServiceOutcome::CouldNotReach:
            return {"Could not reach the account", "계정에 연결할 수 없습니다", "アカウントに接続できません"};
    }
    return {};
}

std::string_view InLanguage(const ServiceTextRow& row, TextLanguage language) {
    switch (language) {
        case TextLanguage::Korean:
            return row.korean;
        case TextLanguage::Japanese:
            return row.japanese;
        case TextLanguage::English:
            return row.english;
    }
    // A language value outside the three falls back to English.
    return row.english;
}

constexpr int kStageLevelsPerStage = 10;

}  // namespace

std::string ServiceOutcomeText(TextLanguage language, ServiceOutcome outcome, int stageLevel) {
    const std::string_view text = InLanguage(RowOf(outcome), language);
    // The other outcomes ignore `stageLevel` and do not pass through the formatter.
    if (outcome != ServiceOutcome::Restored) {
        return std::string(text);
    }
    // Level 47 gives "stage 4 (7/10)" and level 40 "stage 4 (0/10)". The pattern depends on the
    // language, so fmt::runtime leaves its check to this call, and a malformed translation would
    // throw here instead of failing the build.
    return fmt::format(fmt::runtime(text), stageLevel / kStageLevelsPerStage,
                       stageLevel % kStageLevelsPerStage);
}

std::string_view ServiceTextOf(TextLanguage language, ServiceText text) {
    return InLanguage(RowOf(text), language);
}
