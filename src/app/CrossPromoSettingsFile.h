#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "services/SelfCrossPromoUtils.h"

// The catalogue's address from "<data>/settings.json" ("crossPromoUrl"); empty when the file,
// the key or a text value is missing.
std::string readCrossPromoUrl(const std::filesystem::path& dataDir);
// The same from the file's text; a text that is no JSON or beyond the limits of outside JSON is
// logged and gives none.
std::string crossPromoUrlIn(std::string_view settingsText);

// The catalogue cache's reads and writes: the data folder's own, which follow no link and wait on
// no FIFO.
services::SelfCrossPromoUtils::CacheFiles dataFolderCacheFiles();
