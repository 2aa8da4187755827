#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// catball-server run as its own process on a free loopback port.
class ServerProcess {
  public:
    // Starts the server and waits until it listens; throws when it does not.
    // Its log goes to `logFile` when one is named, else to the test's own.
    ServerProcess(const std::string& databaseUrl, std::vector<std::string> extraArguments = {},
                  std::uint16_t port = 0, const std::string& logFile = "");
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::uint16_t port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // SIGKILL, as a crash or a pulled plug would.
    void kill();
    // SIGSTOP and SIGCONT: a server that answers nothing until resumed, like a network that drops.
    void pause();
    void resume();

  private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

// Runs catball-server with `arguments` to its end; returns its exit status.
int runServerProgram(const std::vector<std::string>& arguments);
