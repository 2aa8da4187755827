/*
 * Starts the server binary as a child process and learns its port from the first line it prints.
 * The constructor builds the arguments, forks through spawn() and blocks on a pipe until that line
 * arrives, so a constructed object has a listening server behind it. The pid is the shared state:
 * signals go to it, and a pid of -1 means there is nothing left to stop or reap.
 */
#include "server/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// The argv entries point into `arguments` and `program` without copying, so both must stay alive
// until the fork. A descriptor of -1 leaves that stream as the caller's. If execv fails, the child
// exits with 127 and never returns into the test's code.
pid_t spawn(const std::vector<std::string>& arguments, int stdoutFd, int stderrFd = -1) {
    std::vector<char*> argv;
    std::string program = CATBALL_SERVER_BINARY;
    argv.push_back(program.data());
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A test that dies takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
        if (stderrFd >= 0) dup2(stderrFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& databaseUrl, std::vector<std::string> extraArguments,
                             std::uint16_t port, const std::string& logFile) {
    std::vector<std::string> arguments{
        "--db", databaseUrl, "--listen", "127.0.0.1:" + std::to_string(port), "--log-level", "warn"};
    // The default of four threads is added only when the caller names no count, so "--threads" is
    // never passed twice on its account.
    if (std::find(extraArguments.begin(), extraArguments.end(), "--threads") == extraArguments.end())
        arguments.insert(arguments.end(), {"--threads", "4"});
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const int logFd = logFile.empty() ? -1 : open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!logFile.empty() && logFd < 0) throw std::runtime_error("cannot write " + logFile);
    pid_ = spawn(arguments, pipeFds[1], logFd);
    // The child must hold the only write end: if it dies before printing, fgets then sees end of
    // file instead of blocking.
    close(pipeFds[1]);
    if (logFd >= 0) close(logFd);
    FILE* output = fdopen(pipeFds[0], "r");
    char line[256] = {};
    const bool told = std::fgets(line, sizeof line, output) != nullptr;
    std::fclose(output);
    unsigned taken = 0;
    // Port 0 lets the kernel choose, so the real port is known only from this line;
    // "...127.0.0.1:40123" gives 40123.
    if (!told || std::sscanf(line, "catball-server listening on 127.0.0.1:%u", &taken) != 1 || taken == 0) {
        // The destructor does not run when a constructor throws, so the child is ended and reaped
        // here.
        kill();
        throw std::runtime_error("catball-server did not start");
    }
    port_ = static_cast<std::uint16_t>(taken);
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

// Clearing the pid makes a second kill() and the later destructor do nothing.
void ServerProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// SIGTERM stays pending in a stopped process, so resume() has to come before the destructor;
// kill() works on a stopped server too.
void ServerProcess::pause() { ::kill(pid_, SIGSTOP); }

void ServerProcess::resume() { ::kill(pid_, SIGCONT); }

int runServerProgram(const std::vector<std::string>& arguments) {
    const pid_t pid = spawn(arguments, -1);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
