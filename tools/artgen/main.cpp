// Writes every picture of the game as an SVG file under the given folder.
// The output is committed under assets/pictures; a test regenerates it and
// compares, so the files and this program never drift apart.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Sink.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    artgen::Sink sink;
    artgen::AddItems(sink);
    artgen::AddIcons(sink);
    artgen::AddEquipment(sink);
    artgen::AddCats(sink);
    artgen::AddEnemies(sink);
    artgen::AddScenery(sink);
    artgen::AddFrames(sink);
    for (const auto& [path, text] : sink.pictures) {
        const auto file = root / (path + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    std::printf("artgen: %zu pictures in %s\n", sink.pictures.size(), root.c_str());
    return 0;
}
