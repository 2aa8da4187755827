#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/network_game_services.h"
#include "platform/report_outbox.h"
#include "platform/services_call.h"
#include "platform/services_transport.h"

namespace platform {

// What the networked services' steps work with, off the game's frame: the
// way to the server, the outbox, and the account's token.
struct NetworkGameServices::Worker {
    Worker(std::unique_ptr<ServicesTransport> way, const std::filesystem::path& folder, SecretKey key)
        : transport(std::move(way)), outbox(folder, std::move(key)), token(outbox.token()) {}

    std::unique_ptr<ServicesTransport> transport;
    ReportOutbox outbox;
    std::optional<std::string> token;

    // As the signed-in account, when there is one.
    ServicesCall send(std::string method, std::string path, std::string body = {}) {
        return {*transport, {std::move(method), std::move(path), std::move(body), token.value_or("")}};
    }
    ServicesCall sendWithoutAccount(std::string method, std::string path, std::string body) {
        return {*transport, {std::move(method), std::move(path), std::move(body), {}}};
    }
};

}  // namespace platform
