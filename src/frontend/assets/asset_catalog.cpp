/*
 * Turns the names the game uses into paths under one root folder, answering with a path only when
 * a regular file is there. Picture, sound and music lookups each check the name first, then build
 * the path and pass it through existing(). Nothing is cached, so every lookup asks the file system
 * again. fighterFrame() builds on pictureFile() to choose between a state's own frame and the Idle
 * one.
 */
#include "frontend/assets/asset_catalog.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace assets {

namespace {

// A name is a path of our own tables; anything that could climb out of the folder is not one.
bool SafeName(std::string_view name) {
    // The empty test must come first, because front() on an empty view is undefined. Slashes
    // inside the name are allowed.
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           name.find('\\') == std::string_view::npos;
}

// The whole rest of the name must be a number: "Ball/12" gives 12 after "Ball/", while "Ball/",
// "Ball/12x" and "Ball/-1" give nothing, as does a number too large for an int.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

AssetCatalog::AssetCatalog(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> AssetCatalog::existing(std::filesystem::path file) const {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> AssetCatalog::pictureFile(std::string_view name) const {
    if (!SafeName(name)) {
        return std::nullopt;
    }
    for (std::string_view prefix : {"Ball/", "Missile/"}) {
        // "Missile/75" becomes Ball/5.svg, since 75 % 70 is 5. A name without a plain number after
        // the prefix falls through and is looked up as written.
        if (auto level = NumberAfter(name, prefix)) {
            return existing(root_ / "pictures" / fmt::format("Ball/{}.svg", *level % kBallLooks));
        }
    }
    return existing(root_ / "pictures" / (std::string(name) + ".svg"));
}

std::optional<std::filesystem::path> AssetCatalog::soundFile(std::string_view path) const {
    constexpr std::string_view kPrefix = "SOUND/";
    // SafeName lets inner slashes pass, so they are refused separately: sounds lie directly in one
    // folder.
    if (!path.starts_with(kPrefix) || !SafeName(path.substr(kPrefix.size())) ||
        path.find('/', kPrefix.size()) != std::string_view::npos) {
        return std::nullopt;
    }
    return existing(root_ / "sounds" / (std::string(path.substr(kPrefix.size())) + ".wav"));
}

std::optional<std::filesystem::path> AssetCatalog::musicFile(std::string_view path) const {
    constexpr std::string_view kPrefix = "MUSIC/";
    if (!path.starts_with(kPrefix) || !SafeName(path.substr(kPrefix.size())) ||
        path.find('/', kPrefix.size()) != std::string_view::npos) {
        return std::nullopt;
    }
#ifdef __EMSCRIPTEN__
    // The browser has no MIDI synthesiser: the page ships the tune rendered with the same sound font.
    constexpr const char* kMusicType = ".ogg";
#else
    constexpr const char* kMusicType = ".mid";
#endif
    return existing(root_ / "sounds" / (std::string(path.substr(kPrefix.size())) + kMusicType));
}

RasterSize AssetCatalog::rasterSize(std::string_view name) {
    if (name.starts_with("Sky/")) {
        return {256, 512};
    }
    // Must stand before the general "Arena/" test below, which would otherwise give the ground the
    // smaller size.
    if (name.starts_with("Arena/") && name.ends_with("/Ground")) {
        return {512, 512};
    }
    if (name.starts_with("Cat/") || name.starts_with("Enemy/") || name.starts_with("WorldCat/") ||
        name.starts_with("Arena/")) {
        return {256, 256};
    }
    if (name == "Tutorial/Hint") {
        return {384, 256};
    }
    return {128, 128};
}

std::string AssetCatalog::skyPicture(std::string_view material) { return fmt::format("Sky/{}", material); }

std::string AssetCatalog::fighterFrame(std::string_view fighter, std::string_view state,
                                       double seconds) const {
    const bool hit = state == "Hit";
    // 0.3 seconds gives floor(1.2) = 1, so frame 1; 0.6 gives floor(2.4) = 2, so frame 0. Infinity
    // and NaN are caught first because converting them to int is undefined, and fabs keeps the
    // remainder from being negative.
    const int frame =
        hit || !std::isfinite(seconds) ? 0 : static_cast<int>(std::floor(std::fabs(seconds) * 4)) % 2;
    std::string name = fmt::format("{}/{}/{}", fighter, state, frame);
    if (!pictureFile(name)) {
        // The frame number is kept, so a missing Hit shows Idle's frame 0. This name is not
        // checked in turn.
        name = fmt::format("{}/Idle/{}", fighter, frame);
    }
    return name;
}

std::filesystem::path AssetCatalog::sourceFolder() { return CATBALL_ASSET_SOURCE_DIR; }

}  // namespace assets
