/*
 * Starts programs through posix_spawnp with the parent's environment. runAndRead connects the
 * child's standard output to a pipe, reads it to the end and only then waits for the child, while
 * launch leaves the waiting to a detached thread. Both build their arguments with argv and collect
 * the child through exitedCleanly.
 */
#include "platform/ChildProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The pointers lead into command's own strings, so command must outlive the result; the closing
// null marks the end of the list.
std::vector<char*> argv(const std::vector<std::string>& command) {
    std::vector<char*> args;
    for (auto& word : command) args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);
    return args;
}

bool exitedCleanly(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<std::string> runAndRead(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // the pipe's original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t child;
    auto args = argv(command);
    int failed = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed) {
        ::close(pipeEnds[0]);
        return std::nullopt;
    }
    // Reading comes before waiting, as a child that fills the pipe would block and never exit. The
    // end is seen only because the parent has closed its own write end.
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    if (!exitedCleanly(child)) return std::nullopt;
    return output;
}

bool launch(const std::vector<std::string>& command) {
    pid_t child;
    auto args = argv(command);
    if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reaped when it ends, so it leaves no zombie behind.
    std::thread([child] { exitedCleanly(child); }).detach();
    return true;
}

} // namespace platform
