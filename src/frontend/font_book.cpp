/*
 * Finds the font face for a language and keeps it open for drawing text. FontBook::font() looks
 * the language up first, and only on a miss calls findFace() and opens the file, unless another
 * language already opened the same face. The size is set on every call, as languages and sizes
 * share one font object.
 */
#include "frontend/font_book.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <memory>

#include "engine/log.h"

namespace frontend {

#ifdef __EMSCRIPTEN__
// The browser has no fontconfig: the page ships the two faces, cut to the characters the game writes.
std::optional<FaceFile> findFace(const std::string& language) {
    return FaceFile{language == "ja" ? "/assets/fonts/catball-ja.otf" : "/assets/fonts/catball-ko.otf", 0};
}
#else
namespace {

const char* familyFor(const std::string& language) {
    return language == "ja" ? "Noto Sans CJK JP" : "Noto Sans CJK KR";
}

const char* fontconfigLanguage(const std::string& language) { return language == "ja" ? "ja" : "ko"; }

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

}  // namespace

std::optional<FaceFile> findFace(const std::string& language) {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyFor(language)));
    FcPatternAddString(wanted.get(), FC_LANG, reinterpret_cast<const FcChar8*>(fontconfigLanguage(language)));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // The configuration's rules and then the defaults have to be filled in before FcFontMatch,
    // which expects a completed pattern.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    if (!found || result != FcResultMatch) {
        return std::nullopt;
    }
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // fontconfig answers with its nearest face when ours is missing; a Latin-only face would show boxes.
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(family)).find("CJK") == std::string::npos ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // The result is not checked: a pattern without an index leaves 0, the first face in the file.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // `file` points into the found pattern, so the path is copied into the string before that
    // pattern is freed on return.
    return FaceFile{reinterpret_cast<const char*>(file), index};
}
#endif

FontBook::~FontBook() {
    // Closes through byFile_, where each open font stands once. Several languages can point to one
    // font in byLanguage_, and going through that map would close it twice. SDL_ttf must still be
    // initialised here.
    for (auto& [file, font] : byFile_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontBook::font(const std::string& language, int size) {
    auto known = byLanguage_.find(language);
    if (known == byLanguage_.end()) {
        TTF_Font* opened = nullptr;
        if (auto face = findFace(language)) {
            // The index is part of the key because one collection file can hold several faces,
            // each needing its own font.
            const std::string key = face->path + "#" + std::to_string(face->index);
            auto shared = byFile_.find(key);
            if (shared == byFile_.end()) {
                TTF_Font* font = TTF_OpenFontIndex(face->path.c_str(), size, face->index);
                if (font == nullptr) {
                    engine::log().error("The font {} (face {}) couldn't be opened: {}", face->path,
                                        face->index, TTF_GetError());
                }
                // A failed open adds nothing here, so `shared` stays at end() and `opened` becomes
                // null below.
                shared = font != nullptr ? byFile_.emplace(key, font).first : shared;
            }
            opened = shared != byFile_.end() ? shared->second : nullptr;
        } else {
            engine::log().error("No Noto Sans CJK face was found for the language '{}'; texts are not drawn",
                                language);
        }
        // Null is stored too, so a language without a font is neither searched for nor logged
        // again.
        known = byLanguage_.emplace(language, opened).first;
    }
    // This resizes the shared font, so a pointer handed out earlier changes size as well. Use the
    // font before asking for another size.
    if (known->second != nullptr) {
        TTF_SetFontSize(known->second, size);
    }
    return known->second;
}

}  // namespace frontend
