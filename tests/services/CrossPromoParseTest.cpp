/*
 * Checks how a catalogue reply becomes a descriptor, without server or engine. One test ties the
 * default settings of the ads and of the catalogue together, so that the app left out is the one
 * whose store page is opened for rating. The other runs a table of replies through parseResponse
 * and compares either the parsed counts or the logged error.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "services/AdSettings.h"
#include "services/CrossPromoDescriptor.h"
#include "services/CrossPromoLink.h"

namespace {

// "Rate us" opens the page of the very app the catalogue leaves out as the running one.
TEST(CrossPromoParse, TheRunningAppIsTheOneRateUsOpens) {
    const services::CrossPromoSettings catalogue;
    EXPECT_EQ(services::AdSettings{}.ratesusAndroid, catalogue.storePagePrefix + catalogue.ownAppId);
    auto parsed = services::parseResponse(R"({"Version":1,"AppsList-Android":[{"AppTitle":"Me","IconUrl":"","Id":")" +
                                              catalogue.ownAppId + R"("}]})",
                                          catalogue.ownAppId);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->Items.empty());
}

TEST(CrossPromoParse, ReadsWhatItCanAndRefusesTheRestWithTheParseError) {
    struct Case {
        const char* name;
        const char* json;
        std::optional<int> version; // none: refused
        // Counts the listed entries, while kept counts those that remain. An entry without an id
        // is listed but dropped, giving 1 and 0, and does not make the whole reply refused.
        int appsCount = 0;
        std::size_t kept = 0;
    } cases[] = {
        {"not JSON", "{\"Version\":", std::nullopt},
        {"not an object", "[1,2]", std::nullopt},
        {"empty object", "{}", 0},
        {"a version alone", R"({"Version":5})", 5},
        {"a version in words", R"({"Version":"5"})", std::nullopt},
        {"a version with a fraction", R"({"Version":1.5})", std::nullopt},
        {"a version past any int", R"({"Version":99999999999})", std::nullopt},
        {"a list that is no list", R"({"Version":1,"AppsList-Android":{}})", std::nullopt},
        {"an entry that is no object", R"({"Version":1,"AppsList-Android":[3]})", std::nullopt},
        {"an entry without an id", R"({"Version":1,"AppsList-Android":[{"AppTitle":"A"}]})", 1, 1, 0},
        {"the own app and another", R"({"Version":2,"AppsList-Android":[{"Id":"com.pexwold.fashionstudio"},{"Id":"com.x.y"}]})", 2, 2, 1},
    };
    for (const auto& c : cases) {
        // Taken before the call, so that the last log line read below is known to be new and not
        // one left by an earlier case.
        const auto before = engine::log().lines().size();
        auto parsed = services::parseResponse(c.json, "com.pexwold.fashionstudio");
        // Stops the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(parsed.has_value(), c.version.has_value()) << c.name;
        if (!parsed) {
            ASSERT_GT(engine::log().lines().size(), before) << c.name;
            // Searching backwards from position 0 can match only at the start, so 0 means the line
            // begins with this text.
            EXPECT_EQ(engine::log().lines().back().rfind("SelfCrossPromo: Json parse error", 0), 0u) << c.name;
            continue;
        }
        EXPECT_EQ(parsed->Version, *c.version) << c.name;
        EXPECT_EQ(parsed->AppsCount, c.appsCount) << c.name;
        EXPECT_EQ(parsed->Items.size(), c.kept) << c.name;
    }
}

} // namespace
