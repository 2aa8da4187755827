#pragma once

// The stored names live with the stores, so the online services, which sit
// below the progress store, can read and restore the same keys.
#include "platform/progress_keys.h"
