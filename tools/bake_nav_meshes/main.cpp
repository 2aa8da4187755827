// Bakes the arenas' navigation meshes: builds each arena's Detour tile from its
// layout exactly as the game would at run time, and writes the bytes as a C++
// source the game is linked with. The file is rewritten only when its text
// changes, so an unchanged bake recompiles nothing.
//
//   bake_nav_meshes OUTPUT.cpp

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "engine/nav/recast_build.h"
#include "scenes/ArenaLayouts.h"

namespace {

void AppendBytes(std::string& out, std::span<const unsigned char> bytes) {
    constexpr std::size_t kPerLine = 16;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        out += at % kPerLine == 0 ? "\n    " : " ";
        out += fmt::format("{:#04x},", bytes[at]);
    }
    out += "\n";
}

// The generated source, or nothing when an arena cannot be meshed (the build stops there).
std::optional<std::string> BakedSource() {
    using namespace scenes::arenas;
    std::string out =
        "// Written by tools/bake_nav_meshes from the arena layouts at build time; edits are lost.\n"
        "#include \"scenes/ArenaTiles.h\"\n\n"
        "#include <array>\n\n"
        "#include \"scenes/ArenaLayouts.h\"\n\n"
        "namespace scenes::arenas {\n\nnamespace {\n\n";
    std::string table;
    for (int index = 0; index < kArenaCount; ++index) {
        const ArenaLayout& layout = *Layout(index);
        std::string problem;
        const std::optional<engine::NavTile> tile = engine::buildRecastTile(WalkableDef(layout), problem);
        if (!tile) {
            fmt::print(stderr, "bake_nav_meshes: arena {} '{}' has no navigation mesh: {}\n", index,
                       layout.name, problem);
            return std::nullopt;
        }
        out += fmt::format("// {}: {} bytes\nconstexpr unsigned char kTile{}[] = {{", layout.name, tile->size,
                           index);
        AppendBytes(out, tile->bytes());
        out += "};\n\n";
        table += fmt::format("    kTile{},\n", index);
    }
    out += "constexpr std::array<std::span<const unsigned char>, kArenaCount> kTiles{{\n" + table + "}};\n\n";
    out +=
        "}  // namespace\n\n"
        "std::span<const unsigned char> BakedTile(int index) {\n"
        "    if (index < 0 || index >= kArenaCount) {\n"
        "        return {};\n"
        "    }\n"
        "    return kTiles[static_cast<std::size_t>(index)];\n"
        "}\n\n"
        "}  // namespace scenes::arenas\n";
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bake_nav_meshes OUTPUT.cpp\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::optional<std::string> source = BakedSource();
    if (!source) {
        return 1;
    }
    if (ReadFile(path) == *source) {
        return 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *source;
    out.close();
    if (!out) {
        fmt::print(stderr, "bake_nav_meshes: could not write {}\n", path);
        return 1;
    }
    return 0;
}
