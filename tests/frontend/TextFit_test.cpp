/*
 * Checks how text is broken into lines and shrunk to fit a box, measured with real fonts. Parts
 * that may be broken between come first, then the size and lines chosen for given boxes, then the
 * labels of a running game. An open font is resized from text to text, so a font's current size is
 * whatever was last set on it, and the wanted size is passed along with the font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendGame.h"
#include "engine/ui/text.h"
#include "frontend/font_book.h"
#include "frontend/text_fit.h"

namespace {

// Members are destroyed in reverse order, so fonts lets its fonts go while sdl still exists.
struct FontFixture : ::testing::Test {
    FontFixture() : sdl(0) {}
    frontend::SdlContext sdl;
    frontend::FontBook fonts;
};

TEST_F(FontFixture, EachLanguageFindsItsOwnNotoSansCjkFaceThroughFontconfig) {
    const auto japanese = frontend::findFace("ja");
    const auto korean = frontend::findFace("ko");
    ASSERT_TRUE(japanese && korean) << "fonts-noto-cjk is installed by scripts/install-deps";
    EXPECT_EQ(japanese->path, korean->path) << "one collection holds both faces";
    EXPECT_NE(japanese->index, korean->index) << "kanji take their Japanese shapes in Japanese texts";
    ASSERT_NE(fonts.font("ja", 30), nullptr);
    // Each height is read straight after its own lookup, because the next lookup may resize the
    // same font. Height follows size: 45 at size 30 would mean 45 * 2 / 3 = 30 at size 20.
    EXPECT_EQ(TTF_FontHeight(fonts.font("ja", 30)) * 2 / 3, TTF_FontHeight(fonts.font("ja", 20)))
        << "one open font, resized per text";
}

TEST_F(FontFixture, TextWrapsBeforeItShrinksAndShrinksWhenWrappingIsNotEnough) {
    TTF_Font& font = *fonts.font("en", 30);
    const auto oneLine = frontend::fitText(font, "Upgrade", 30, 400, 40);
    EXPECT_EQ(oneLine.size, 30);
    EXPECT_EQ(oneLine.lines.size(), 1u);

    const auto wrapped = frontend::fitText(font, "Drag a ball onto another", 30, 200, 120);
    EXPECT_EQ(wrapped.size, 30) << "two lines fit the box at the full size";
    EXPECT_GT(wrapped.lines.size(), 1u);
    EXPECT_TRUE(wrapped.fits);

    // Same text and width as above, but the height drops from 120 to 40, so the extra lines no
    // longer fit and the size has to give way.
    const auto shrunk = frontend::fitText(font, "Drag a ball onto another", 30, 200, 40);
    EXPECT_LT(shrunk.size, 30);
    // Half a pixel of slack for a width kept as a float.
    EXPECT_LE(shrunk.width, 200.5f);
    EXPECT_TRUE(shrunk.fits);

    const auto hopeless = frontend::fitText(font, "Drag a ball onto another of the same level", 30, 20, 10);
    EXPECT_FALSE(hopeless.fits) << "never below the smallest readable size, and says so";

    EXPECT_EQ(frontend::breakableParts("강화 하기"), (std::vector<std::string>{"강", "화 ", "하", "기"}))
        << "CJK breaks between any two characters, and a space stays with what it follows";
    // Latin text breaks only after its spaces, and a run of two stays whole on the word before it.
    EXPECT_EQ(frontend::breakableParts("Buy  now"), (std::vector<std::string>{"Buy  ", "now"}));
}

TEST_F(FontFixture, NoTextIsLaidOutBelowTheSmallestReadableSize) {
    struct Case {
        const char* language;
        const char* text;
        int size;
        float width;
        float height;
        bool fits;
    };
    const Case cases[] = {
        {"en", "5ea", 13, 96, 40, true},             // asked smaller: raised to the floor
        {"en", "Achievements", 22, 40, 24, false},   // too narrow even wrapped: overflows, not tiny
        {"ja", "アップグレード", 20, 82, 42, true},  // wraps onto a second line at the floor
        {"ko", "업그레이드", 20, 82, 24, true},      // one line, shrunk no further than needed
        {"en", "Drag a ball onto another", 30, 120, 30, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        TTF_Font& font = *fonts.font(each.language, each.size);
        const auto fitted = frontend::fitText(font, each.text, each.size, each.width, each.height);
        // Holds for the rows that do not fit as well: such a text keeps a readable size and
        // reports the overflow through fits.
        EXPECT_GE(fitted.size, frontend::kSmallestSize);
        EXPECT_EQ(fitted.fits, each.fits);
    }
}

// Measures the text as one unwrapped line, in whole pixels. It leaves the font at the given size,
// so a caller must not rely on the size the font was looked up with.
float WidthAt(TTF_Font& font, int size, const std::string& text) {
    TTF_SetFontSize(&font, size);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(&font, text.c_str(), &width, &height);
    return static_cast<float>(width);
}

TEST_F(FontFixture, JapaneseLinesKeepKatakanaWordsWholeAndNeverStartWithAMark) {
    using frontend::CjkBreaks;
    EXPECT_EQ(frontend::breakableParts("ランキングが高い", CjkBreaks::KeepKatakanaWords),
              (std::vector<std::string>{"ランキング", "が", "高", "い"}));
    // Without KeepKatakanaWords a katakana word may split, though not before a mark: eight
    // characters give five parts, as three of them join the one before.
    EXPECT_EQ(frontend::breakableParts("ポーション、です"),
              (std::vector<std::string>{"ポー", "ショ", "ン、", "で", "す"}))
        << "a long-vowel mark, a small kana and a comma stay with the character before them";

    TTF_Font& font = *fonts.font("ja", 22);
    // Two lines fit at the full size, one line only a little smaller.
    const float oneLineAt20 = WidthAt(font, 20, "ランキング");
    // One pixel wider than the word at 20, so the whole word already fits on one line at a size
    // close to 22, and that wins over two lines at 22.
    const auto label = frontend::fitText(font, "ランキング", 22, oneLineAt20 + 1, 60);
    EXPECT_EQ(label.lines, (std::vector<std::string>{"ランキング"})) << "shrunk a little rather than split";
    EXPECT_LT(label.size, 22);

    // Room for two of the five characters: the whole word would need a size of roughly 22 * 2 / 5,
    // about 9, far below the 16.5 a whole word may shrink to.
    const auto narrow = frontend::fitText(font, "ランキング", 22, WidthAt(font, 22, "ラン") + 1, 200);
    EXPECT_EQ(narrow.size, 22) << "far too narrow for the whole word: it wraps at the full size";
    EXPECT_GT(narrow.lines.size(), 1u);

    const auto pack = frontend::fitText(font, "クリティカルポーション5個", 16, 128, 41);
    ASSERT_TRUE(pack.fits);
    for (const std::string& line : pack.lines) {
        // rfind from position 0 can match only at the start, so a result of 0 means the line
        // begins with the long-vowel mark.
        EXPECT_NE(line.rfind("ー", 0), 0u) << line;
    }
}

// Boxes cut to the pixel: a line exactly as wide as its box, and a katakana word
// that fits whole only at the smallest size a whole word may take.
TEST_F(FontFixture, ATextThatFitsItsBoxExactlyStaysAsItIs) {
    struct Case {
        const char* language;
        const char* text;
        int size;
        int measuredAt;  // the box is as wide as the text at this size
        float height;
        std::vector<std::string> lines;
        int fittedSize;
    };
    // 22 x kWholeWordShare is 16.5: the smallest whole-word size is 17 (and 18 of 24), both above
    // the smallest size any text may take.
    const std::vector<Case> cases = {
        {"en", "Upgrade all", 30, 30, 40, {"Upgrade all"}, 30},
        {"en", "Upgrade all", 30, 30, 400, {"Upgrade all"}, 30},
        {"ko", "장비 뽑기", 24, 24, 32, {"장비 뽑기"}, 24},
        {"ja", "ランキング", 22, 17, 60, {"ランキング"}, 17},
        {"ja", "ポーション", 24, 18, 60, {"ポーション"}, 18},
    };
    for (const Case& c : cases) {
        TTF_Font& font = *fonts.font(c.language, c.size);
        const float width = WidthAt(font, c.measuredAt, c.text);
        // Guards the expected size: if the next size up were no wider, it would fit the box too
        // and fittedSize would not be the only right answer.
        ASSERT_LT(width, WidthAt(font, c.measuredAt + 1, c.text)) << c.text << ": one size larger is wider";
        // Starts from c.size although WidthAt has just left the font at another size. The box
        // equals the measured width with nothing to spare, so an exact fit has to count as
        // fitting.
        const auto fitted = frontend::fitText(font, c.text, c.size, width, c.height);
        EXPECT_EQ(fitted.lines, c.lines) << c.text;
        EXPECT_EQ(fitted.size, c.fittedSize) << c.text;
        EXPECT_TRUE(fitted.fits) << c.text;
    }
}

// Every label the player can read on the start scene and the battle, windows
// included, in each language, laid out with the real font: none overflows its box.
TEST(TextFit, NoLabelOfAnyScreenOverflowsInKoreanJapaneseOrEnglish) {
    for (const char* language : {"ko", "ja", "en"}) {
        FrontendGame game(language);
        std::vector<std::string> overflowing;
        std::size_t laidOut = 0;
        // Declared after game, so it is destroyed before it.
        frontend::FontBook fonts;
        auto check = [&](engine::Scene& scene) {
            for (engine::ui::Text* text : scene.findComponents<engine::ui::Text>(true)) {
                auto* widget = text->rectTransform();
                // Skipped before counting, so laidOut holds only labels that were really measured.
                if (text->text().empty() || widget == nullptr) {
                    continue;
                }
                const engine::ui::Rect box = widget->rect();
                ++laidOut;
                TTF_Font* font = fonts.font(language, text->fontSize());
                // A failed ASSERT returns from the lambda alone, which is why the lambda returns
                // nothing; the test itself goes on to the next check.
                ASSERT_NE(font, nullptr);
                const auto fitted =
                    frontend::fitText(*font, text->text(), text->fontSize(), box.width(), box.height());
                if (!fitted.fits) {
                    // Gathered rather than failed on the spot, so one run names every overflowing
                    // label of a language. Box sizes are cut to whole pixels here: 96.7 reads as
                    // 96.
                    overflowing.push_back(text->gameObject().name() + " \"" + text->text() + "\" in " +
                                          std::to_string(static_cast<int>(box.width())) + "x" +
                                          std::to_string(static_cast<int>(box.height())));
                }
            }
        };
        check(game.runtime.scene());
        game.playIntoBattle(3.0);
        // The scene is asked for again, since playing on may have replaced the one checked before.
        // Both checks add to the same count and list.
        check(game.runtime.scene());
        // Without this, a walk that found no labels would pass with an empty list.
        EXPECT_GT(laidOut, 100u) << language << ": the walk reached the screens' labels";
        EXPECT_TRUE(overflowing.empty()) << language << ": " << ::testing::PrintToString(overflowing);
    }
}

}  // namespace
