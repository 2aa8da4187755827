#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>
#include <pqxx/pqxx>

#include "server/access_token.h"
#include "server/http_server.h"
#include "server/migrations.h"
#include "server/server_options.h"

int main(int argc, char** argv) {
    server::ServerOptions options;
    if (const auto exit = server::parseServerOptions(argc, argv, options)) return *exit;
    // Standard output carries only the line that names the port.
    spdlog::set_default_logger(spdlog::stderr_color_mt("catball-server"));
    spdlog::set_level(spdlog::level::from_str(options.logLevel));
    std::signal(SIGPIPE, SIG_IGN);
    try {
        server::startSodium();
        pqxx::connection connection(options.http.databaseUrl);
        const int applied = server::runMigrations(connection);
        if (options.migrateOnly) {
            std::printf("catball-server: %d schema migration(s) applied\n", applied);
            return 0;
        }
        connection.disconnect();
        server::ServicesApi api(options.limits);
        server::serveHttp(options.http, api, [&](std::uint16_t port) {
            // The one line on standard output, so a script can read the port taken.
            std::printf("catball-server listening on %s:%u\n", options.http.host.c_str(), port);
            std::fflush(stdout);
        });
    } catch (const pqxx::broken_connection& error) {
        // The URL may hold a password: the error names the server, not the URL.
        std::fprintf(stderr, "catball-server: cannot reach the database: %s", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "catball-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
