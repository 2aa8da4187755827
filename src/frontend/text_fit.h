#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace frontend {

// A text laid out in a box: the size it is drawn at and its lines.
struct FittedText {
    int size = 0;
    std::vector<std::string> lines;
    // Line pitch and the widest line, in the same units as the box.
    float lineHeight = 0.0f;
    float width = 0.0f;
    // False when even the smallest size left it overflowing; it is drawn at that size anyway.
    bool fits = true;
};

// Lines are this many sizes apart: tight enough that a one-line label fits a
// box a little taller than its size, as the layout's boxes are drawn.
inline constexpr float kLinePitch = 1.27f;
// A text is never shrunk below this share of its size: smaller would be unreadable on a phone.
inline constexpr float kSmallestShare = 0.45f;
// Nor below this size in canvas units, whatever size it asks for (12 pixels in the 540 x 960 window): where a
// label cannot fit its box even wrapped at this size, the box is the one to grow.
inline constexpr int kSmallestSize = 16;

// A katakana word is shrunk down to this share of its text's size before it is
// broken in two: a short label such as a button's reads better a little smaller
// than split mid-word, and a long one still wraps rather than turning tiny.
inline constexpr float kWholeWordShare = 0.75f;

// Lays `text` out in a box of `boxWidth` x `boxHeight` at `size` or below: at
// each size it wraps (between words, and between any two CJK characters) and
// takes the first size at which the lines fit. Katakana words are first kept
// whole, down to kWholeWordShare of the size. A newline always breaks. No size
// below kSmallestSize is used: a smaller `size` is raised to it.
// `font` is resized while measuring; the units are the font's pixels.
FittedText fitText(TTF_Font& font, const std::string& text, int size, float boxWidth, float boxHeight);

// How a text may be cut into lines besides at its spaces.
enum class CjkBreaks {
    // Between any two CJK characters.
    Anywhere,
    // Between CJK characters, but not inside a run of katakana.
    KeepKatakanaWords,
};

// The text cut where lines may break: words with the spaces after them, and
// CJK characters. A mark that may not start a line (a long-vowel mark, a small
// kana, closing punctuation) stays with the character before it.
std::vector<std::string> breakableParts(const std::string& text, CjkBreaks breaks = CjkBreaks::Anywhere);

}  // namespace frontend
