/*
 * Turns the JSON body of a batch into separate reports, each with its path split for routing and
 * its body as text again. The envelope is checked first, then each item in order, and the first
 * fault throws a 400 that ends the whole batch. Item errors name the index, as in
 * "reports[3].path", so the sender can find the culprit.
 */
#include "server/report_batch.h"

#include <nlohmann/json.hpp>

#include "server/api_error.h"

namespace server {

namespace {

[[noreturn]] void refuse(const std::string& code, const std::string& message) {
    throw ApiError(400, code, message);
}

// "/a/b" gives "a" and "b", "/a/" gives "a" and an empty piece, and "/" gives one empty piece. A
// path without a leading slash gives no pieces at all.
std::vector<std::string> piecesOf(std::string_view path) {
    std::vector<std::string> pieces;
    if (!path.starts_with('/')) return pieces;
    path.remove_prefix(1);
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        pieces.emplace_back(path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    // What follows the last slash has no slash to end it, so the loop leaves it over.
    pieces.emplace_back(path);
    return pieces;
}

BatchedReport reportOf(const nlohmann::json& item, std::size_t index) {
    const auto where = "reports[" + std::to_string(index) + "]";
    if (!item.is_object()) refuse("wrong_type", "\"" + where + "\" must be an object");
    for (const auto& [field, value] : item.items())
        if (field != "path" && field != "body")
            refuse("unknown_field", "unknown field \"" + where + "." + field + "\"");
    const auto path = item.find("path");
    const auto body = item.find("body");
    if (path == item.end()) refuse("missing_field", "\"" + where + ".path\" is missing");
    if (body == item.end()) refuse("missing_field", "\"" + where + ".body\" is missing");
    if (!path->is_string()) refuse("wrong_type", "\"" + where + ".path\" must be a string");
    if (!body->is_object()) refuse("wrong_type", "\"" + where + ".body\" must be an object");
    const auto text = path->get<std::string>();
    // The body is written out anew from the parsed value: the same JSON, though spacing and key
    // order may differ from what was sent.
    return {text, piecesOf(text), body->dump()};
}

}  // namespace

std::vector<BatchedReport> batchedReportsOf(std::string_view body) {
    // With exceptions off, bad JSON comes back as a discarded value, so it ends in the same
    // ApiError as a body that is not an object.
    const auto batch = nlohmann::json::parse(body, nullptr, false);
    if (batch.is_discarded() || !batch.is_object())
        refuse("malformed_json", "the body must be one JSON object");
    for (const auto& [field, value] : batch.items())
        if (field != "reports") refuse("unknown_field", "unknown field \"" + field + "\"");
    const auto reports = batch.find("reports");
    if (reports == batch.end()) refuse("missing_field", "\"reports\" is missing");
    if (!reports->is_array()) refuse("wrong_type", "\"reports\" must be an array");
    if (reports->empty() || reports->size() > kLargestReportBatch)
        refuse("out_of_range",
               "\"reports\" must hold 1 to " + std::to_string(kLargestReportBatch) + " reports");
    std::vector<BatchedReport> batched;
    for (std::size_t i = 0; i < reports->size(); ++i) batched.push_back(reportOf((*reports)[i], i));
    return batched;
}

}  // namespace server
