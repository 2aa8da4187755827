/*
 * Tests what a web page on another origin gets from the server: the answers to preflights, the
 * headers on ordinary answers, and which origins may be listed at start. BrowserConnection speaks
 * HTTP over a single socket and returns whole responses, which the expect functions then compare
 * header by header. The CrossOrigin suite keeps one server that lists two pages beside the
 * ordinary one that lists none. Tests of limits and of an outage start servers of their own, since
 * those states would disturb the others.
 */
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "server/services_fixture.h"

namespace {

namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using Response = http::response<http::string_body>;

// The two listed origins differ in scheme, and the second carries a port, so the tests cover more
// than one shape of origin.
const std::string kPage = "https://play.example.org";
const std::string kLocalPage = "http://localhost:5173";

// A page's fetch as the browser sends it, on one kept-alive connection, with
// every header of each answer to look at (the tests' usual client hides them).
class BrowserConnection {
  public:
    // Connects at once and keeps the socket for the life of the object, so several calls on one
    // object share a connection.
    explicit BrowserConnection(const ServerProcess& server) : socket_(io_) {
        socket_.connect({boost::asio::ip::make_address("127.0.0.1"), server.port()});
    }

    // Asks for PUT and for the two headers that a request with a token and a JSON body needs. No
    // token is sent along, because browsers leave credentials out of preflights.
    Response preflight(const std::string& target, const std::string& origin) {
        auto request = requestTo(http::verb::options, target, origin);
        request.set(http::field::access_control_request_method, "PUT");
        request.set(http::field::access_control_request_headers, "authorization,content-type");
        return exchange(request);
    }

    // Empty strings mean absent: without an origin, token or body, the matching header is not sent
    // at all.
    Response send(http::verb method, const std::string& target, const std::string& origin,
                  const std::string& body = "", const std::string& token = "") {
        auto request = requestTo(method, target, origin);
        if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
        if (!body.empty()) request.set(http::field::content_type, "application/json");
        request.body() = body;
        return exchange(request);
    }

  private:
    static http::request<http::string_body> requestTo(http::verb method, const std::string& target,
                                                      const std::string& origin) {
        // The 11 is Beast's way of writing HTTP/1.1, in which a connection stays open unless one
        // side says otherwise.
        http::request<http::string_body> request(method, target, 11);
        request.set(http::field::host, "127.0.0.1");
        if (!origin.empty()) request.set(http::field::origin, origin);
        return request;
    }

    Response exchange(http::request<http::string_body>& request) {
        // Sets the length header from the body, so it has to come after the body is filled and
        // before the write.
        request.prepare_payload();
        http::write(socket_, request);
        Response response;
        // One read may bring in more bytes than this response needs. They stay in buffer_ for the
        // next read, which is why the buffer belongs to the connection and not to the call.
        http::read(socket_, buffer_, response);
        return response;
    }

    // Declared before the socket because the socket is built on it and must be destroyed first.
    boost::asio::io_context io_;
    tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
};

// A missing header gives an empty string, the same as an empty one. Checks that a header is absent
// therefore use count instead.
std::string headerOf(const Response& response, http::field field) {
    const auto value = response[field];
    return {value.data(), value.size()};
}

std::string errorCodeOf(const Response& response) {
    // If the body holds no error code, get throws and the test fails there, so an empty code is
    // never passed off as an answer.
    return nlohmann::json::parse(response.body(), nullptr, false)["error"]["code"].get<std::string>();
}

// Tokens travel in a header, so the page never needs the cookie mode.
void expectNoCredentialsMode(const Response& response, const std::string& what) {
    EXPECT_EQ(response.count(http::field::access_control_allow_credentials), 0u) << what;
}

// The origin has to come back exactly as sent, not as a wildcard. Vary tells caches that the
// answer depends on the origin, so that one page's copy is not handed to another.
void expectAllowedFor(const Response& response, const std::string& origin, const std::string& what) {
    EXPECT_EQ(headerOf(response, http::field::access_control_allow_origin), origin) << what;
    EXPECT_EQ(headerOf(response, http::field::vary), "Origin") << what;
    expectNoCredentialsMode(response, what);
}

// Vary must be missing too, so an answer that only drops the allowing header does not pass.
void expectNoCrossOriginHeaders(const Response& response, const std::string& what) {
    EXPECT_EQ(response.count(http::field::access_control_allow_origin), 0u) << what;
    EXPECT_EQ(response.count(http::field::access_control_allow_methods), 0u) << what;
    EXPECT_EQ(response.count(http::field::vary), 0u) << what;
    expectNoCredentialsMode(response, what);
}

// Checks the complete set of preflight headers. DELETE is not among the methods, and the page may
// keep the answer for 600 seconds, which is ten minutes.
void expectPreflightAnswered(const Response& response, const std::string& origin, const std::string& what) {
    EXPECT_EQ(response.result_int(), 204) << what;
    expectAllowedFor(response, origin, what);
    EXPECT_EQ(headerOf(response, http::field::access_control_allow_methods), "GET, POST, PUT") << what;
    EXPECT_EQ(headerOf(response, http::field::access_control_allow_headers), "Authorization, Content-Type")
        << what;
    EXPECT_EQ(headerOf(response, http::field::access_control_max_age), "600") << what;
    EXPECT_TRUE(response.body().empty()) << what;
}

// Puts the two origins behind whatever flags the caller gives, so a test can add a limit or a
// thread count to the same listing.
std::vector<std::string> allowingPages(std::vector<std::string> more = {}) {
    more.insert(more.end(), {"--allow-origin", kPage, "--allow-origin", kLocalPage});
    return more;
}

}  // namespace

class CrossOrigin : public ServicesTest {
  protected:
    // Hides the base function of the same name, so the base has to be called by hand, and first:
    // the new server needs the database address that the base provides.
    static void SetUpTestSuite() {
        ServicesTest::SetUpTestSuite();
        browserServer_ = std::make_unique<ServerProcess>(postgres().url(), allowingPages());
    }
    // The reverse order: the extra server goes before the things it was started on.
    static void TearDownTestSuite() {
        browserServer_.reset();
        ServicesTest::TearDownTestSuite();
    }
    static ServerProcess& browserServer() { return *browserServer_; }

  private:
    // Shared by the tests of the suite and empty outside it; browserServer() may only be called
    // between set-up and tear-down.
    static std::unique_ptr<ServerProcess> browserServer_;
};

std::unique_ptr<ServerProcess> CrossOrigin::browserServer_;

TEST_F(CrossOrigin, PreflightsAreAnsweredOnlyToListedOrigins) {
    struct Case {
        const char* what;
        // A reference, so that a row can name the suite's ordinary server and show what happens
        // when no origin is listed.
        ServerProcess& server;
        std::string origin, target;
        int status;
    };
    const std::vector<Case> cases{
        {"listed page, a slot", browserServer(), kPage, "/v1/saved-games/FileName", 204},
        {"second listed page, sign-up", browserServer(), kLocalPage, "/v1/accounts", 204},
        {"listed page, with a query", browserServer(), kPage, "/v1/leaderboards/b/top?x=1", 204},
        {"unlisted page", browserServer(), "https://other.example.org", "/v1/accounts", 403},
        {"listed name as a prefix", browserServer(), kPage + ".other.example", "/v1/accounts", 403},
        {"listed name with a slash", browserServer(), kPage + "/", "/v1/accounts", 403},
        {"listed name in capitals", browserServer(), "https://PLAY.example.org", "/v1/accounts", 403},
        {"a sandboxed page", browserServer(), "null", "/v1/accounts", 403},
        {"no origin", browserServer(), "", "/v1/accounts", 403},
        {"a server allowing none", server(), kPage, "/v1/accounts", 403},
    };
    for (const auto& c : cases) {
        BrowserConnection page(c.server);
        const auto answer = page.preflight(c.target, c.origin);
        if (c.status == 204) {
            expectPreflightAnswered(answer, c.origin, c.what);
            continue;
        }
        EXPECT_EQ(answer.result_int(), 403) << c.what;
        EXPECT_EQ(errorCodeOf(answer), "origin_not_allowed") << c.what;
        expectNoCrossOriginHeaders(answer, c.what);
    }
    // Outside the API a listed page is told, readably, that there is nothing there.
    BrowserConnection page(browserServer());
    // The origin is listed here, so the 404 must carry its headers; without them the browser would
    // hide the error from the page's script.
    const auto outside = page.preflight("/achievements", kPage);
    EXPECT_EQ(outside.result_int(), 404);
    EXPECT_EQ(errorCodeOf(outside), "no_such_route");
    expectAllowedFor(outside, kPage, "outside the API");
}

TEST_F(CrossOrigin, EveryAnswerToAListedOriginCarriesItsOriginAndNoOtherDoes) {
    // Signed up through the ordinary client, which sends no origin; the token is then used from
    // both pages.
    const auto token = ApiClient(browserServer().url()).signUp();
    const std::string big(9000, ' ');
    struct Case {
        const char* what;
        std::string origin;
        http::verb method;
        std::string target, body, token;
        int status;
        bool allowed;
    };
    // Errors need the headers as much as successes do, so rows cover refusals for body, token,
    // size and route. An unlisted page or a missing origin does not stop the request: the sign-up
    // still gives 201, and only the headers are left out.
    const std::vector<Case> cases{
        {"sign-up", kPage, http::verb::post, "/v1/accounts", "{}", "", 201, true},
        {"sign-up, second page", kLocalPage, http::verb::post, "/v1/accounts", "{}", "", 201, true},
        {"session", kLocalPage, http::verb::get, "/v1/session", "", token, 200, true},
        {"bad body", kPage, http::verb::post, "/v1/leaderboards/b/scores", "{score:1}", token, 400, true},
        {"missing token", kPage, http::verb::get, "/v1/session", "", "", 401, true},
        {"body too large", kPage, http::verb::post, "/v1/accounts", "{\"x\":\"" + big + "\"}", "", 413, true},
        {"no such route", kPage, http::verb::delete_, "/v1/achievements", "", token, 404, true},
        {"no origin", "", http::verb::post, "/v1/accounts", "{}", "", 201, false},
        {"unlisted page", "https://other.example.org", http::verb::post, "/v1/accounts", "{}", "", 201,
         false},
        {"unlisted page, missing token", "https://other.example.org", http::verb::get, "/v1/session", "", "",
         401, false},
    };
    for (const auto& c : cases) {
        BrowserConnection page(browserServer());
        const auto answer = page.send(c.method, c.target, c.origin, c.body, c.token);
        EXPECT_EQ(answer.result_int(), c.status) << c.what;
        if (c.allowed)
            expectAllowedFor(answer, c.origin, c.what);
        else
            expectNoCrossOriginHeaders(answer, c.what);
    }
}

// Preflights cost a page nothing from its limits, on the same connection as
// the requests they ask for; the refusal a limit gives shows the page when to retry.
TEST_F(CrossOrigin, PreflightsShareTheConnectionAndCountAgainstNoLimit) {
    // With a limit of one per address, the sign-up below uses the whole allowance. If the
    // preflight before it counted, that sign-up would already be refused.
    ServerProcess limited(postgres().url(), allowingPages({"--limit-per-address", "1"}));
    BrowserConnection page(limited);
    expectPreflightAnswered(page.preflight("/v1/accounts", kPage), kPage, "first preflight");
    EXPECT_EQ(page.send(http::verb::post, "/v1/accounts", kPage, "{}").result_int(), 201);
    // These come after the allowance is spent, on the same connection, and must still be answered
    // with 204.
    for (int i = 0; i < 3; ++i)
        expectPreflightAnswered(page.preflight("/v1/session", kPage), kPage, "later preflight");
    const auto refused = page.send(http::verb::post, "/v1/accounts", kPage, "{}");
    EXPECT_EQ(refused.result_int(), 429);
    expectAllowedFor(refused, kPage, "over the limit");
    EXPECT_FALSE(headerOf(refused, http::field::retry_after).empty());
    // A script can read only a few response headers unless the server exposes more, so Retry-After
    // has to be named here for the page to see it.
    EXPECT_EQ(headerOf(refused, http::field::access_control_expose_headers), "Retry-After");
    // The same request without an origin gets no such header, since no page is there to read it.
    EXPECT_EQ(page.send(http::verb::post, "/v1/accounts", "", "{}")
                  .count(http::field::access_control_expose_headers),
              0u);
}

TEST_F(CrossOrigin, AnAllowOriginNotAsBrowsersSendItIsRefusedAtStart) {
    struct Case {
        const char* origin;
        int exitCode;
    };
    // An origin must be written as a browser would send it, because it is matched as text: lower
    // case, no path, no default port. So 443 is refused with https and 80 with http, while 8080
    // passes. 99999 is beyond the highest port, 65535, and 08080 has a leading zero. A wildcard
    // and "null" are refused as well.
    const std::vector<Case> cases{
        {"https://play.example.org", 0},
        {"http://localhost:5173", 0},
        {"http://[::1]:8080", 0},
        {"https://xn--bcher-kva.example", 0},
        {"https://play.example.org/", 2},
        {"https://play.example.org/game", 2},
        {"https://play.example.org:443", 2},
        {"http://play.example.org:80", 2},
        {"https://play.example.org:99999", 2},
        {"https://play.example.org:08080", 2},
        {"https://Play.example.org", 2},
        {"HTTPS://play.example.org", 2},
        {"ftp://play.example.org", 2},
        {"play.example.org", 2},
        {"https://user@play.example.org", 2},
        {"https://play..example.org", 2},
        {"https://", 2},
        {"*", 2},
        {"null", 2},
        {"", 2},
    };
    // With --migrate-only a good origin lets the program finish with 0 instead of serving, so both
    // outcomes can be read from the exit code.
    for (const auto& c : cases)
        EXPECT_EQ(runServerProgram({"--db", postgres().url(), "--migrate-only", "--allow-origin", c.origin}),
                  c.exitCode)
            << '"' << c.origin << '"';
    // One bad value among good ones is enough to refuse.
    EXPECT_EQ(runServerProgram({"--db", postgres().url(), "--migrate-only", "--allow-origin", kPage,
                                "--allow-origin", "https://play.example.org/"}),
              2);
}

// Its own suite, so stopping the database leaves the other suites' servers alone.
class CrossOriginDuringAnOutage : public ServicesTest {};

TEST_F(CrossOriginDuringAnOutage, PreflightsAreAnsweredAndTheOutageIsReadable) {
    ServerProcess browserServer(postgres().url(), allowingPages({"--threads", "1"}));
    // The token has to be fetched while the database is still running, as a sign-up has to store
    // an account.
    const auto token = ApiClient(browserServer.url()).signUp();
    ASSERT_FALSE(token.empty());
    postgres().stopAbruptly();
    BrowserConnection page(browserServer);
    // A 204 at this point shows that preflights are answered without the database.
    expectPreflightAnswered(page.preflight("/v1/session", kPage), kPage, "preflight while down");
    const auto unavailable = page.send(http::verb::get, "/v1/session", kPage, "", token);
    // Started again before the answer is examined, so the database is back whatever the checks
    // below find.
    postgres().start();
    // The outage must reach the page as a readable 503 with Retry-After exposed, not as a failed
    // fetch without a reason.
    EXPECT_EQ(unavailable.result_int(), 503);
    expectAllowedFor(unavailable, kPage, "while down");
    EXPECT_EQ(headerOf(unavailable, http::field::access_control_expose_headers), "Retry-After");
}
