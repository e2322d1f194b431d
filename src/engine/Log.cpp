/*
 * Passes each line to the attached sinks in the order they were added, then keeps it for later
 * searches.
 */
#include "engine/Log.h"

namespace engine {

void Log::write(std::string line) {
    for (auto& sink : sinks_) sink(line);
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view text) const {
    for (auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

Log& log() {
    static Log instance;
    return instance;
}

} // namespace engine
