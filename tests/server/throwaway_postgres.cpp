/*
 * Builds a private PostgreSQL cluster by running its command-line tools through the shell, and
 * tears it down again. The constructor's order matters: the folder must exist and belong to the
 * right user before initdb fills it, and the server must be up before createdb can connect. The
 * commands go through run(), which picks the user and turns a failing exit status into an
 * exception.
 */
#include "server/throwaway_postgres.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Picks the highest version folder that holds initdb. `best` ends in "bin", so its parent is what
// compares with the next folder: with 15 found first, 16 replaces it. The parent of an empty path
// is empty, so the first match wins.
std::filesystem::path postgresBin() {
    std::filesystem::path best;
    const std::filesystem::path root = "/usr/lib/postgresql";
    if (std::filesystem::exists(root))
        for (const auto& version : std::filesystem::directory_iterator(root))
            if (std::filesystem::exists(version.path() / "bin" / "initdb") &&
                version.path() > best.parent_path())
                best = version.path() / "bin";
    if (best.empty())
        throw std::runtime_error("no PostgreSQL under /usr/lib/postgresql: run scripts/install-deps");
    return best;
}

}  // namespace

// The tools are looked up in the initializer, so a missing PostgreSQL throws before a folder is
// made.
ThrowawayPostgres::ThrowawayPostgres() : bin_(postgresBin()) {
    char pattern[] = "/tmp/catball-pg-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a folder for PostgreSQL");
    folder_ = pattern;
    // mkdtemp makes the folder for its owner alone, so under root it must change hands before the
    // postgres user can write there.
    if (geteuid() == 0 && std::system(("chown postgres: " + folder_.string()).c_str()) != 0)
        throw std::runtime_error("cannot hand " + folder_.string() + " to the postgres user");
    run(bin_.string() + "/initdb --no-sync -A trust -U catball -E UTF8 --locale=C -D " +
        (folder_ / "data").string() + " >" + (folder_ / "initdb.log").string() + " 2>&1");
    start();
    run(bin_.string() + "/createdb -h " + folder_.string() + " -U catball catball");
    // A host that is a folder path makes the client use the Unix socket in it.
    url_ = "postgresql:///catball?host=" + folder_.string() + "&user=catball";
}

ThrowawayPostgres::~ThrowawayPostgres() {
    try {
        // Through run(), as the postgres user when root: pg_ctl refuses root, and a
        // server left running would outlive its folder by a minute.
        run(bin_.string() + "/pg_ctl -w -D " + (folder_ / "data").string() +
            " -m immediate stop >/dev/null 2>&1");
    } catch (const std::exception&) {
        // Stopped already.
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// -w waits until the server accepts connections, so callers can connect on return. The socket goes
// into the folder, which is what keeps url() valid after a restart.
void ThrowawayPostgres::start() {
    run(bin_.string() + "/pg_ctl -w -D " + (folder_ / "data").string() + " -l " +
        (folder_ / "server.log").string() + " -o \"-F -k " + folder_.string() +
        " -c listen_addresses= -c max_connections=200\" start >/dev/null");
}

// Immediate mode skips the shutdown checkpoint, so the next start() recovers from the write-ahead
// log.
void ThrowawayPostgres::stopAbruptly() {
    run(bin_.string() + "/pg_ctl -w -D " + (folder_ / "data").string() + " -m immediate stop >/dev/null");
}

void ThrowawayPostgres::run(const std::string& command) const {
    // The folder is ours and its name has no shell characters (mkdtemp's own).
    const bool root = geteuid() == 0;
    // The inner sh makes redirections happen as postgres too. The command sits in single quotes,
    // so it must not contain one; the double quotes in start() pass through.
    const std::string line = root ? "runuser -u postgres -- sh -c '" + command + "'" : command;
    if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + command);
}
