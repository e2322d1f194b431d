#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "services/RemoteSwitches.h"

// Millions of refused inputs would fill the game's log, which keeps every line: here it keeps none.
void engine::Log::write(std::string) {}
engine::Log& engine::log() {
    static Log quiet;
    return quiet;
}

// Any bytes as remote.json: the switches are read or the file is refused with a reason; nothing
// crashes, however deep or large it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    auto switches = services::parseRemoteSwitches(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!switches && problem.empty()) __builtin_trap();
    return 0;
}
