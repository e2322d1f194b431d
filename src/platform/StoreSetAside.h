#pragma once
#include <filesystem>
#include <functional>

#include "platform/SqliteStoreFile.h"

namespace platform::store_file {

// Sets the damaged store at `path` aside, companions and all, under the free name `aside`, and
// puts a new store holding the `rows` salvaged from it in its place. The damaged set is linked
// under its new name before anything is removed, and the new store is complete before it
// replaces the old, so at every step one whole set holds the last commit: a kill midway loses
// nothing, and the next start finishes the job. `afterStep` lets tests stop at each step.
Outcome setAside(const std::filesystem::path& path, const std::filesystem::path& aside, const Rows& rows,
                 const std::function<void()>& afterStep = {});

// Finishes a setting-aside that a kill interrupted; run before the store is opened.
void finishSettingAside(const std::filesystem::path& path, const std::function<void()>& afterStep = {});

} // namespace platform::store_file
