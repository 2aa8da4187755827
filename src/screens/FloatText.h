#pragma once

#include <string>

// A float as the screens show it: whole numbers in full, every digit and no
// exponent however large (hit points reach the tens of millions), others in the
// shortest form that reads back as the same float.
std::string FloatText(float value);
