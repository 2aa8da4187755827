/*
 * Wraps an HTTP client so that tests can send a request in one call and get back a status with
 * parsed JSON. Both forms of send end in the one taking text, which adds the token as a bearer
 * header, picks the verb and parses the reply. Failures to connect or parse come back as values,
 * not exceptions.
 */
#pragma once

#include <httplib.h>

#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

// A device talking to the server in the tests: JSON in, status and JSON out.
struct Answer {
    // Stays 0 when no reply came, which no real HTTP status equals.
    int status = 0;
    nlohmann::json body;
};

class ApiClient {
  public:
    explicit ApiClient(const std::string& url) : client_(url) {
        client_.set_connection_timeout(5);
        client_.set_read_timeout(10);
    }

    Answer send(const std::string& method, const std::string& path, const std::string& body = "",
                const std::string& token = "") {
        httplib::Headers headers;
        // An empty token leaves the header out altogether, which is how a request without
        // credentials is made.
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        // Names other than GET, PUT and POST are sent as DELETE, and a body given with GET is
        // dropped.
        httplib::Result result = method == "GET"    ? client_.Get(path, headers)
                                 : method == "PUT"  ? client_.Put(path, headers, body, "application/json")
                                 : method == "POST" ? client_.Post(path, headers, body, "application/json")
                                                    : client_.Delete(path, headers, body, "application/json");
        if (!result) return {0, {}};
        // With exceptions turned off, a reply that is not JSON yields a discarded value, so the
        // status can still be checked.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
    // Only a real json object matches here; string literals keep going to the text form above.
    template <class Json>
    requires std::same_as<std::remove_cvref_t<Json>, nlohmann::json> Answer send(const std::string& method,
                                                                                 const std::string& path,
                                                                                 Json&& body,
                                                                                 const std::string& token) {
        return send(method, path, body.dump(), token);
    }

    // A new anonymous account: its token.
    std::string signUp() { return send("POST", "/v1/accounts", "{}").body.value("token", ""); }

  private:
    httplib::Client client_;
};
