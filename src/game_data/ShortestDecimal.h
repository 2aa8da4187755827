#pragma once

#include <string>

// The fewest decimal digits that read back as the same float, in plain
// notation: 60, 59.5, 5.5, never 59.500000 or 1e+02. Always '.' as the
// separator, whatever the locale.
std::string ShortestDecimal(float value);
