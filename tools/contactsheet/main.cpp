// Renders every SVG picture under a folder into one PNG, tiles in path order,
// through the same SDL2_image reader the window uses.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Exit code 2 means wrong arguments and 1 means no pictures or a failed read or write. A single
// unreadable picture ends the run before any PNG is saved.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contactsheet PICTURE_FOLDER OUTPUT.png [TILE_PIXELS]\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    // atoi gives 0 for text that is not a number, so such an argument ends up as the smallest
    // tile, 16.
    const int tile = argc > 3 ? std::max(16, std::atoi(argv[3])) : 96;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // Numbers in order of value, so Ball/2 comes before Ball/10.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        // Paths are compared folder by folder, so the pictures of one folder stay together on the
        // sheet.
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                const std::string p = x.string(), q = y.string();
                const bool pn = !p.empty() && std::isdigit(static_cast<unsigned char>(p[0]));
                const bool qn = !q.empty() && std::isdigit(static_cast<unsigned char>(q[0]));
                // stol stops at the first non-digit, so "10.svg" counts as 10 and sorts after
                // "2.svg".
                if (pn && qn) return std::stol(p) < std::stol(q);
                return p < q;
            });
    });
    // Must come before the grid is worked out: with no files, columns would be 0 and the next
    // division would fail.
    if (files.empty()) {
        std::fprintf(stderr, "contactsheet: no .svg files under %s\n", root.c_str());
        return 1;
    }
    const int columns = static_cast<int>(std::min<std::size_t>(24, files.size()));
    // Rounds up so a part-filled row still gets space: 50 files in 24 columns give (50 + 23) / 24
    // = 3 rows.
    const int rows = static_cast<int>((files.size() + columns - 1) / columns);
    const int gap = 4;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * (tile + gap) + gap, rows * (tile + gap) + gap, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xfb, 0xf3, 0xe8, 0xff));
    for (std::size_t i = 0; i < files.size(); ++i) {
        SDL_RWops* in = SDL_RWFromFile(files[i].c_str(), "rb");
        // Keep the picture's proportions: wide pictures get the full tile width.
        SDL_Surface* probe = in ? IMG_LoadSVG_RW(in) : nullptr;
        if (in) SDL_RWclose(in);
        if (!probe) {
            std::fprintf(stderr, "contactsheet: cannot read %s: %s\n", files[i].c_str(), IMG_GetError());
            return 1;
        }
        // The longer side fills the tile: a 200x50 picture at tile 96 has scale 0.48 and becomes
        // 96x24.
        const double scale = static_cast<double>(tile) / std::max(probe->w, probe->h);
        const int w = std::max(1, static_cast<int>(probe->w * scale));
        const int h = std::max(1, static_cast<int>(probe->h * scale));
        SDL_FreeSurface(probe);
        in = SDL_RWFromFile(files[i].c_str(), "rb");
        // The SVG is drawn afresh at its final size, which stays sharper than resizing the probe's
        // pixels.
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, w, h);
        SDL_RWclose(in);
        const int column = static_cast<int>(i % columns);
        const int row = static_cast<int>(i / columns);
        // Half the unused space goes on each side, so a 96x24 picture sits 36 pixels down in its
        // tile.
        SDL_Rect place{gap + column * (tile + gap) + (tile - w) / 2,
                       gap + row * (tile + gap) + (tile - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(picture, nullptr, sheet, &place);
        SDL_FreeSurface(picture);
    }
    if (IMG_SavePNG(sheet, argv[2]) != 0) {
        std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    std::printf("contactsheet: %zu pictures into %s\n", files.size(), argv[2]);
    SDL_FreeSurface(sheet);
    return 0;
}
