#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Within one strip a player tells items apart by shape and colour: no two rows of a wardrobe
// picture table may draw the same silhouette in the same colours.
namespace {

const std::filesystem::path kArt = std::filesystem::path(FS_TEST_SCRIPTS) / ".." / ".." / "assets" / "art";

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) out.push_back(cell);
    return out;
}

struct Strip {
    const char* table;                // a folder under assets/art holding _variants.tsv
    std::vector<std::string> look;    // the columns that choose the item's colours and silhouette
};

const Strip kStrips[] = {
    {"LongDress", {"fabric", "pattern", "silhouette"}},
    {"ShortDress", {"top", "bottom", "pattern", "skirt", "shorts", "trousers"}},
    {"wardrobe/Shoes", {"colour", "heel", "strap", "boot", "sneaker"}},
    {"wardrobe/Bangle", {"metal", "gem"}},
    {"wardrobe/Necklace", {"metal", "gem", "pendant", "pearls", "choker"}},
    {"wardrobe/Earrings", {"metal", "gem", "drop", "hoop", "tassel"}},
    {"wardrobe/Mask", {"colour", "trim"}},
    {"wardrobe/Lips", {"colour"}},
};

class WardrobeVariants : public ::testing::TestWithParam<Strip> {};

TEST_P(WardrobeVariants, NoTwoItemsShareSilhouetteAndColour) {
    const Strip& strip = GetParam();
    std::ifstream file(kArt / strip.table / "_variants.tsv");
    ASSERT_TRUE(file) << strip.table;
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = cells(line);
    std::vector<std::size_t> columns;
    for (const std::string& name : strip.look) {
        auto at = std::find(header.begin(), header.end(), name);
        ASSERT_NE(at, header.end()) << strip.table << " has no column " << name;
        columns.push_back(static_cast<std::size_t>(at - header.begin()));
    }
    std::map<std::string, std::string> seen; // look -> the row that first drew it
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> row = cells(line);
        std::string look;
        for (std::size_t c : columns) look += (c < row.size() ? row[c] : "") + "|";
        auto [first, fresh] = seen.emplace(look, row[0]);
        EXPECT_TRUE(fresh) << strip.table << ": rows " << first->second << " and " << row[0] << " look alike (" << look << ")";
    }
    EXPECT_GE(seen.size(), 2u) << strip.table;
}

INSTANTIATE_TEST_SUITE_P(Strips, WardrobeVariants, ::testing::ValuesIn(kStrips), [](const auto& info) {
    std::string name = info.param.table;
    std::erase(name, '/');
    return name;
});

} // namespace
