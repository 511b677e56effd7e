/*
 * Runs a program with one end of a socket pair as its input and output, and talks to it through
 * the other. The parent reads through a buffered stream but writes straight to the descriptor.
 * Ending the input shuts down one direction only, so output can still be read. Once Wait has
 * stored a status no signal is sent, as the id may by then belong to another process.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int NotFoundStatus = 127;
constexpr int SignalledStatus = 128;

[[noreturn]] void Become(ChildProcess::Launch& launch, int channel) {
    // The kernel acts when the thread that forked ends, so that thread has to outlive the child.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);
    // The pair closes on exec, but copies made by dup2 do not, so only these reach the program.
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
    if (launch.readErrors) dup2(channel, STDERR_FILENO);
    for (std::string& variable : launch.environment) putenv(variable.data());

    std::vector<char*> arguments;
    for (std::string& word : launch.command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(NotFoundStatus);
}

}  // namespace

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(Launch launch) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), launch.command[0]);
    if (id == 0) Become(launch, ends[1]);

    // While the parent held this end too, reading would never come to an end.
    close(ends[1]);
    channel = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    // Comes last, because Wait still uses the channel.
    std::fclose(channel);
}

void ChildProcess::WriteLine(std::string_view line) {
    const std::string whole = std::string(line) + '\n';
    send(fileno(channel), whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int next = std::getc(channel); next != '\n'; next = std::getc(channel)) {
        if (next == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(next);
    }
    return line;
}

std::vector<std::string> ChildProcess::ReadToEnd() {
    shutdown(fileno(channel), SHUT_WR);
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = ReadLine()) lines.push_back(*line);
    return lines;
}

void ChildProcess::Signal(int signal) const {
    if (!status) kill(id, signal);
}

int ChildProcess::Wait() {
    if (status) return *status;

    shutdown(fileno(channel), SHUT_WR);
    int result = 0;
    TEMP_FAILURE_RETRY(waitpid(id, &result, 0));
    // A program ended by SIGKILL, which is 9, gives 137.
    status = WIFEXITED(result) ? WEXITSTATUS(result) : SignalledStatus + WTERMSIG(result);
    return *status;
}
