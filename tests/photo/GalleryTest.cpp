#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>

#include "platform/DataFolder.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "platform/Gallery.h"
#include "platform/PngFiles.h"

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

// What the desktop's xdg-user-dir answers, played by a script of the test's own first on the PATH.
struct AskedFolder : TestHome {
    std::string oldPath;
    void SetUp() override {
        TestHome::SetUp();
        if (const char* value = std::getenv("PATH")) oldPath = value;
        std::filesystem::create_directories(home / "bin");
        setenv("PATH", (home / "bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        TestHome::TearDown();
    }
    void answers(const std::string& script) {
        const auto tool = home / "bin" / "xdg-user-dir";
        std::ofstream(tool) << "#!/bin/sh\n" << script << "\n";
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    }
};

// Only an absolute path of one line is a pictures folder; a tool that answers late or never is
// given up on, so a photo being saved never holds the game's exit.
TEST_F(AskedFolder, OnlyAnAbsoluteAnswerInTimeIsThePicturesFolder) {
    struct Case {
        const char* name;
        const char* script;
        std::filesystem::path folder; // empty: HOME's Pictures
    } cases[] = {
        {"an absolute path", "echo /srv/photos", "/srv/photos"},
        {"a relative path", "echo Pictures", ""},
        {"two lines", "printf '/srv/a\\n/srv/b\\n'", ""},
        {"nothing", "exit 0", ""},
        {"a failure", "echo /srv/photos; exit 1", ""},
        {"no answer", "exec /bin/sleep 600", ""},
    };
    for (const auto& c : cases) {
        answers(c.script);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::picturesFolder(), c.folder.empty() ? home / "Pictures" : c.folder) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10)) << c.name << ": waited on the tool";
    }
}

// With HOME unset, empty or relative and no tool to ask, there is no folder: the photo is not
// saved (and the log says why) rather than landing under the working directory.
TEST_F(AskedFolder, WithoutAnAbsoluteHomeNothingIsSaved) {
    const auto workingDirectory = std::filesystem::current_path();
    std::filesystem::current_path(home);
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        if (value) setenv("HOME", value, 1);
        else unsetenv("HOME");
        EXPECT_FALSE(platform::picturesFolder()) << (value ? value : "unset");
        EXPECT_FALSE(platform::saveToGallery({1, 2, 3}, "Fashion Studio Captures", "photo.png"));
    }
    std::filesystem::current_path(workingDirectory);
    EXPECT_TRUE(engine::log().contains("the photo is not saved"));
    EXPECT_FALSE(std::filesystem::exists(home / "Fashion Studio Captures"));
    EXPECT_FALSE(std::filesystem::exists(home / "relative"));
}

// A link in place of the photos' folder would put them wherever it points.
TEST_F(TestHome, APictureIsNotWrittenThroughALinkedFolder) {
    std::filesystem::create_directories(home / "elsewhere");
    std::filesystem::create_directories(home / "data");
    std::filesystem::create_directory_symlink(home / "elsewhere", home / "data" / "Quorbel");
    EXPECT_FALSE(platform::writePngAsync(engine::Texture(2, 2), home / "data" / "Quorbel" / "photo.png").get());
    EXPECT_TRUE(std::filesystem::is_empty(home / "elsewhere"));
}

} // namespace
