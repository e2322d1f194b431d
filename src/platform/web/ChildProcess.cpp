#include "platform/ChildProcess.h"

namespace platform {

// A page cannot run programs: every caller already has its answer for one that would not start.
std::optional<std::string> runAndRead(const std::vector<std::string>&, std::chrono::milliseconds) { return std::nullopt; }
bool launch(const std::vector<std::string>&) { return false; }

} // namespace platform
