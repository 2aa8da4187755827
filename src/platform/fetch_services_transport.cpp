#include "platform/fetch_services_transport.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/store_error.h"

namespace platform {

namespace {

// A phone on a bad network: give up soon, the outbox tries again later.
constexpr unsigned long kRequestTimeoutMs = 10000;

}  // namespace

// What a request needs until its answer comes: it owns itself from the send
// to its callback, since the fetch cannot be taken back once started.
struct FetchServicesTransport::InFlight {
    FetchServicesTransport* transport = nullptr;
    Answered answered;
    std::string body;
    bool ended = false;
};

std::unique_ptr<ServicesTransport> openServicesTransport(std::string baseUrl) {
    return std::make_unique<FetchServicesTransport>(std::move(baseUrl));
}

FetchServicesTransport::FetchServicesTransport(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    if (EM_ASM_INT({ return typeof XMLHttpRequest == 'undefined'; }))
        throw StoreError("this build reaches a game-services server from its web page only");
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

FetchServicesTransport::~FetchServicesTransport() {
    for (InFlight* request : inFlight_) request->transport = nullptr;
}

void FetchServicesTransport::send(HttpRequest request, Answered answered) {
    auto* flight = new InFlight{this, std::move(answered), std::move(request.body)};
    inFlight_.push_back(flight);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, request.method.c_str(), sizeof(attributes.requestMethod) - 1);
    // REPLACE: straight to the network, never a copy the browser's storage kept for the address.
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attributes.timeoutMSecs = kRequestTimeoutMs;
    const std::string authorization = "Bearer " + request.token;
    const char* headers[] = {"Content-Type", "application/json", "Authorization", authorization.c_str(),
                             nullptr};
    if (request.token.empty()) headers[2] = nullptr;
    attributes.requestHeaders = headers;
    if (request.method != "GET") {
        attributes.requestData = flight->body.data();
        attributes.requestDataSize = flight->body.size();
    }
    attributes.userData = flight;
    attributes.onsuccess = &FetchServicesTransport::finished;
    attributes.onerror = &FetchServicesTransport::finished;
    const std::string url = baseUrl_ + request.path;
    if (emscripten_fetch(&attributes, url.c_str()) == nullptr) {
        // Not started, so no callback comes: answer as an unreachable server, from the event loop.
        flight->ended = true;
        emscripten_async_call(
            [](void* started) { answer(std::unique_ptr<InFlight>(static_cast<InFlight*>(started)), {}); },
            flight, 0);
    }
}

void FetchServicesTransport::finished(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<InFlight*>(fetch->userData);
    // Closing a fetch that timed out calls this once more.
    if (flight->ended) return;
    flight->ended = true;
    HttpReply reply;
    // 0 when nothing answered: refused, unreachable, timed out, or an answer the page may not read.
    reply.status = fetch->status;
    if (fetch->data != nullptr) reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    emscripten_fetch_close(fetch);
    answer(std::unique_ptr<InFlight>(flight), std::move(reply));
}

// Unless its transport has gone meanwhile.
void FetchServicesTransport::answer(std::unique_ptr<InFlight> flight, HttpReply reply) {
    if (flight->transport == nullptr) return;
    auto& waiting = flight->transport->inFlight_;
    waiting.erase(std::find(waiting.begin(), waiting.end(), flight.get()));
    flight->answered(std::move(reply));
}

}  // namespace platform
