#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services_transport.h"

struct emscripten_fetch_t;

namespace platform {

// Requests through the browser's fetch, answered in a later turn of the
// page's event loop; the page never waits for them. A request to another
// origin needs the server to allow the page's (catball-server --allow-origin).
class FetchServicesTransport : public ServicesTransport {
  public:
    // Throws StoreError where there is no browser to fetch with (the
    // headless program under node).
    explicit FetchServicesTransport(std::string baseUrl);
    // Requests in flight run on, their answers dropped.
    ~FetchServicesTransport() override;
    FetchServicesTransport(const FetchServicesTransport&) = delete;
    FetchServicesTransport& operator=(const FetchServicesTransport&) = delete;

    void send(HttpRequest request, Answered answered) override;

  private:
    struct InFlight;
    static void finished(emscripten_fetch_t* fetch);
    static void answer(std::unique_ptr<InFlight> flight, HttpReply reply);

    std::string baseUrl_;
    std::vector<InFlight*> inFlight_;
};

}  // namespace platform
