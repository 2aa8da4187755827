/*
 * Fits a UTF-8 text into a box by wrapping it at one font size after another, from the largest
 * down, until the lines fit. Each newline starts a paragraph, which is cut into breakable parts
 * that are packed into lines by their measured width. A first pass keeps katakana runs whole; a
 * second, reaching smaller sizes, may split them. The font is shared state: it is left at the last
 * size tried, so whoever draws with it next must set the size again.
 */
#include "frontend/text_fit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace frontend {

namespace {

// Measures at the font's current size, so layOut sets that first. A text that cannot be measured
// counts as zero wide and never forces a break.
float widthOf(TTF_Font& font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(&font, text.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

// Reads the length from the lead byte's high bits: 0xE3 >> 4 is 0xE, so 3 bytes. A stray
// continuation byte counts as 1, which keeps the caller's loop advancing.
std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 1;
}

// Joins the payload bits: E3 83 BC gives 0x3000 | 0xC0 | 0x3C = 0x30FC. Continuation bytes are not
// checked.
char32_t decoded(const std::string& codepoint) {
    const auto byte = [&](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(codepoint[at]));
    };
    switch (codepoint.size()) {
        case 2:
            return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        case 4:
            return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

// U+30FB, the middle dot, is left out, so a run of katakana ends there and the next character may
// start a line.
bool isKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || c == 0x30FD || c == 0x30FE;
}

// Japanese lines never start with these: the long-vowel mark, small kana, and closing punctuation.
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ、。，．・：；？！）」』】〕〉》〙〗ゝゞヽヾ々";
    return kMarks.find(c) != std::u32string_view::npos;
}

std::string trimmedEnd(std::string line) {
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

// Greedy: as many parts on a line as its width allows; a part wider than the box gets a line of its own.
std::vector<std::string> wrap(TTF_Font& font, const std::string& paragraph, float boxWidth,
                              CjkBreaks breaks) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& part : breakableParts(paragraph, breaks)) {
        const std::string longer = line + part;
        // Trailing spaces are not measured, so a word stays on the line when only its space would
        // stick out. The check for an empty line keeps an overwide first part from leaving a blank
        // line above it.
        if (!line.empty() && widthOf(font, trimmedEnd(longer)) > boxWidth) {
            lines.push_back(trimmedEnd(line));
            line = part;
        } else {
            line = longer;
        }
    }
    // Runs for an empty paragraph too, which is how a blank line survives.
    lines.push_back(trimmedEnd(line));
    return lines;
}

std::vector<std::string> paragraphsOf(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        paragraphs.push_back(text.substr(start, end - start));
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

FittedText layOut(TTF_Font& font, const std::vector<std::string>& paragraphs, int size, float boxWidth,
                  float boxHeight, CjkBreaks breaks) {
    TTF_SetFontSize(&font, size);
    FittedText fitted;
    fitted.size = size;
    fitted.lineHeight = kLinePitch * static_cast<float>(size);
    for (const std::string& paragraph : paragraphs) {
        for (std::string& line : wrap(font, paragraph, boxWidth, breaks)) {
            // Measured before the move empties the line. A part wider than the box shows up here
            // and makes the size fail.
            fitted.width = std::max(fitted.width, widthOf(font, line));
            fitted.lines.push_back(std::move(line));
        }
    }
    // Half a pixel either way is rounding, not overflow.
    fitted.fits = fitted.width <= boxWidth + 0.5f &&
                  fitted.lineHeight * static_cast<float>(fitted.lines.size()) <= boxHeight + 0.5f;
    return fitted;
}

}  // namespace

std::vector<std::string> breakableParts(const std::string& text, CjkBreaks breaks) {
    std::vector<std::string> parts;
    std::string word;
    bool lastWasKatakana = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            std::min(codepointLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::string codepoint = text.substr(at, length);
        at += length;
        const char32_t character = decoded(codepoint);
        const bool katakana = isKatakana(character);
        // A katakana character before this one was already put into parts, so parts.back() ends
        // with the run to extend.
        const bool joinsKatakanaWord =
            breaks == CjkBreaks::KeepKatakanaWords && katakana && lastWasKatakana && !parts.empty();
        lastWasKatakana = katakana;
        if (length > 1) {
            // CJK texts break between any two characters; the rest of Unicode rarely reaches this game.
            if (!word.empty()) {
                parts.push_back(std::move(word));
                word.clear();
            }
            // The pending word was flushed just above, so a mark joins the text right before it:
            // "OK。" stays one part.
            if (joinsKatakanaWord || (mayNotStartLine(character) && !parts.empty())) {
                parts.back() += codepoint;
            } else {
                parts.push_back(codepoint);
            }
            continue;
        }
        word += codepoint;
        // Cuts only after the last space of a run: "a  b" gives "a  " and "b".
        if (codepoint == " " && (at >= text.size() || text[at] != ' ')) {
            parts.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        parts.push_back(std::move(word));
    }
    // A space after a CJK character belongs with it, so lines do not start with one.
    std::vector<std::string> joined;
    for (std::string& part : parts) {
        if (!joined.empty() && part.find_first_not_of(' ') == std::string::npos) {
            joined.back() += part;
        } else {
            joined.push_back(std::move(part));
        }
    }
    return joined;
}

FittedText fitText(TTF_Font& font, const std::string& text, int size, float boxWidth, float boxHeight) {
    const std::vector<std::string> paragraphs = paragraphsOf(text);
    const int largest = std::max(size, kSmallestSize);
    // Rounds up so a size never drops under its share: from 40 the first pass stops at 30, while
    // from 20 the share of 15 is raised to 16.
    const auto atLeastShare = [largest](float share) {
        return std::max(kSmallestSize, static_cast<int>(std::ceil(static_cast<float>(largest) * share)));
    };
    for (int tried = largest; tried >= atLeastShare(kWholeWordShare); --tried) {
        FittedText whole = layOut(font, paragraphs, tried, boxWidth, boxHeight, CjkBreaks::KeepKatakanaWords);
        if (whole.fits) {
            return whole;
        }
    }
    FittedText fitted;
    // Starts again from the largest size, since splitting katakana may let a bigger one fit. The
    // loop runs at least once, so the last layout is there to return when nothing fits.
    for (int tried = largest; tried >= atLeastShare(kSmallestShare); --tried) {
        fitted = layOut(font, paragraphs, tried, boxWidth, boxHeight, CjkBreaks::Anywhere);
        if (fitted.fits) {
            return fitted;
        }
    }
    return fitted;
}

}  // namespace frontend
