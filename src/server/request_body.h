#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server {

// A request's JSON object, checked field by field: any field not named by
// the handler, a missing field or one of the wrong type is a 400 before the
// handler touches the database.
class RequestBody {
  public:
    // An empty body counts as an empty object. Throws ApiError (400) when the
    // text is not one JSON object or holds a field outside `allowed`.
    RequestBody(std::string_view text, std::initializer_list<std::string_view> allowed);

    // A whole number; 12.5, "12" and 1e3 are refused.
    std::int64_t integer(std::string_view field) const;
    // Any finite number.
    double number(std::string_view field) const;
    // A string of 1 to `longest` bytes.
    std::string text(std::string_view field, std::size_t longest) const;

  private:
    const nlohmann::json& required(std::string_view field) const;

    nlohmann::json object_;
};

}  // namespace server
