#pragma once

#include <cstdint>

namespace autoplay {

// The gold and the gems as the top bar shows them, which every purchase and
// every kill refreshes; read from the progress store only when there is no
// top bar, as that read unseals a value each time.
std::int64_t ShownGold();
int ShownGems();

}  // namespace autoplay
