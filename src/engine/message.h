#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

// The one argument a by-name message may carry, as the scene data binds it.
using MessageArg = std::variant<std::monostate, int, float, std::string>;
using MessageHandler = std::function<void(const MessageArg&)>;

}  // namespace engine
