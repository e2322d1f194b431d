/*
 * Starts programs with posix_spawnp and collects how they end. runAndRead gathers the child's
 * standard output through a pipe until end of file or the deadline, then has exitedCleanlyBy reap
 * or kill it. launch leaves the waiting to a detached thread.
 */
#include "platform/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The pointers borrow the strings of `command`, which must outlive the result. The closing null is
// how the spawned program finds the end of its arguments.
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

// Waits for the child until the deadline, then kills it: a child that hangs never holds us.
bool exitedCleanlyBy(pid_t child, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return false;
        // Looked at before the clock, so a child that has already ended still counts when the
        // deadline has passed.
        if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    // Reaps the killed child; its status no longer matters.
    exitedCleanly(child);
    return false;
}

} // namespace

std::optional<std::string> runAndRead(const std::vector<std::string>& command, std::chrono::milliseconds limit) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, which gets only the copy dup2 makes as
    // its standard output. The parent closes its own write end after the spawn, or the read below
    // would never see end of file.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string output;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{pipeEnds[0], POLLIN, 0};
        // A negative timeout would make poll wait without end, so a passed deadline becomes 0.
        int polled = ::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;  // out of time (or no way to wait): the child is not waited for
        char buffer[512];
        ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    // The deadline covers reading and exit together: with a limit of 1500 ms and output that ends
    // after 1400, the child has 100 ms left to exit.
    if (!exitedCleanlyBy(child, deadline)) return std::nullopt;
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
