#include "engine/Published.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& clears() {
    // Built on first use: published classes register while statics are still being set up.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

bool detail::rememberToClear(std::function<void()> clear) {
    clears().push_back(std::move(clear));
    return true;
}

void clearPublished() {
    for (auto& clear : clears()) clear();
}

} // namespace engine
