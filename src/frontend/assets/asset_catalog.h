#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where each picture and clip the game names lives among the asset files:
// pictures as SVG under pictures/ ("EquipIcon/1/7" -> pictures/EquipIcon/1/7.svg),
// sound effects as WAV under sounds/ ("SOUND/HIT1" -> sounds/HIT1.wav), the
// music as MIDI (sounds/Battle.mid). No SDL here: the tests and the tools use it too.
namespace assets {

// How many ball looks are drawn; higher levels wear them again, level 70 as level 0 and so on.
inline constexpr int kBallLooks = 70;

// A raster size in pixels at a pixel scale of 1.
struct RasterSize {
    int width;
    int height;
};

class AssetCatalog {
  public:
    explicit AssetCatalog(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The SVG file of a picture name, or none when no such picture exists.
    // "Missile/N" wears the ball of level N; "Sky/<material>" is a sky.
    std::optional<std::filesystem::path> pictureFile(std::string_view name) const;
    // The WAV file of a resource path "SOUND/<name>", or none.
    std::optional<std::filesystem::path> soundFile(std::string_view path) const;
    // The MIDI file of a music resource path ("MUSIC/Battle"), or none.
    std::optional<std::filesystem::path> musicFile(std::string_view path) const;

    // The size to rasterise a picture at: sharp where the window shows it largest.
    static RasterSize rasterSize(std::string_view name);
    // The picture of a sky material ("Day" -> "Sky/Day").
    static std::string skyPicture(std::string_view material);
    // The frame of a fighter's billboard: "Cat/3", "Enemy/Slime" or "WorldCat/1" in
    // animation state "Idle", "Run", "Attack" or "Hit", `seconds` into the state.
    // Two frames per state, four a second; Hit has one. A state a fighter lacks shows Idle.
    std::string fighterFrame(std::string_view fighter, std::string_view state, double seconds) const;

    // The folder the assets of this source tree live in, for tools and tests.
    static std::filesystem::path sourceFolder();

  private:
    std::optional<std::filesystem::path> existing(std::filesystem::path file) const;

    std::filesystem::path root_;
};

}  // namespace assets
