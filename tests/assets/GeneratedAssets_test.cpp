// The committed asset files are exactly what the committed generators write,
// and every picture reads through the window's SVG reader.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "frontend/assets/asset_catalog.h"
#include "frontend/assets/svg_raster.h"

namespace {

namespace fs = std::filesystem;

// Keys are paths relative to the root, so two trees in different places can be compared entry by
// entry. Reading in binary keeps the bytes exactly as they are on disk.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>()};
    }
    return files;
}

// Runs the generator into a fresh temporary folder and compares both ways, so a missing file, a
// changed one and a leftover one are each reported by path.
void ExpectGeneratorWritesTheCommittedFiles(const char* generator, const char* folder) {
    const fs::path out = fs::temp_directory_path() /
                         ("catball-" + std::string(folder) + "-" +
                          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string command = std::string(generator) + " " + out.string() + " > /dev/null";
    // Stops here when the generator fails; otherwise the comparison would report every file it did
    // not get to write.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto made = FilesUnder(out);
    const auto committed = FilesUnder(assets::AssetCatalog::sourceFolder() / folder);
    // Both trees are in memory by now. Removing the folder before the checks matters because an
    // assertion below can return early.
    fs::remove_all(out);
    ASSERT_FALSE(made.empty());
    for (const auto& [path, bytes] : made) {
        auto found = committed.find(path);
        ASSERT_NE(found, committed.end()) << path << " is generated but not committed";
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the contents of
        // both files.
        EXPECT_TRUE(found->second == bytes)
            << path << " differs from the generator's output; run the generator";
    }
    for (const auto& [path, bytes] : committed) {
        EXPECT_TRUE(made.contains(path)) << path << " is committed but no longer generated";
    }
}

TEST(GeneratedAssets, CommittedPicturesAreTheGeneratorsOutput) {
    ExpectGeneratorWritesTheCommittedFiles(CATBALL_ARTGEN, "pictures");
}

TEST(GeneratedAssets, CommittedSoundsAreTheGeneratorsOutput) {
    ExpectGeneratorWritesTheCommittedFiles(CATBALL_SOUNDGEN, "sounds");
}

// Something drawn and something left clear: neither an empty picture nor a filled box.
bool DrawnWithClearEdges(SDL_Surface* surface, const std::string& name) {
    // Counts on four bytes a pixel with alpha in the last one.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    int opaque = 0;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than four times the width, so the row
        // offset must not be worked out from the width.
        for (int x = 0; x < surface->w; ++x) opaque += pixels[y * surface->pitch + x * 4 + 3] > 128;
    }
    // Skies and grounds may cover their whole box; other pictures must leave some pixel at 128 or
    // below.
    const bool fillsItsBox = name.starts_with("Sky/") || name.ends_with("/Ground");
    // For a picture of 100 by 100, more than 500 pixels must be opaque, and fewer than 10000
    // unless it may fill its box.
    return opaque > surface->w * surface->h / 20 && (fillsItsBox || opaque < surface->w * surface->h);
}

TEST(GeneratedAssets, EveryPictureRasterisesAtItsSize) {
    const assets::AssetCatalog catalog(assets::AssetCatalog::sourceFolder());
    const fs::path root = catalog.root() / "pictures";
    int count = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Ball/3.svg becomes Ball/3, the form the catalog takes, and the lookup must lead back to
        // this very file.
        const std::string name = fs::relative(entry.path(), root).replace_extension().string();
        SCOPED_TRACE(name);
        ASSERT_EQ(catalog.pictureFile(name), entry.path());
        const auto size = assets::AssetCatalog::rasterSize(name);
        SDL_Surface* surface = assets::RasteriseSvg(entry.path(), size.width, size.height);
        // A null surface has to end the test before its width and height are read.
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        EXPECT_EQ(surface->w, size.width);
        EXPECT_EQ(surface->h, size.height);
        EXPECT_TRUE(DrawnWithClearEdges(surface, name));
        // The surface belongs to this loop. The checks since the null test are EXPECTs, which
        // carry on after a failure, so this line is still reached.
        SDL_FreeSurface(surface);
        ++count;
    }
    // The time also covers the lookups and the pixel checks, not the rasterising alone.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ figures  ] %d pictures rasterised in %.2f s, %.2f ms each\n", count, seconds,
                1000.0 * seconds / count);
}

}  // namespace
