#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// A saved game whose bytes all say `mark`, so a torn write shows.
std::string blobText(unsigned char mark);
nlohmann::json commitBody(std::int64_t basedOn, std::int64_t playedTimeMs, unsigned char mark);
