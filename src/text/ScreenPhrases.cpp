/*
 * Looks up screen phrases and item names in two constant tables that hold one row per text and one
 * column per language. The functions that take a language turn the phrase or kind into a row
 * number, check its range and let InColumn pick the column; those that take a device read its
 * language first and return a copy. In both tables a row's position is its key, so the order of
 * rows matters.
 */
#include "text/ScreenPhrases.h"

#include <array>
#include <cstddef>

#include "engine/device.h"

namespace {

// `phrase` serves only the order check below; a lookup goes by position. The three texts share one
// type, so a swapped pair compiles and shows the wrong language.
struct PhraseRow {
    ScreenPhrase phrase;
    std::string_view english;
    std::string_view korean;
    std::string_view japanese;
};

// clang-format off
constexpr std::array<PhraseRow, 17> kPhrases{{
    {ScreenPhrase::Tutorial, "Drag a ball onto another of the same level to merge them.",
     "같은 레벨의 공을 다른 공 위로 끌어다 놓으면 합쳐집니다.",
     "同じレベルのボールを別のボールの上にドラッグすると合体します。"},
    {ScreenPhrase::LoadingMain, "Nyah nyah!", "메롱롱", "べーっだ！"},
    {ScreenPhrase::LoadingOther, "Hee hee hee", "으히히", "うひひ"},
    {ScreenPhrase::LoadingRestart, "Here we go, off we go!", "간다간다 뿅간다.", "行くよ行くよ、ぴゅーんと行くよ。"},
    {ScreenPhrase::Reconnect, "The connection to the server is unstable.", "서버와 연결이 불안정합니다.",
     "サーバーとの接続が不安定です。"},
    {ScreenPhrase::Tip1, "Tip. Every hero has foes it is strong or weak against.",
     "Tip. 모든 영웅에게는 상성이 존재합니다.", "Tip. すべての英雄には相性があります。"},
    {ScreenPhrase::Tip2, "Tip. The items you choose decide who wins the fight.",
     "Tip. 아이템 선택이 싸움의 승패를 결정합니다.", "Tip. アイテムの選択が戦いの勝敗を決めます。"},
    {ScreenPhrase::Tip3, "Tip. Here we go, here we go...", "Tip. 갑니다 가요...", "Tip. 行きます、行きますよ..."},
    {ScreenPhrase::Tip4, "Tip. A high ranking feels good", "Tip. 랭킹이 높으면 기분이 좋아요",
     "Tip. ランキングが高いと気分がいいです"},
    {ScreenPhrase::EmptyEquipment, "No pieces yet. Draw them in the Shop with gems.",
     "아직 장비가 없어요. 뽑기에서 보석으로 뽑아 보세요.", "まだ装備がありません。ショップで宝石を使って引きましょう。"},
    {ScreenPhrase::NotEnoughGold, "Not enough gold", "골드가 부족합니다", "ゴールドが足りません"},
    {ScreenPhrase::NotEnoughGems, "Not enough gems", "보석이 부족합니다", "ジェムが足りません"},
    {ScreenPhrase::EquipmentFull, "No room for more equipment", "장비를 더 넣을 자리가 없습니다",
     "これ以上装備を入れる場所がありません"},
    {ScreenPhrase::NoPotionLeft, "No potions left", "남은 물약이 없습니다", "ポーションが残っていません"},
    {ScreenPhrase::HighestLevel, "Already at the highest level", "이미 최고 레벨입니다", "すでに最高レベルです"},
    {ScreenPhrase::NoSuchItem, "You have none of this item", "이 아이템이 없습니다", "このアイテムを持っていません"},
    {ScreenPhrase::Defeated, "Defeated...", "쓰러졌다...", "やられた…"},
}};
// clang-format on

// A row out of its place stops the build rather than show another phrase.
constexpr bool InOrder() {
    for (std::size_t at = 0; at < kPhrases.size(); ++at) {
        // Tip1 has the value 5, for example, so its row must be at index 5. A row missing from the
        // list leaves a zero-filled one at the end, which reads as Tutorial, 0, and fails at index
        // 16. An enumerator added at the end without a row passes, and PhraseOf answers it with an
        // empty text.
        if (static_cast<std::size_t>(kPhrases[at].phrase) != at) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "phrase rows must follow the order of ScreenPhrase");

// Holds no kind to check against: kind 0 is Star and kind 9 is Clock purely by position, so moving
// a row renames items without a build error.
struct ItemNameRow {
    std::string_view english;
    std::string_view korean;
    std::string_view japanese;
};

// clang-format off
constexpr std::array<ItemNameRow, 10> kItemNames{{
    {"Star", "별", "星"},
    {"Rabbit", "토끼", "うさぎ"},
    {"Snowman", "눈사람", "雪だるま"},
    {"Cloud", "구름", "雲"},
    {"Ball", "공", "ボール"},
    {"Flower", "꽃", "花"},
    {"Petting", "쓰다듬기", "なでなで"},
    {"Cheering", "응원", "応援"},
    {"Excitement", "신남", "ワクワク"},
    {"Clock", "시계", "時計"},
}};
// clang-format on

}  // namespace

std::string_view PhraseOf(TextLanguage language, ScreenPhrase phrase) {
    const auto at = static_cast<std::size_t>(phrase);
    // One comparison covers both ends, as a negative value cast to std::size_t becomes huge.
    if (at >= kPhrases.size()) {
        return {};
    }
    const PhraseRow& row = kPhrases[at];
    // The view points at a string literal, so it outlives the call.
    return InColumn(language, row.english, row.korean, row.japanese);
}

std::string PhraseFor(const engine::Device& device, ScreenPhrase phrase) {
    return std::string(PhraseOf(TextLanguageOf(device.language()), phrase));
}

std::string_view ItemNameOf(TextLanguage language, int kind) {
    // Kinds -1 and 10 both give the empty text. The size is cast to int to keep the comparison
    // signed.
    if (kind < 0 || kind >= static_cast<int>(kItemNames.size())) {
        return {};
    }
    const ItemNameRow& row = kItemNames[static_cast<std::size_t>(kind)];
    return InColumn(language, row.english, row.korean, row.japanese);
}

std::string ItemNameFor(const engine::Device& device, int kind) {
    return std::string(ItemNameOf(TextLanguageOf(device.language()), kind));
}
