#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/CrossPromoSettingsFile.h"
#include "engine/Log.h"

// Millions of refused inputs would fill the game's log, which keeps every line: here it keeps none.
void engine::Log::write(std::string) {}
engine::Log& engine::log() {
    static Log quiet;
    return quiet;
}

// Any bytes as settings.json: an address or none; nothing crashes, however deep or large it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string url = crossPromoUrlIn(text);
    if (url.size() > size) __builtin_trap();
    return 0;
}
