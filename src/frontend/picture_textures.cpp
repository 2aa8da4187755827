#include "frontend/picture_textures.h"

#include <SDL_image.h>

#include <system_error>

namespace frontend {

FilePictureTextures::FilePictureTextures(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

FilePictureTextures::~FilePictureTextures() {
    for (auto& [picture, texture] : made_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    for (auto& [name, texture] : files_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* FilePictureTextures::textureFor(const engine::Picture& picture) {
    if (picture.plainColour()) {
        return nullptr;
    }
    if (!picture.hasPixels()) {
        auto found = files_.find(picture.name());
        if (found == files_.end()) {
            found = files_.emplace(picture.name(), fromFile(picture)).first;
        }
        return found->second;
    }
    auto key = std::make_pair(&picture, picture.name());
    auto found = made_.find(key);
    if (found == made_.end()) {
        found = made_.emplace(std::move(key), fromPixels(picture)).first;
    }
    return found->second;
}

SDL_Texture* FilePictureTextures::fromPixels(const engine::Picture& picture) const {
    SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width(), picture.height());
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* FilePictureTextures::fromFile(const engine::Picture& picture) const {
    // Names come from the game's own tables; one that climbs out of the folder is not a picture of ours.
    if (picture.name().empty() || picture.name().find("..") != std::string::npos) {
        return nullptr;
    }
    const std::filesystem::path file = folder_ / (picture.name() + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    SDL_Texture* texture = IMG_LoadTexture(&renderer_, file.c_str());
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace frontend
