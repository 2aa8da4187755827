// Writes the sound effects (one WAV per sound name) and the battle music (a
// MIDI file) under the given folder. The output is committed under
// assets/sounds; a test regenerates it and compares.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Sounds.h"

namespace {

bool Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    int written = 0;
    for (const auto& sound : soundgen::Sounds()) {
        const auto pcm = sound.clip.finish(soundgen::kRmsDb, soundgen::kPeakDb);
        if (!Write(root / (sound.name + ".wav"), soundgen::WavFile(pcm, soundgen::kRate))) return 1;
        ++written;
    }
    if (!Write(root / "Battle.mid", soundgen::BattleMusic())) return 1;
    std::printf("soundgen: %d clips and the battle music in %s\n", written, root.c_str());
    return 0;
}
