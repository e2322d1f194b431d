#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs a program found on the PATH with these arguments, never through a shell, so no argument is
// ever read as a command. runAndRead waits at most `limit` and returns what it printed (nullopt
// when it could not run, failed or took longer: then it is killed, so nothing waits on it);
// launch leaves it running and returns whether it started.
std::optional<std::string> runAndRead(const std::vector<std::string>& command, std::chrono::milliseconds limit);
bool launch(const std::vector<std::string>& command);

} // namespace platform
