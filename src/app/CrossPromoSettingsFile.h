#pragma once
#include <filesystem>
#include <string>

#include "services/SelfCrossPromoUtils.h"

// The catalogue's address from "<data>/settings.json" ("crossPromoUrl"); empty when the file,
// the key or a text value is missing.
std::string readCrossPromoUrl(const std::filesystem::path& dataDir);

// The catalogue cache's reads and writes: the data folder's own, which follow no link and wait on
// no FIFO.
services::SelfCrossPromoUtils::CacheFiles dataFolderCacheFiles();
