#include "server/cross_origin.h"

#include <algorithm>
#include <boost/beast/http/field.hpp>

namespace server {

namespace {

namespace http = boost::beast::http;

bool isNamePiece(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

bool isHexOrColon(char c) { return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == ':' || c == '.'; }

// Dot-separated pieces of lowercase letters, digits and "-", none empty (so
// punycode passes and a trailing dot does not).
bool isHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.back() == '.') return false;
    if (host.find("..") != std::string_view::npos) return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || isNamePiece(c); });
}

bool isBracketedAddress(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
    return host.find(':') != std::string_view::npos && std::all_of(host.begin(), host.end(), isHexOrColon);
}

// A browser leaves out the scheme's own port and never writes a leading zero.
bool isSentPort(std::string_view port, std::string_view defaultPort) {
    if (port.empty() || port.size() > 5 || port.front() == '0' || port == defaultPort) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return std::stoul(std::string(port)) <= 65535;
}

}  // namespace

bool isBrowserOrigin(std::string_view origin) {
    const auto separator = origin.find("://");
    if (separator == std::string_view::npos) return false;
    const auto scheme = origin.substr(0, separator);
    if (scheme != "http" && scheme != "https") return false;
    auto host = origin.substr(separator + 3);
    const auto portColon = host.rfind(':');
    if (portColon != std::string_view::npos && host.find(']', portColon) == std::string_view::npos) {
        if (!isSentPort(host.substr(portColon + 1), scheme == "http" ? "80" : "443")) return false;
        host = host.substr(0, portColon);
    }
    return isHostName(host) || isBracketedAddress(host);
}

bool isAllowedOrigin(const std::vector<std::string>& allowed, std::string_view origin) {
    return std::find(allowed.begin(), allowed.end(), origin) != allowed.end();
}

void allowOrigin(http::fields& headers, const std::string& origin) {
    headers.set(http::field::access_control_allow_origin, origin);
    // Caches between the page and the server must not hand one origin's answer to another.
    headers.set(http::field::vary, "Origin");
    if (headers.count(http::field::retry_after) > 0)
        headers.set(http::field::access_control_expose_headers, "Retry-After");
}

void allowPreflightedRequests(http::fields& headers) {
    headers.set(http::field::access_control_allow_methods, "GET, POST, PUT");
    headers.set(http::field::access_control_allow_headers, "Authorization, Content-Type");
    // Ten minutes: a browser asks again that often, so a narrowed list takes effect soon.
    headers.set(http::field::access_control_max_age, "600");
}

}  // namespace server
