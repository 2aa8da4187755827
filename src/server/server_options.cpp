/*
 * Turns the command line and two environment variables into a ServerOptions, or into an exit code
 * for the caller to stop with. CLI11 checks ranges and the log level while it parses; the database
 * URL, the listen address and the origins are checked afterwards, and the first failure prints its
 * reason and yields 2. Options bound to fields of `options` are written during the parse, the URLs
 * and the window only after the last check, so `options` may be partly filled when an exit code
 * comes back.
 */
#include "server/server_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "server/cross_origin.h"

namespace server {

namespace {

// "host:port"; the host may be an IPv6 address in brackets.
bool splitListen(const std::string& listen, HttpOptions& http) {
    // The last colon splits, since an IPv6 host has colons of its own: "[::1]:8080" gives "[::1]"
    // and "8080". A colon in first place means an empty host and is refused.
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    auto host = listen.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    try {
        const auto port = std::stoul(listen.substr(colon + 1));
        // Checked before the cast, which would wrap 65536 to port 0 and so quietly ask for a free
        // port.
        if (port > 65535) return false;
        http.host = host;
        http.port = static_cast<std::uint16_t>(port);
    } catch (const std::exception&) {
        // std::stoul throws when there are no digits or the number overflows; `http` is untouched
        // then, as it is written only after the port has passed.
        return false;
    }
    return true;
}

}  // namespace

std::optional<int> parseServerOptions(int argc, char** argv, ServerOptions& options) {
    CLI::App app{
        "catball-server: the game services (accounts, achievements, leaderboards, saved games) over HTTP, "
        "kept in PostgreSQL"};
    std::string listen = "127.0.0.1:8080";
    std::string database;
    // Read before the parse, so --db overrides the variable. An unset variable comes back as null,
    // which a std::string must not be built from.
    if (const char* url = std::getenv("CATBALL_DATABASE_URL")) database = url;
    std::string readDatabase;
    if (const char* url = std::getenv("CATBALL_READ_DATABASE_URL")) readDatabase = url;
    std::uint32_t windowSeconds = 60;
    app.add_option("--db", database,
                   "PostgreSQL connection URL, postgresql://... (or $CATBALL_DATABASE_URL)");
    app.add_option("--read-db", readDatabase,
                   "PostgreSQL serving reads only, e.g. a standby of --db, for the leaderboard and "
                   "achievement lists (or $CATBALL_READ_DATABASE_URL)");
    app.add_option("--listen", listen, "address and port to serve on, host:port (port 0 takes a free one)");
    app.add_option("--threads", options.http.threads,
                   "threads serving requests, each with its own connection")
        ->check(CLI::Range(1, 256));
    app.add_flag("--migrate-only", options.migrateOnly, "bring the schema up to date and exit");
    app.add_option("--limit-per-account", options.limits.perAccount,
                   "requests an account may make in a window")
        ->check(CLI::Range(1u, 1000000000u));
    app.add_option("--limit-per-address", options.limits.perAddress,
                   "requests an address may make in a window")
        ->check(CLI::Range(1u, 1000000000u));
    app.add_option("--limit-window", windowSeconds, "length of a rate-limit window in seconds")
        ->check(CLI::Range(1u, 86400u));
    app.add_flag(
        "--trust-forwarded-for", options.http.trustForwardedFor,
        "count the limits per address by X-Forwarded-For (only behind a load balancer that sets it)");
    app.add_option(
        "--allow-origin", options.http.allowedOrigins,
        "let pages on this origin, scheme://host[:port], call the API from a browser (repeatable)");
    app.add_option("--log-level", options.logLevel, "trace, debug, info, warn or error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help arrives here too, as a ParseError whose exit code is 0; exit() prints the help or
        // the reason.
        return app.exit(error);
    }
    // Tested by hand because the URL may come from either source, which a required option would
    // not accept.
    if (database.empty()) {
        std::fprintf(stderr, "catball-server: --db postgresql://... (or $CATBALL_DATABASE_URL) is needed\n");
        return 2;
    }
    if (!splitListen(listen, options.http)) {
        std::fprintf(stderr, "catball-server: --listen must be host:port, not \"%s\"\n", listen.c_str());
        return 2;
    }
    for (const auto& origin : options.http.allowedOrigins) {
        if (isBrowserOrigin(origin)) continue;
        std::fprintf(stderr,
                     "catball-server: --allow-origin must be scheme://host[:port] as a browser sends it "
                     "(http or https, lowercase, no path, no default port), not \"%s\"\n",
                     origin.c_str());
        return 2;
    }
    options.http.databaseUrl = database;
    options.http.readDatabaseUrl = readDatabase;
    options.limits.window = std::chrono::seconds(windowSeconds);
    return std::nullopt;
}

}  // namespace server
