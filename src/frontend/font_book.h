#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>

namespace frontend {

// Where a face lives: a font file and the face's index inside a collection.
struct FaceFile {
    std::string path;
    int index = 0;
};

// The Noto Sans CJK face for a language, as fontconfig finds it: Japanese
// texts take the Japanese face so kanji get Japanese shapes, Korean the Korean
// one, anything else the Korean one too (its Latin letters are the same).
// Nothing when fontconfig knows no such face.
std::optional<FaceFile> findFace(const std::string& language);

// One open font per face, its size set per text: opening a face once per size
// costs megabytes each.
class FontBook {
  public:
    FontBook() = default;
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

    // The language's face at `size` pixels; null when no face can be opened (logged once per language).
    TTF_Font* font(const std::string& language, int size);

  private:
    std::map<std::string, TTF_Font*, std::less<>> byLanguage_;
    std::map<std::string, TTF_Font*, std::less<>> byFile_;
};

}  // namespace frontend
