#pragma once
#include <filesystem>
#include <string_view>

#include "engine/Resources.h"
#include "platform/DataFolder.h"

namespace testing_support {

// Gives a test's engine the pictures the asset build made, read by path as the game reads them.
inline void useBuiltAssets(engine::Resources& resources) {
    resources.setLoader([](std::string_view path) { return platform::readFile(std::filesystem::path(FS_ASSET_DIR) / path); });
}

} // namespace testing_support
