#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/picture.h"

namespace frontend {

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

  private:
    SDL_Texture* fromPixels(const engine::Picture& picture) const;
    SDL_Texture* fromFile(const engine::Picture& picture) const;

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    // By picture and name: two pictures of one name may have different pixels, and the name guards
    // against a freed picture's address coming back for another one.
    std::map<std::pair<const engine::Picture*, std::string>, SDL_Texture*> made_;
    std::map<std::string, SDL_Texture*, std::less<>> files_;
};

}  // namespace frontend
