/*
 * Checks where saved pictures land and how their {0} is filled in, with HOME pointed at a
 * temporary folder for each test and put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Gallery.h"

namespace {

// A HOME of the test's own, without a configured pictures folder.
struct TestHome : ::testing::Test {
    std::filesystem::path home;
    std::string oldHome;

    void SetUp() override {
        // mkdtemp writes the unique suffix over the X's, so the name has to be a writable array
        // and not a string literal.
        char name[] = "/tmp/fs-gallery-XXXXXX";
        home = mkdtemp(name);
        if (const char* value = std::getenv("HOME")) oldHome = value;
        setenv("HOME", home.c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", oldHome.c_str(), 1);
        std::filesystem::remove_all(home);
    }
};

TEST_F(TestHome, WithoutAConfiguredFolderPicturesLandInHomePictures) {
    EXPECT_EQ(platform::picturesFolder(), home / "Pictures");
}

TEST_F(TestHome, TwoSavesInOneSecondGetDistinctNumbers) {
    // Both saves get the same name, so nothing but the number put in place of {0} can keep the
    // files apart.
    const std::string name = "Fashion Studio_Capture{0}_2024-05-07_09-05-03.png";
    auto first = platform::saveToGallery({1, 2, 3}, "Fashion Studio Captures", name);
    auto second = platform::saveToGallery({4, 5}, "Fashion Studio Captures", name);
    ASSERT_TRUE(first && second);
    auto album = home / "Pictures" / "Fashion Studio Captures";
    EXPECT_EQ(*first, album / "Fashion Studio_Capture1_2024-05-07_09-05-03.png");
    EXPECT_EQ(*second, album / "Fashion Studio_Capture2_2024-05-07_09-05-03.png");
    // The contents have different lengths, so these sizes show that the second save did not
    // overwrite the first.
    EXPECT_EQ(platform::readFile(*first)->size(), 3u);
    EXPECT_EQ(platform::readFile(*second)->size(), 2u);
}

} // namespace
