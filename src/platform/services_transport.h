#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
    std::string method;
    // From the server's root, e.g. "/v1/session".
    std::string path;
    std::string body;
    // Sent as a bearer token when not empty.
    std::string token;
};

struct HttpReply {
    // 0 when no answer came: the server could not be reached or took too long.
    int status = 0;
    std::string body;
};

// How requests reach the game-services server: a blocking libcurl request on
// the services' own thread on the desktop, the browser's fetch in the page.
class ServicesTransport {
  public:
    using Answered = std::function<void(HttpReply)>;

    virtual ~ServicesTransport() = default;

    // Calls `answered` once with the reply: before returning where requests
    // block (the desktop's services thread), from the event loop later where
    // they do not (the browser). A transport destroyed first never calls it.
    virtual void send(HttpRequest request, Answered answered) = 0;
};

// The transport this build has, for the server at `baseUrl`.
std::unique_ptr<ServicesTransport> openServicesTransport(std::string baseUrl);

}  // namespace platform
