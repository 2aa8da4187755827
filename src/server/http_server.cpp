/*
 * Serves the JSON API over HTTP with a pool of threads that share one I/O context. `acceptNext`
 * turns each accepted socket into a `Session`, which reads a request, answers it and then reads
 * the next one or closes. Preflights and refusals of OPTIONS are answered here; other requests go
 * to the `ServicesApi` with the database of the thread that runs the handler. The thread-local
 * pointers must therefore be set before a thread enters `io.run()`.
 */
#include "server/http_server.h"

#include <spdlog/spdlog.h>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "server/cross_origin.h"

namespace server {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Response = http::response<http::string_body>;

// A connection left idle this long is closed, so silent phones do not pile up.
constexpr auto kIdleTimeout = std::chrono::seconds(30);

// Each thread that runs the I/O keeps its own connection; a handler runs on the
// thread that read its request, so it finds that thread's database here.
thread_local Database* threadDatabase = nullptr;
// Null without a read replica.
thread_local ReadReplica* threadReplica = nullptr;

std::string_view viewOf(beast::string_view text) { return {text.data(), text.size()}; }

// Drops the query and any empty pieces: "/v1//boards/?top=5" gives {"v1", "boards"}.
std::vector<std::string> pathPieces(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::vector<std::string> pieces;
    while (!target.empty()) {
        if (target.front() == '/') {
            target.remove_prefix(1);
            continue;
        }
        // For the last piece `find` returns `npos`, and the minimum turns that into the rest of
        // the text.
        const auto end = std::min(target.find('/'), target.size());
        pieces.emplace_back(target.substr(0, end));
        target.remove_prefix(end);
    }
    return pieces;
}

std::optional<std::string> bearerToken(const http::request<http::string_body>& request) {
    const auto header = viewOf(request[http::field::authorization]);
    constexpr std::string_view kPrefix = "Bearer ";
    // The prefix is matched with its exact case and one space, and a header with nothing after it
    // counts as no token.
    if (header.size() <= kPrefix.size() || header.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    return std::string(header.substr(kPrefix.size()));
}

// Proxies append to this header, so the last entry is the one the nearest proxy wrote: "a, b"
// gives "b".
std::string forwardedAddress(std::string_view header) {
    const auto comma = header.rfind(',');
    auto last = comma == std::string_view::npos ? header : header.substr(comma + 1);
    while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
    return std::string(last);
}

// Lives as long as a pending read or write holds its `shared_ptr`; when a handler finishes without
// starting another operation, the session and its socket are destroyed. It has one operation under
// way at a time, so its members need no lock.
class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, ServicesApi& api, const HttpOptions& options)
        : stream_(std::move(socket)), api_(api), options_(options) {}

    void start() { readRequest(); }

  private:
    void readRequest() {
        // A Beast parser reads a single message, so each request gets a fresh one.
        parser_.emplace();
        parser_->body_limit(kLargestBody);
        // The stream keeps this deadline until it is set again, so reading a request and writing
        // its answer share the same 30 seconds.
        stream_.expires_after(kIdleTimeout);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(beast::error_code error) {
        // The peer has gone or stayed silent, so there is nobody to answer; the errors after this
        // one still get a response.
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == net::error::eof || error == net::error::connection_reset)
            return close();
        if (error == http::error::body_limit) return refuse(413, "body_too_large", "the body is over 8 KiB");
        if (error) return refuse(400, "bad_http", "the request is not HTTP/1.1 this server reads");
        answer(parser_->release());
    }

    void answer(const http::request<http::string_body>& request) {
        const auto origin = allowedOriginOf(request);
        ApiRequest call{std::string(request.method_string()), pathPieces(viewOf(request.target())),
                        request.body(), bearerToken(request), peerAddress(request)};
        // Must come before the preflight branch, which dereferences `origin`.
        if (request.method() == http::verb::options && !origin) {
            log(call, request, 403);
            return send(errorResponse(403, "origin_not_allowed",
                                      "OPTIONS is answered only to the origins the server allows"),
                        request.version(), request.keep_alive(), origin);
        }
        if (request.method() == http::verb::options && !call.path.empty() && call.path[0] == "v1") {
            log(call, request, 204);
            return sendPreflightAnswer(request.version(), request.keep_alive(), *origin);
        }
        // The handler runs to its end on this I/O thread, so the number of threads bounds how many
        // requests are handled at once, and a slow query holds up the other work of its thread.
        const auto response = api_.handle(call, *threadDatabase, threadReplica);
        log(call, request, response.status);
        send(response, request.version(), request.keep_alive(), origin);
    }

    // The Origin of a request from a page the server allows; nothing for any other.
    std::optional<std::string> allowedOriginOf(const http::request_header<>& request) const {
        const auto origin = viewOf(request[http::field::origin]);
        // Beast returns an empty value for an absent header, which is the case for clients that
        // send no origin.
        if (origin.empty() || !isAllowedOrigin(options_.allowedOrigins, origin)) return std::nullopt;
        return std::string(origin);
    }

    static void log(const ApiRequest& call, const http::request<http::string_body>& request, int status) {
        spdlog::debug("{} {} {}", call.method, std::string(viewOf(request.target()).substr(0, 80)), status);
    }

    std::string peerAddress(const http::request<http::string_body>& request) const {
        const auto forwarded = viewOf(request["X-Forwarded-For"]);
        // A client can write this header itself, so it counts only when the options say so;
        // otherwise the socket's own peer is used.
        if (options_.trustForwardedFor && !forwarded.empty()) return forwardedAddress(forwarded);
        beast::error_code error;
        const auto peer = stream_.socket().remote_endpoint(error);
        // The peer may already have disconnected, and then its address can no longer be read.
        return error ? std::string("unknown") : peer.address().to_string();
    }

    // A refused request still lets its page read why. The parser keeps each
    // field it read even when it stops at an announced length over the limit,
    // before it calls the header done.
    void refuse(int status, const std::string& code, const std::string& message) {
        // 11 is Beast's number for HTTP/1.1. The connection is not kept, because unread bytes of
        // the refused request would be taken for the start of the next one.
        send(errorResponse(status, code, message), 11, false, allowedOriginOf(parser_->get()));
    }

    void send(const ApiResponse& answer, unsigned version, bool keepAlive,
              const std::optional<std::string>& origin) {
        auto response = std::make_shared<Response>(static_cast<http::status>(answer.status), version);
        response->set(http::field::content_type, "application/json");
        if (answer.retryAfterSeconds > 0)
            response->set(http::field::retry_after, std::to_string(answer.retryAfterSeconds));
        if (origin) allowOrigin(*response, *origin);
        response->body() = answer.body.dump();
        write(response, keepAlive);
    }

    // Needs neither the database nor a limit's count: a browser asks before
    // every request with a token or a JSON body, up to once per ten minutes per path.
    void sendPreflightAnswer(unsigned version, bool keepAlive, const std::string& origin) {
        auto response = std::make_shared<Response>(http::status::no_content, version);
        allowOrigin(*response, origin);
        allowPreflightedRequests(*response);
        write(response, keepAlive);
    }

    void write(const std::shared_ptr<Response>& response, bool keepAlive) {
        response->keep_alive(keepAlive);
        // Sets the content length from the body, so the body must be complete by now.
        response->prepare_payload();
        // The write refers to the response without copying it; the captured pointer keeps it alive
        // until the handler has run.
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                              if (error || !response->keep_alive()) return self->close();
                              self->readRequest();
                          });
    }

    void close() {
        beast::error_code ignored;
        // Ends only the sending side, so the peer sees the end of the stream after the answer. The
        // socket itself closes with the session.
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream stream_;
    // Kept across requests, as a read may already have taken in the first bytes of the next one.
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    ServicesApi& api_;
    const HttpOptions& options_;
};

// Keeps one accept pending by starting the next from the handler, also after a failed one. The
// references are held by that handler, so all three objects must outlive the I/O loop.
void acceptNext(tcp::acceptor& acceptor, ServicesApi& api, const HttpOptions& options) {
    acceptor.async_accept([&](beast::error_code error, tcp::socket socket) {
        if (!error) {
            // Sends small answers at once instead of waiting to fill a packet. Passing `error`
            // keeps a failure here from throwing.
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Session>(std::move(socket), api, options)->start();
        }
        if (acceptor.is_open()) acceptNext(acceptor, api, options);
    });
}

}  // namespace

void serveHttp(const HttpOptions& options, ServicesApi& api,
               const std::function<void(std::uint16_t)>& listening) {
    net::io_context io(options.threads);
    tcp::acceptor acceptor(io, {net::ip::make_address(options.host), options.port});
    net::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](beast::error_code, int) {
        spdlog::info("stopping");
        // Makes every `run()` return without waiting for pending operations, which lets the joins
        // at the end finish.
        io.stop();
    });
    // Queued before the threads start, because `run()` returns at once when it has no work.
    acceptNext(acceptor, api, options);
    // Asks the socket for its port, so a configured port of 0 reports the one the system chose.
    listening(acceptor.local_endpoint().port());

    std::vector<std::thread> threads;
    for (int i = 0; i < options.threads; ++i)
        threads.emplace_back([&] {
            // Both live on the thread's stack around `io.run()`, so the pointers stay valid for
            // every handler this thread runs.
            Database database(options.databaseUrl);
            std::optional<ReadReplica> replica;
            if (!options.readDatabaseUrl.empty()) replica.emplace(options.readDatabaseUrl);
            threadDatabase = &database;
            threadReplica = replica ? &*replica : nullptr;
            io.run();
            threadDatabase = nullptr;
            threadReplica = nullptr;
        });
    for (auto& thread : threads) thread.join();
}

}  // namespace server
