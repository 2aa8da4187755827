#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "engine/ui/text.h"
#include "frontend/font_book.h"
#include "frontend/text_fit.h"

namespace frontend {

// A text drawn once, white (with a dark outline where it asked for one), to be tinted by its colour when
// copied: the outline, dark, stays dark under any tint.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    FittedText fitted;
};

// Texts laid out in their boxes and drawn into textures, kept for as long as
// they keep being shown: a bounded cache, the least recently shown going first.
class TextTextures {
  public:
    static constexpr std::size_t kMostBytes = 24u << 20;

    TextTextures(SDL_Renderer& renderer, FontBook& fonts, std::size_t mostBytes = kMostBytes)
        : renderer_(renderer), fonts_(fonts), mostBytes_(mostBytes) {}
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // `box` in canvas units; `scale` output pixels per canvas unit. Null texture for an empty text or no
    // font.
    const TextTexture* textureFor(const std::string& language, const std::string& text, int size,
                                  float boxWidth, float boxHeight, engine::ui::TextAlignment alignment,
                                  float scale, bool outlined = false);
    std::size_t bytesHeld() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        TextTexture made;
        std::size_t bytes = 0;
    };
    TextTexture make(const std::string& language, const std::string& text, int size, float boxWidth,
                     float boxHeight, engine::ui::TextAlignment alignment, float scale, bool outlined);
    void evictDownTo(std::size_t bytes);

    SDL_Renderer& renderer_;
    FontBook& fonts_;
    std::list<Entry> recent_;  // most recently shown first
    std::map<std::string, std::list<Entry>::iterator, std::less<>> byKey_;
    std::size_t mostBytes_;
    std::size_t bytes_ = 0;
};

}  // namespace frontend
