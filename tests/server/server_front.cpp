/*
 * Forwards each request to the real server and records the exchange, unless one of two switches
 * makes it answer by itself. The HTTP library runs the handler on its own threads while a test
 * flips the switches and reads the records, so mutex_ guards both switches, the list and the
 * counter. The listening thread starts last in the constructor and is joined in the destructor,
 * before the members it uses are gone.
 */
#include "server/server_front.h"

#include <chrono>
#include <stdexcept>

ServerFront::ServerFront(const std::string& serverUrl) : serverUrl_(serverUrl) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    };
    // Without it each answer waits out the game's delayed acknowledgement.
    front_.set_tcp_nodelay(true);
    // One handler serves every path of these three methods.
    front_.Get(".*", handler);
    front_.Post(".*", handler);
    front_.Put(".*", handler);
    port_ = front_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the server's front cannot listen");
    // Bound is listening: a game may connect at once, and is served once the loop runs.
    thread_ = std::thread([this] { front_.listen_after_bind(); });
}

ServerFront::~ServerFront() {
    // A stop before the loop runs would be missed, and the loop then never ends.
    while (!front_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    front_.stop();
    thread_.join();
}

void ServerFront::setDown(bool down) {
    std::lock_guard lock(mutex_);
    down_ = down;
}

void ServerFront::setWithoutBatches(bool without) {
    std::lock_guard lock(mutex_);
    withoutBatches_ = without;
}

std::vector<ServerFront::Passed> ServerFront::passed() {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while more requests arrive.
    return passed_;
}

int ServerFront::batchesTurnedAway() {
    std::lock_guard lock(mutex_);
    return batchesTurnedAway_;
}

void ServerFront::answer(const httplib::Request& request, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        if (down_) {
            response.status = 503;
            response.set_content(R"({"error":{"code":"unavailable","message":"down"}})", "application/json");
            return;
        }
        if (withoutBatches_ && request.method == "POST" && request.path == "/v1/reports") {
            ++batchesTurnedAway_;
            response.status = 404;
            response.set_content(R"({"error":{"code":"no_such_route","message":"no such request"}})",
                                 "application/json");
            return;
        }
    }
    // The lock is released by now, so a slow server blocks neither other requests nor the
    // switches. A request already past the checks is still forwarded if setDown comes in
    // meanwhile.
    httplib::Client server(serverUrl_);
    server.set_tcp_nodelay(true);
    httplib::Headers headers;
    // Of the game's headers only this one is passed on.
    if (request.has_header("Authorization"))
        headers.emplace("Authorization", request.get_header_value("Authorization"));
    const auto result = request.method == "GET" ? server.Get(request.path.c_str(), headers)
                        : request.method == "PUT"
                            ? server.Put(request.path.c_str(), headers, request.body, "application/json")
                            : server.Post(request.path.c_str(), headers, request.body, "application/json");
    // No answer at all from the server becomes a 502 and is not recorded.
    if (!result) {
        response.status = 502;
        return;
    }
    response.status = result->status;
    response.set_content(result->body, "application/json");
    std::lock_guard lock(mutex_);
    passed_.push_back({request.method, request.path, request.body, result->status, result->body});
}
