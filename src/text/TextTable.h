#pragma once

#include <string_view>

// The columns of the text table.
enum class TextLanguage { English, Korean, Japanese };

// Indices 0 to kTextCount - 1 may hold a text; every other index is the empty text.
inline constexpr int kTextCount = 66;

// "ja" reads Japanese, "ko" Korean; any other device language reads English.
TextLanguage TextLanguageOf(std::string_view deviceLanguage);

// Which of a text's three languages the column reads.
constexpr std::string_view InColumn(TextLanguage language, std::string_view english, std::string_view korean,
                                    std::string_view japanese) {
    switch (language) {
        case TextLanguage::Korean:
            return korean;
        case TextLanguage::Japanese:
            return japanese;
        case TextLanguage::English:
            break;
    }
    return english;
}

// The text of `index` in that column, or the empty text. The view points at a
// constant of the program and stays valid for its whole run.
std::string_view TextOf(TextLanguage language, int index);
