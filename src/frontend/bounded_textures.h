#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>

namespace frontend {

// Textures made on demand and kept by key within a budget of bytes; a texture that would go over it
// first drops them all, to be made again as they are asked for (the sets in use are small, so this
// rarely happens and needs no bookkeeping of which was used last). Null entries remember a failure.
template <class Key>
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
            return found->second;
        }
        if (bytes > mostBytes_) {
            return nullptr;
        }
        if (bytes_ + bytes > mostBytes_) {
            dropAll();
        }
        SDL_Texture* texture = make();
        made_.emplace(key, texture);
        bytes_ += texture != nullptr ? bytes : 0;
        return texture;
    }
    std::size_t bytesHeld() const { return bytes_; }

    // Drops the textures whose key `picked` says, each with the `bytes` it was made for.
    template <class Picked, class BytesOf>
    void dropWhere(Picked picked, BytesOf bytesOf) {
        std::erase_if(made_, [&](const auto& entry) {
            if (!picked(entry.first)) {
                return false;
            }
            if (entry.second != nullptr) {
                SDL_DestroyTexture(entry.second);
                bytes_ -= bytesOf(entry.first);
            }
            return true;
        });
    }

  private:
    void dropAll() {
        for (auto& [key, texture] : made_) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
        }
        made_.clear();
        bytes_ = 0;
    }

    std::size_t mostBytes_;
    std::map<Key, SDL_Texture*> made_;
    std::size_t bytes_ = 0;
};

}  // namespace frontend
