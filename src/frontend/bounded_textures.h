#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <variant>

namespace frontend {

// Textures made on demand and kept by key within a budget of bytes; a texture that would go over it
// first drops them all, to be made again as they are asked for (the sets in use are small, so this
// rarely happens and needs no bookkeeping of which was used last). Null entries remember a failure.
// Beside each texture the caller may keep an `Extra` it learnt in making it; it goes when the texture goes.
template <class Key, class Extra = std::monostate>
class BoundedTextures {
  public:
    explicit BoundedTextures(std::size_t mostBytes) : mostBytes_(mostBytes) {}
    BoundedTextures(const BoundedTextures&) = delete;
    BoundedTextures& operator=(const BoundedTextures&) = delete;
    ~BoundedTextures() { dropAll(); }

    // The texture of `key`, made by `make()` if there is none yet; null when it could not be made or
    // `bytes` alone is over the budget.
    template <class Make>
    SDL_Texture* find(const Key& key, std::size_t bytes, Make make) {
        auto found = made_.find(key);
        if (found != made_.end()) {
            return found->second.texture;
        }
        if (bytes > mostBytes_) {
            return nullptr;
        }
        if (bytes_ + bytes > mostBytes_) {
            dropAll();
        }
        SDL_Texture* texture = make();
        made_.emplace(key, Made{texture, texture != nullptr ? bytes : 0, Extra{}});
        bytes_ += texture != nullptr ? bytes : 0;
        return texture;
    }
    std::size_t bytesHeld() const { return bytes_; }
    // What is kept beside the texture of `key`; null when there is none.
    Extra* extraOf(const Key& key) {
        auto found = made_.find(key);
        return found != made_.end() ? &found->second.extra : nullptr;
    }

    // Drops the textures whose key `picked` says.
    template <class Picked>
    void dropWhere(Picked picked) {
        std::erase_if(made_, [&](const auto& entry) {
            if (!picked(entry.first)) {
                return false;
            }
            if (entry.second.texture != nullptr) {
                SDL_DestroyTexture(entry.second.texture);
                bytes_ -= entry.second.bytes;
            }
            return true;
        });
    }

  private:
    void dropAll() {
        for (auto& [key, made] : made_) {
            if (made.texture != nullptr) {
                SDL_DestroyTexture(made.texture);
            }
        }
        made_.clear();
        bytes_ = 0;
    }

    struct Made {
        SDL_Texture* texture;
        std::size_t bytes;
        Extra extra;
    };

    std::size_t mostBytes_;
    std::map<Key, Made> made_;
    std::size_t bytes_ = 0;
};

}  // namespace frontend
