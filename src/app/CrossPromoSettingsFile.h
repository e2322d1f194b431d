#pragma once
#include <filesystem>
#include <string>

// The catalogue's address from "<data>/settings.json" ("crossPromoUrl"); empty when the file,
// the key or a text value is missing.
std::string readCrossPromoUrl(const std::filesystem::path& dataDir);
