/*
 * Checks that readCrossPromoUrl returns the address from a well-formed settings.json and an empty
 * string in the other cases, each tried in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "app/CrossPromoSettingsFile.h"

namespace {

TEST(CrossPromoSettingsFile, GivesTheAddressOnlyFromAWellFormedSettingsFile) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        const char* url;
    };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Valid JSON with its address, padded past 65,536 bytes with blanks, so only the size can be
    // the reason to refuse it.
    const std::string large = R"({"crossPromoUrl":"https://cdn.example/promo.json"})" + std::string(70'000, ' ');
    const Case cases[] = {
        {"no file", nullptr, ""},
        {"not JSON", "{crossPromoUrl:", ""},
        {"not an object", R"(["https://x"])", ""},
        {"no key", R"({"other":"https://x"})", ""},
        {"not a text", R"({"crossPromoUrl":7})", ""},
        {"an address", R"({"crossPromoUrl":"https://cdn.example/promo.json"})", "https://cdn.example/promo.json"},
        {"nested 100,000 deep", deep.c_str(), ""},
        {"larger than 64 KiB", large.c_str(), ""},
    };
    // mkdtemp writes the folder's name over the X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/settings-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    for (const auto& c : cases) {
        // Clears the previous case's file, so a null text really means no file; removing a missing
        // file is no error.
        std::filesystem::remove(folder / "settings.json");
        if (c.text) std::ofstream(folder / "settings.json") << c.text;
        EXPECT_EQ(readCrossPromoUrl(folder), c.url) << c.name;
    }
    std::filesystem::remove_all(folder);
}

// A FIFO would hang the start-up and a link could point anywhere: neither is read.
TEST(CrossPromoSettingsFile, ALinkOrAFifoInItsPlaceIsNotRead) {
    char pattern[] = "/tmp/settings-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    // The target is well-formed, so an empty answer can only come from refusing the link.
    std::ofstream(folder / "elsewhere.json") << R"({"crossPromoUrl":"https://cdn.example/promo.json"})";
    std::filesystem::create_symlink(folder / "elsewhere.json", folder / "settings.json");
    EXPECT_EQ(readCrossPromoUrl(folder), "") << "a link";
    // mkfifo fails if the name is taken, even by a link.
    std::filesystem::remove(folder / "settings.json");
    ASSERT_EQ(::mkfifo((folder / "settings.json").c_str(), 0600), 0);
    EXPECT_EQ(readCrossPromoUrl(folder), "") << "a FIFO";
    std::filesystem::remove_all(folder);
}

} // namespace
