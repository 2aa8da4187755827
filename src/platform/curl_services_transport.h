#pragma once

#include <string>

#include "platform/services_transport.h"

namespace platform {

// Blocking HTTP/1.1 requests through libcurl, on one kept-alive connection.
// For the services' own thread only: a request may take seconds, which no
// frame of the game may wait for.
class CurlServicesTransport : public ServicesTransport {
  public:
    explicit CurlServicesTransport(std::string baseUrl);
    ~CurlServicesTransport() override;
    CurlServicesTransport(const CurlServicesTransport&) = delete;
    CurlServicesTransport& operator=(const CurlServicesTransport&) = delete;

    // Answers before it returns.
    void send(HttpRequest request, Answered answered) override;

  private:
    HttpReply perform(const HttpRequest& request);

    std::string baseUrl_;
    void* curl_;
};

}  // namespace platform
