#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs a program found on the PATH with these arguments, never through a shell, so no argument is
// ever read as a command. runAndRead waits and returns what it printed (nullopt when it could not
// run or failed); launch leaves it running and returns whether it started.
std::optional<std::string> runAndRead(const std::vector<std::string>& command);
bool launch(const std::vector<std::string>& command);

} // namespace platform
