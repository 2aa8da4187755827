/*
 * Makes textures and CPU pixel copies of pictures on first request and keeps them in four maps
 * until the provider is destroyed. Both request methods sort pictures the same way: a plain colour
 * gives null, one without pixels goes by name to a PNG file, one with pixels goes by address and
 * name. Failures are cached as well, as a null texture or empty pixels, so a missing file costs
 * one disk lookup per map and not one per frame.
 */
#include "frontend/picture_textures.h"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

namespace frontend {

// Works on a converted copy, which is freed here; the caller still owns the surface passed in.
PicturePixels PicturePixels::fromSurface(SDL_Surface& surface) {
    SDL_Surface* native = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (native == nullptr) {
        return {};
    }
    PicturePixels pixels{native->w, native->h,
                         std::vector<std::uint32_t>(static_cast<std::size_t>(native->w) *
                                                    static_cast<std::size_t>(native->h))};
    const auto rowBytes = static_cast<std::size_t>(native->w) * 4u;
    for (int row = 0; row < native->h; ++row) {
        // Copied row by row because a surface may pad its rows: the source advances by pitch
        // bytes, the packed target by exactly the width in pixels.
        std::memcpy(pixels.argb.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(native->w),
                    static_cast<const std::uint8_t*>(native->pixels) + row * native->pitch, rowBytes);
    }
    SDL_FreeSurface(native);
    return pixels;
}

FilePictureTextures::FilePictureTextures(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

// The textures belong to the renderer, so it must still be alive when this runs.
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
    // Named pictures share one entry per name, however many Picture objects carry it.
    if (!picture.hasPixels()) {
        auto found = files_.find(picture.name());
        if (found == files_.end()) {
            found = files_.emplace(picture.name(), fromFile(picture)).first;
        }
        return found->second;
    }
    // The key does not cover the pixels themselves: if they change under the same address and
    // name, the texture made first is still returned.
    auto key = std::make_pair(&picture, picture.name());
    auto found = made_.find(key);
    if (found == made_.end()) {
        found = made_.emplace(std::move(key), fromPixels(picture)).first;
    }
    return found->second;
}

const PicturePixels* FilePictureTextures::pixelsFor(const engine::Picture& picture) {
    if (picture.plainColour()) {
        return nullptr;
    }
    if (!picture.hasPixels()) {
        auto found = filePixels_.find(picture.name());
        if (found == filePixels_.end()) {
            PicturePixels pixels;
            const std::optional<std::filesystem::path> file = fileOf(picture);
            // Without a file, or when the image cannot be decoded, the pixels stay empty and are
            // stored that way.
            if (SDL_Surface* surface = file ? IMG_Load(file->c_str()) : nullptr) {
                pixels = PicturePixels::fromSurface(*surface);
                SDL_FreeSurface(surface);
            }
            found = filePixels_.emplace(picture.name(), std::move(pixels)).first;
        }
        // The pointer leads into a map node, which later insertions do not move, so callers may
        // hold it as long as the provider lives.
        return found->second.empty() ? nullptr : &found->second;
    }
    auto key = std::make_pair(&picture, picture.name());
    auto found = madePixels_.find(key);
    if (found == madePixels_.end()) {
        PicturePixels pixels;
        // SDL only reads through the pointer here.
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(picture.pixels().data()), picture.width(), picture.height(), 32,
                picture.width() * 4, SDL_PIXELFORMAT_RGBA32)) {
            // The wrapping surface borrows the picture's bytes without owning them; fromSurface
            // copies them, and freeing the surface leaves the picture's own intact.
            pixels = PicturePixels::fromSurface(*surface);
            SDL_FreeSurface(surface);
        }
        found = madePixels_.emplace(std::move(key), std::move(pixels)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

SDL_Texture* FilePictureTextures::fromPixels(const engine::Picture& picture) const {
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the same layout pixelsFor
    // calls RGBA32.
    SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width(), picture.height());
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

std::optional<std::filesystem::path> FilePictureTextures::fileOf(const engine::Picture& picture) const {
    // Names come from the game's own tables; one that climbs out of the folder is not a picture of ours.
    if (picture.name().empty() || picture.name().find("..") != std::string::npos) {
        return std::nullopt;
    }
    // The suffix is joined to the name as text, so a dot within the name is kept.
    std::filesystem::path file = folder_ / (picture.name() + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

SDL_Texture* FilePictureTextures::fromFile(const engine::Picture& picture) const {
    const std::optional<std::filesystem::path> file = fileOf(picture);
    if (!file) {
        return nullptr;
    }
    SDL_Texture* texture = IMG_LoadTexture(&renderer_, file->c_str());
    if (texture != nullptr) {
        // Set explicitly so that transparent parts let what is beneath show through.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace frontend
