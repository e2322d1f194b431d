/*
 * Writes different settings.json files to a temporary folder and checks that readCrossPromoUrl
 * gives the address from a valid one and an empty text otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CrossPromoSettingsFile.h"

namespace {

TEST(CrossPromoSettingsFile, GivesTheAddressOnlyFromAWellFormedSettingsFile) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        const char* url;
    } cases[] = {
        {"no file", nullptr, ""},
        {"not JSON", "{crossPromoUrl:", ""},
        {"not an object", R"(["https://x"])", ""},
        {"no key", R"({"other":"https://x"})", ""},
        {"not a text", R"({"crossPromoUrl":7})", ""},
        {"an address", R"({"crossPromoUrl":"https://cdn.example/promo.json"})", "https://cdn.example/promo.json"},
    };
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/settings-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    for (const auto& c : cases) {
        // Clears the previous case's file; without this, a case with null text would read old
        // settings.
        std::filesystem::remove(folder / "settings.json");
        if (c.text) std::ofstream(folder / "settings.json") << c.text;
        EXPECT_EQ(readCrossPromoUrl(folder), c.url) << c.name;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
