#pragma once

#include <string>
#include <string_view>

namespace platform {

struct HttpReply {
    // 0 when no answer came: the server could not be reached or took too long.
    int status = 0;
    std::string body;
};

// Blocking HTTP/1.1 requests to the game-services server through libcurl, on
// one kept-alive connection. For the services' worker thread only: a request
// may take seconds, which no frame of the game may wait for.
class ServicesHttp {
  public:
    explicit ServicesHttp(std::string baseUrl);
    ~ServicesHttp();
    ServicesHttp(const ServicesHttp&) = delete;
    ServicesHttp& operator=(const ServicesHttp&) = delete;

    // `token` goes in the Authorization header when not empty.
    HttpReply send(std::string_view method, std::string_view path, std::string_view body,
                   std::string_view token);

  private:
    std::string baseUrl_;
    void* curl_;
};

}  // namespace platform
