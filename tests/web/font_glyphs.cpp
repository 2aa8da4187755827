// Every character of every text the game holds, in every language, has a glyph
// in the face the browser build ships for that language: the faces are cut to
// the game's characters, and a character cut away would show as a box.
// Built with the page's fonts packed in; web/tests/fonts.test.js runs it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/font_book.h"
#include "online/ServiceTexts.h"
#include "text/ScreenPhrases.h"
#include "text/TextTable.h"

namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int i = 1; i < length && at + i < text.size(); ++i) {
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

std::vector<std::string> TextsOf(TextLanguage language) {
    std::vector<std::string> texts;
    for (int index = 0; index < kTextCount; ++index) texts.emplace_back(TextOf(language, index));
    for (int phrase = 0; phrase <= static_cast<int>(ScreenPhrase::Tip4); ++phrase) {
        texts.emplace_back(PhraseOf(language, static_cast<ScreenPhrase>(phrase)));
    }
    for (int kind = 0; kind < 10; ++kind) texts.emplace_back(ItemNameOf(language, kind));
    for (int text = 0; text <= static_cast<int>(ServiceText::Close); ++text) {
        texts.emplace_back(ServiceTextOf(language, static_cast<ServiceText>(text)));
    }
    // The digits, signs and letters of numbers, prices and readouts.
    texts.emplace_back("0123456789+-.,:%/()xX fps DPS Lv.");
    return texts;
}

}  // namespace

int main() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "font_glyphs: %s\n", TTF_GetError());
        return 1;
    }
    int missing = 0;
    int checked = 0;
    const std::pair<const char*, TextLanguage> languages[] = {
        {"en", TextLanguage::English}, {"ko", TextLanguage::Korean}, {"ja", TextLanguage::Japanese}};
    for (const auto& [code, language] : languages) {
        const auto face = frontend::findFace(code);
        TTF_Font* font = face ? TTF_OpenFontIndex(face->path.c_str(), 24, face->index) : nullptr;
        if (font == nullptr) {
            std::printf("%s: the face cannot be opened: %s\n", code, TTF_GetError());
            ++missing;
            continue;
        }
        for (const auto& text : TextsOf(language)) {
            for (const char32_t point : CodePoints(text)) {
                ++checked;
                if (point == '\n' || TTF_GlyphIsProvided32(font, point) != 0) continue;
                std::printf("%s: no glyph for U+%04X in \"%s\"\n", code, static_cast<unsigned>(point),
                            text.c_str());
                ++missing;
            }
        }
        TTF_CloseFont(font);
    }
    std::printf("font_glyphs: %d characters checked, %d without a glyph\n", checked, missing);
    return missing == 0 ? 0 : 1;
}
