#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture.h"

namespace frontend {

// A picture's pixels on the CPU, for a painter that samples them itself: one 0xAARRGGBB word a pixel,
// rows from the top.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    // Empty (no pixels) when SDL cannot convert the surface.
    static PicturePixels fromSurface(SDL_Surface& surface);
    bool empty() const { return argb.empty(); }
};

// Turns the widgets' and looks' pictures into textures. Swapping the provider
// is how drawn art replaces today's plain colours without touching the painters.
class PictureTextures {
  public:
    virtual ~PictureTextures() = default;
    // Null when the picture is a plain colour or has nothing to show: the
    // painter then fills its rect with the colour.
    virtual SDL_Texture* textureFor(const engine::Picture& picture) = 0;
    // Once a frame is drawn: a provider that lets textures go does it here, never while a frame may
    // still hold them.
    virtual void frameDrawn() {}
    // The same picture's pixels, made on the first call and kept (only pictures a painter samples
    // itself, such as the ground, are asked for). Null when there are none to hand: a plain colour, a
    // missing file, or a provider that keeps no CPU copies.
    virtual const PicturePixels* pixelsFor(const engine::Picture& /*picture*/) { return nullptr; }

    // Told of each texture just before the provider lets it go, so that copies made from it go with it:
    // SDL may hand the freed address to the next texture, and a copy kept by address would then show
    // the wrong picture. An owner that goes before the provider says so with stopTelling.
    void whenForgetting(const void* owner, std::function<void(const SDL_Texture&)> listener) {
        forgetListeners_.emplace_back(owner, std::move(listener));
    }
    void stopTelling(const void* owner) {
        std::erase_if(forgetListeners_, [owner](const auto& entry) { return entry.first == owner; });
    }

  protected:
    void tellForgetting(const SDL_Texture& texture) const {
        for (const auto& [owner, listener] : forgetListeners_) {
            listener(texture);
        }
    }

  private:
    std::vector<std::pair<const void*, std::function<void(const SDL_Texture&)>>> forgetListeners_;
};

// Pictures with pixels become textures once; pictures known by name alone are
// looked for as "<folder>/<name>.png" (so "EquipIcon/1/7" is EquipIcon/1/7.png),
// once each, a missing file staying missing until the program restarts.
class FilePictureTextures final : public PictureTextures {
  public:
    FilePictureTextures(SDL_Renderer& renderer, std::filesystem::path folder);
    ~FilePictureTextures() override;
    FilePictureTextures(const FilePictureTextures&) = delete;
    FilePictureTextures& operator=(const FilePictureTextures&) = delete;

    SDL_Texture* textureFor(const engine::Picture& picture) override;
    const PicturePixels* pixelsFor(const engine::Picture& picture) override;

  private:
    SDL_Texture* fromPixels(const engine::Picture& picture) const;
    SDL_Texture* fromFile(const engine::Picture& picture) const;
    // The picture's file, or null when its name is not one of ours or no such file exists.
    std::optional<std::filesystem::path> fileOf(const engine::Picture& picture) const;

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    // By picture and name: two pictures of one name may have different pixels, and the name guards
    // against a freed picture's address coming back for another one.
    std::map<std::pair<const engine::Picture*, std::string>, SDL_Texture*> made_;
    std::map<std::string, SDL_Texture*, std::less<>> files_;
    // CPU copies, keyed as the textures are.
    std::map<std::pair<const engine::Picture*, std::string>, PicturePixels> madePixels_;
    std::map<std::string, PicturePixels, std::less<>> filePixels_;
};

}  // namespace frontend
