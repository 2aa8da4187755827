#pragma once

#include <boost/beast/http/fields.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// True for an origin written as a browser writes its `Origin` header:
// "http" or "https", "://", a lowercase host (or an IPv6 address in brackets)
// and a port only when it is not the scheme's default. Any other spelling
// would never match what a browser sends, so the server refuses it at start.
bool isBrowserOrigin(std::string_view origin);

// Origins are compared as sent, byte for byte: no wildcard, no suffix match.
bool isAllowedOrigin(const std::vector<std::string>& allowed, std::string_view origin);

// Lets the page at `origin` read this answer. Call it after Retry-After is set:
// a browser hides every header it is not told the page may read.
void allowOrigin(boost::beast::http::fields& headers, const std::string& origin);

// What a preflight of an allowed origin is told the page may send.
void allowPreflightedRequests(boost::beast::http::fields& headers);

}  // namespace server
