/*
 * Parses a request body into one JSON object and hands out its fields by type, turning each
 * mismatch into an ApiError with status 400. The constructor refuses unknown fields; a missing or
 * mistyped one is noticed only when its getter is called, so handlers should read all their fields
 * before acting on any.
 */
#include "server/request_body.h"

#include <cmath>
#include <limits>

#include "server/api_error.h"

namespace server {

namespace {

[[noreturn]] void wrongType(std::string_view field, const char* wanted) {
    throw ApiError(400, "wrong_type", "\"" + std::string(field) + "\" must be " + wanted);
}

}  // namespace

RequestBody::RequestBody(std::string_view text, std::initializer_list<std::string_view> allowed) {
    if (text.empty()) {
        // An empty object lets handlers without required fields pass; the others get
        // "missing_field" from their first getter.
        object_ = nlohmann::json::object();
        return;
    }
    object_ = nlohmann::json::parse(text, nullptr, false);
    if (object_.is_discarded() || !object_.is_object())
        throw ApiError(400, "malformed_json", "the body must be one JSON object");
    for (const auto& [field, value] : object_.items()) {
        bool known = false;
        for (auto name : allowed) known = known || name == field;
        if (!known) throw ApiError(400, "unknown_field", "unknown field \"" + field + "\"");
    }
}

// The reference points into object_, so it is good only as long as this RequestBody lives.
const nlohmann::json& RequestBody::required(std::string_view field) const {
    const auto found = object_.find(field);
    if (found == object_.end())
        throw ApiError(400, "missing_field", "\"" + std::string(field) + "\" is missing");
    return *found;
}

std::int64_t RequestBody::integer(std::string_view field) const {
    const auto& value = required(field);
    // True for signed and unsigned values alike. A number too big even for 64 unsigned bits is
    // parsed as floating point, so it is refused here as a wrong type.
    if (!value.is_number_integer()) wrongType(field, "a whole number");
    // The parser keeps every number without a sign as unsigned.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        throw ApiError(400, "out_of_range", "\"" + std::string(field) + "\" is too large");
    // The check above makes this conversion exact: 9223372036854775807 passes, one more is
    // refused.
    return value.get<std::int64_t>();
}

double RequestBody::number(std::string_view field) const {
    const auto& value = required(field);
    if (!value.is_number()) wrongType(field, "a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) wrongType(field, "a finite number");
    return number;
}

std::string RequestBody::text(std::string_view field, std::size_t longest) const {
    const auto& value = required(field);
    if (!value.is_string()) wrongType(field, "a string");
    auto text = value.get<std::string>();
    // Size counts UTF-8 bytes, not characters, so "é" uses two of the allowance.
    if (text.empty() || text.size() > longest)
        throw ApiError(400, "out_of_range",
                       "\"" + std::string(field) + "\" must hold 1 to " + std::to_string(longest) + " bytes");
    return text;
}

}  // namespace server
