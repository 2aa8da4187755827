// The command line with any words: it takes them or refuses them, and never
// crashes, hangs or takes a value it cannot mean. Refusals and help texts are
// printed: run it with -close_fd_mask=3 to keep them out of the fuzzer's report.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Words are separated by zero bytes, as in a process's argument block.
    std::vector<std::string> words = {"catball"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 16; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    app::Options options;
    if (app::parseCommandLine(static_cast<int>(words.size()), argv.data(), options)) return 0;
    const bool sane = std::isfinite(options.seconds) && options.seconds > 0 &&
                      options.seconds <= app::kLongestRunSeconds &&
                      options.seconds * options.framesPerSecond >= 1.0 &&
                      options.framesPerSecond >= app::kFewestFramesPerSecond &&
                      options.framesPerSecond <= app::kMostFramesPerSecond &&
                      (!options.dataDir || !options.dataDir->empty());
    if (!sane) std::abort();
    return 0;
}
