// Any line splits without a crash, and the words it gives, written back with quotes, split into
// the same words again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos) return 0;  // the driver reads one line at a time
    auto words = splitScriptLine(line);
    if (!words) return 0;
    std::string rewritten;
    for (const auto& word : *words) {
        if (word.find('"') != std::string::npos) return 0;  // a quote inside a word cannot be written back
        rewritten += " \"" + word + "\"";
    }
    if (splitScriptLine(rewritten) != words) std::abort();
    return 0;
}
