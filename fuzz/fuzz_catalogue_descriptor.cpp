#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "services/CrossPromoDescriptor.h"

// Millions of refused inputs would fill the game's log, which keeps every line: here it keeps none.
void engine::Log::write(std::string) {}
engine::Log& engine::log() {
    static Log quiet;
    return quiet;
}

// Any downloaded text either parses into a catalogue whose every kept id is a package name,
// or is refused; nothing crashes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto descriptor = services::parseResponse(text, "com.pexwold.fashionstudio")) {
        for (const auto& item : descriptor->Items)
            if (!services::isPackageName(item.Id) || item.Id == "com.pexwold.fashionstudio") __builtin_trap();
        if (descriptor->Version < 0 || static_cast<std::size_t>(descriptor->AppsCount) < descriptor->Items.size()) __builtin_trap();
    }
    return 0;
}
