/*
 * Draws wrapped texts into textures and keeps them in a cache bounded by bytes. A lookup builds a
 * key from the values that shape the picture; a hit moves its entry to the front of the list, a
 * miss draws the text, evicts from the back and adds the result. The list owns the textures and
 * the map points into it, so both must change together. A returned pointer lasts only until its
 * entry is evicted, which a later lookup may do.
 */
#include "frontend/text_textures.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

using engine::ui::TextAlignment;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A label drawn light over the arena would vanish on its snow and sand: an outline of this share of its
// size keeps it readable on any ground.
constexpr float kOutlineShare = 0.13f;
constexpr SDL_Color kOutlineColour{48, 30, 26, 255};

// One line, white; with an outline `outline` pixels wide, drawn dark beneath it.
SDL_Surface* renderLine(TTF_Font& font, const std::string& line, int outline) {
    SDL_Surface* fill = TTF_RenderUTF8_Blended(&font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (outline <= 0 || fill == nullptr) {
        return fill;
    }
    // The outline is a setting of the font, so it is put back to 0 at once; otherwise the next
    // line's white fill would be outlined too.
    TTF_SetFontOutline(&font, outline);
    SDL_Surface* edge = TTF_RenderUTF8_Blended(&font, line.c_str(), kOutlineColour);
    TTF_SetFontOutline(&font, 0);
    if (edge == nullptr) {
        return fill;
    }
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    // The outlined surface has a margin of `outline` pixels on each side, so the fill is shifted
    // by that much to sit centred in it.
    SDL_Rect at{outline, outline, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, edge, &at);
    SDL_FreeSurface(fill);
    return edge;
}

}  // namespace

// Each entry counts at least 64 bytes, so the total reaches 0 only once the list is empty. The
// renderer must still be alive here.
TextTextures::~TextTextures() { evictDownTo(0); }

const TextTexture* TextTextures::textureFor(const std::string& language, const std::string& text, int size,
                                            float boxWidth, float boxHeight, TextAlignment alignment,
                                            float scale, bool outlined) {
    if (text.empty()) {
        return nullptr;
    }
    // The text goes last, as it may itself contain the separator. Boxes are told apart to a tenth
    // of a unit: 100.02 and 100.04 share an entry.
    std::string key = fmt::format("{}|{}|{:.1f}|{:.1f}|{}|{:.4f}|{}|{}", language, size, boxWidth, boxHeight,
                                  static_cast<int>(alignment), scale, outlined ? 1 : 0, text);
    if (auto found = byKey_.find(key); found != byKey_.end()) {
        // Splicing moves the node without invalidating the iterator held in the map. Failed
        // drawings are cached as well, so they are not tried again until evicted.
        recent_.splice(recent_.begin(), recent_, found->second);
        return found->second->made.texture != nullptr ? &found->second->made : nullptr;
    }
    Entry entry{key, make(language, text, size, boxWidth, boxHeight, alignment, scale, outlined), 0};
    entry.bytes =
        static_cast<std::size_t>(entry.made.width) * static_cast<std::size_t>(entry.made.height) * 4u +
        key.size() + 64u;
    // Makes room before adding, so the new entry cannot evict itself. One larger than the whole
    // budget empties the cache and is still kept.
    evictDownTo(mostBytes_ > entry.bytes ? mostBytes_ - entry.bytes : 0);
    bytes_ += entry.bytes;
    recent_.push_front(std::move(entry));
    byKey_.emplace(std::move(key), recent_.begin());
    return recent_.front().made.texture != nullptr ? &recent_.front().made : nullptr;
}

void TextTextures::evictDownTo(std::size_t bytes) {
    while (bytes_ > bytes && !recent_.empty()) {
        Entry& oldest = recent_.back();
        if (oldest.made.texture != nullptr) {
            SDL_DestroyTexture(oldest.made.texture);
        }
        bytes_ -= oldest.bytes;
        // The key is read from the entry, so the map must be cleaned before the node goes.
        byKey_.erase(oldest.key);
        recent_.pop_back();
    }
}

TextTexture TextTextures::make(const std::string& language, const std::string& text, int size, float boxWidth,
                               float boxHeight, TextAlignment alignment, float scale, bool outlined) {
    TextTexture made;
    TTF_Font* font = fonts_.font(language, size);
    if (font == nullptr) {
        return made;
    }
    made.fitted = fitText(*font, text, size, boxWidth, boxHeight);
    // Fitting was done in canvas units; drawing uses output pixels. A fitted size of 20 at scale 2
    // gives 40 pixels, a pitch of 51 and an outline of 5, so two outlined lines make a block 2 *
    // 51 + 10 = 112 high.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(made.fitted.size) * scale)));
    // fitText left the font at a canvas size, and both the ascent and the glyphs below depend on
    // this one.
    TTF_SetFontSize(font, pixelSize);
    const int pitch = std::max(1, static_cast<int>(std::lround(kLinePitch * static_cast<float>(pixelSize))));
    // The line's glyphs sit in this band around the baseline; the font's own line spacing is far looser.
    const int bandTop =
        TTF_FontAscent(font) - static_cast<int>(std::lround(1.05f * static_cast<float>(pixelSize)));

    const int outline = outlined ? std::max(1, static_cast<int>(std::lround(kOutlineShare * pixelSize))) : 0;
    std::vector<Surface> lines;
    int width = 1;
    for (const std::string& line : made.fitted.lines) {
        // An empty line has no surface but keeps its row, so blank lines still take up height.
        Surface drawn(line.empty() ? nullptr : renderLine(*font, line, outline));
        width = std::max(width, drawn ? drawn->w : 0);
        lines.push_back(std::move(drawn));
    }
    const int height = std::max(1, pitch * static_cast<int>(lines.size()) + 2 * outline);
    Surface block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) {
        return made;
    }
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const int place = horizontalPlace(alignment);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        SDL_Surface* line = lines[row].get();
        if (line == nullptr) {
            continue;
        }
        // Copies colour and alpha as they are, instead of mixing the glyphs' soft edges with the
        // block's white.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        // The band's top can come out negative and its height can exceed the surface, so both are
        // clamped to the line.
        SDL_Rect from{0, std::max(0, bandTop), line->w,
                      std::min(pitch + 2 * outline, line->h - std::max(0, bandTop))};
        // Place 0, 1 or 2 puts none, half or all of the spare width on the left: a line of 60 in
        // 100 starts at 0, 20 or 40.
        SDL_Rect to{(width - line->w) * place / 2, static_cast<int>(row) * pitch, line->w, from.h};
        SDL_BlitSurface(line, &from, block.get(), &to);
    }
    made.texture = SDL_CreateTextureFromSurface(&renderer_, block.get());
    if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    made.width = width;
    made.height = height;
    return made;
}

}  // namespace frontend
