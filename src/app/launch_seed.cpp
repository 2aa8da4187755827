#include "app/launch_seed.h"

#include <unistd.h>

#include <random>

namespace app {

std::uint64_t SystemSeed() {
    std::uint64_t seed = 0;
    if (getentropy(&seed, sizeof seed) == 0) {
        return seed;
    }
    // Only a system without getrandom gets here; random_device reads the same pool another way.
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

bool TakesFreshSeed(const Options& options) {
    return options.command == Command::Play && !options.seed && !options.headless && !options.screenshot;
}

std::uint64_t SeedOfLaunch(const Options& options, const SeedSource& fresh) {
    if (options.seed) {
        return *options.seed;
    }
    return TakesFreshSeed(options) ? fresh() : kRepeatableSeed;
}

}  // namespace app
