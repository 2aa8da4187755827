#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// At most this many reports travel in one batch: an hour offline drains in
// some eighty requests, and 50 of the game's reports stay under the body limit.
inline constexpr std::size_t kLargestReportBatch = 50;

// One report of a batch, as its single request would have carried it.
struct BatchedReport {
    std::string pathText;
    // The path split at every "/", empty pieces kept, so a path the single
    // route would not take finds no route here either.
    std::vector<std::string> path;
    std::string body;
};

// The reports of a batch's body, in order. Throws ApiError (400) when the body
// is not {"reports": [{"path": "...", "body": {...}}, ...]} with 1 to 50 items
// and no other field: a batch the server cannot read is refused whole.
std::vector<BatchedReport> batchedReportsOf(std::string_view body);

}  // namespace server
