/*
 * Reads a whole WAV file into memory and walks its RIFF chunks until the samples turn up. The
 * format chunk has to come first, because its channel count and rate are needed to build the clip;
 * chunks of other kinds are stepped over.
 */
#include "frontend/assets/wav_clip.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace assets {

namespace {

// Reads from the highest byte down, so the bytes 34 12 give 0x1234. The caller makes sure that the
// range lies inside the buffer.
std::uint32_t Little(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> LoadWavClip(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("Cannot open sound file {}", file.string()));
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&file](std::string_view why) {
        return std::runtime_error(
            fmt::format("Sound file {} is not a 16-bit PCM WAV file: {}", file.string(), why));
    };
    if (bytes.size() < 12 || std::string_view(bytes.data(), 4) != "RIFF" ||
        std::string_view(bytes.data() + 8, 4) != "WAVE") {
        throw fail("no RIFF WAVE header");
    }
    int channels = 0;
    int rate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id(bytes.data() + at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction can't wrap, while
        // adding size to body might on a narrow size_t.
        if (size > bytes.size() - body) {
            throw fail("a chunk runs past the end of the file");
        }
        if (id == "fmt ") {
            if (size < 16 || Little(bytes, body, 2) != 1 || Little(bytes, body + 14, 2) != 16) {
                throw fail("not 16-bit PCM");
            }
            channels = static_cast<int>(Little(bytes, body + 2, 2));
            rate = static_cast<int>(Little(bytes, body + 4, 4));
        } else if (id == "data") {
            // Zero channels means that no format chunk has been read yet.
            if (channels == 0) {
                throw fail("the samples come before their format");
            }
            // An odd last byte is dropped.
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2));
            }
            return engine::AudioClip::fromSamples(std::move(name), std::move(samples), rate, channels);
        }
        // Chunks are padded to even lengths: a body at 20 with 5 bytes puts the next header at 26.
        at = body + size + (size % 2);
    }
    throw fail("no samples");
}

}  // namespace assets
