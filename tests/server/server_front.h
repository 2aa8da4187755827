#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Stands between a game and the server, as a load balancer would, on a free
// loopback port: it passes each request on and notes those the server
// answered. It can also play a server that is down (503 to everything, nothing
// passed on) or one from before report batches (404 to POST /v1/reports).
class ServerFront {
  public:
    struct Passed {
        std::string method;
        std::string path;
        std::string body;
        int status = 0;
        std::string answer;
    };

    explicit ServerFront(const std::string& serverUrl);
    ~ServerFront();
    ServerFront(const ServerFront&) = delete;
    ServerFront& operator=(const ServerFront&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void setDown(bool down);
    void setWithoutBatches(bool without);
    // What reached the server, oldest first.
    std::vector<Passed> passed();
    // Batches turned away as a server from before them would.
    int batchesTurnedAway();

  private:
    void answer(const httplib::Request& request, httplib::Response& response);

    std::string serverUrl_;
    httplib::Server front_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    bool down_ = false;
    bool withoutBatches_ = false;
    std::vector<Passed> passed_;
    int batchesTurnedAway_ = 0;
};
