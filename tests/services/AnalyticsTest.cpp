/*
 * Checks what the game records about its use, from the JSON line each event becomes down to the
 * bytes in the file. The log tests collect lines in memory through a connected sink, while the
 * file tests work in a temporary folder and cover a killed process, rotation by size and paths
 * that must not be opened. The remaining tests cover the days counted since the first launch and
 * the nested shape of event payloads.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AppendOnlyFile.h"
#include "services/AdServices.h"
#include "services/AssignAdIds_CB.h"
#include "services/EventReporting.h"
#include "services/GameAppmatricadataTovel.h"
#include "services/RetentionReport.h"

namespace {

using nlohmann::json;

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Owns a fresh folder and deletes it with all its contents. Declare it before any file object in a
// test: locals are destroyed in reverse order, so the file closes before its folder goes.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/fs-analytics-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST(AnalyticsLog, EachChannelGoesOutAsOneJsonLineAfterTheOnesThatWaited) {
    engine::Engine engine;
    services::installAdServices(engine); // the facade's retention report waits for the sink
    auto& log = *AssignAdIds_CB::instance->analytics;
    std::vector<std::string> lines;
    log.connect([&](std::string_view line) { lines.emplace_back(line); });
    log.progression("Start", "MultiPlayer_Mode");
    log.design("Main_Selection:MultiPlayer_Mode:Level_Start");
    EventReporting::ReportAdEvent("Request", "Interstitial", "null", "null");
    AssignAdIds_CB::instance->SendAnalytics("Rewarded Video", "Coins", "DressUpTovel");

    // One waiting event and the four sent above make five. This is an ASSERT because the lines are
    // indexed next.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(json::parse(lines[0])["event"], "Self Retention");
    // Comparing parsed values keeps the test independent of the order in which the keys are
    // written.
    EXPECT_EQ(json::parse(lines[1]), (json{{"channel", "progression"}, {"status", "Start"}, {"level", "MultiPlayer_Mode"}}));
    EXPECT_EQ(json::parse(lines[2])["event"], "Main_Selection:MultiPlayer_Mode:Level_Start");
    EXPECT_EQ(json::parse(lines[3]),
              (json{{"channel", "ad"}, {"action", "Request"}, {"type", "Interstitial"}, {"network", "null"}, {"placement", "null"}}));
    EXPECT_EQ(json::parse(lines[4])["data"], (json{{"Coins", "DressUpTovel"}}));
    EXPECT_TRUE(log.contains("Rewarded Video Coins=DressUpTovel"));
    EXPECT_TRUE(engine::log().contains("Ads : null"));
}

TEST(AppendOnlyFile, LinesWrittenBeforeAKillAreAllThere) {
    TempFolder folder;
    auto path = folder.path / "analytics.jsonl";
    // The temporary closes its file before the fork, so the child has to append to an existing
    // line instead of starting the file anew.
    platform::AppendOnlyFile(path).appendLine("{\"n\":0}");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::AppendOnlyFile file(path);
        for (int i = 1; i <= 100; ++i) file.appendLine("{\"n\":" + std::to_string(i) + "}");
        // Dying here also keeps the child from running TempFolder's destructor, which would delete
        // the folder the parent is about to read.
        raise(SIGKILL); // no destructor, no flush: only what each write put in the file
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child was ended by a signal and did not exit normally.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(json::parse(lines[i])["n"], i);
}

// Past its size the file moves aside whole, once, between two lines: no line is split and at most
// one older file is kept.
TEST(AppendOnlyFile, RotatesAtItsSizeKeepingOneOlderFileAndWholeLines) {
    TempFolder folder;
    auto path = folder.path / "analytics.jsonl";
    const std::string line(99, 'x'); // 100 bytes with its newline
    {
        platform::AppendOnlyFile file(path, 1000);
        for (int i = 0; i < 25; ++i) ASSERT_TRUE(file.appendLine(line));
        EXPECT_EQ(file.rotatedPath(), folder.path / "analytics.1.jsonl");
    }
    EXPECT_EQ(std::filesystem::file_size(path), 500u);
    EXPECT_EQ(std::filesystem::file_size(folder.path / "analytics.1.jsonl"), 1000u);
    platform::AppendOnlyFile reopened(path, 1000); // the size carries over a restart
    // Five lines bring the 500 bytes up to 1000, and the sixth causes a rotation and is alone in
    // the new file. Had the size started again from 0 on reopening, no rotation would happen here.
    for (int i = 0; i < 6; ++i) reopened.appendLine(line);
    EXPECT_EQ(std::filesystem::file_size(path), 100u);
    EXPECT_EQ(readLines(folder.path / "analytics.1.jsonl").size(), 10u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) names.push_back(entry.path().filename());
    EXPECT_EQ(names.size(), 2u);
}

// Events never go through a link out of the folder, and a FIFO in the file's place does not hang.
TEST(AppendOnlyFile, ALinkOrAFifoInItsPlaceIsNotOpened) {
    TempFolder folder;
    auto path = folder.path / "analytics.jsonl";
    // The link's target does not exist, so opening for writing through the link would create it;
    // the second check shows that this did not happen.
    std::filesystem::create_symlink(folder.path / "outside.txt", path);
    EXPECT_FALSE(platform::AppendOnlyFile(path).isOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.path / "outside.txt"));
    // Removes the link itself, which frees the path for the FIFO.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(platform::AppendOnlyFile(path).isOpen());
}

TEST(RetentionReport, FirstLaunchIsASmallFractionAndLaterDaysCountFromIt) {
    engine::Engine engine;
    engine::ManualClock clock;
    // A clock set by hand makes the elapsed time exact, whatever the real time is.
    clock.set(638'000'000'000'000'000);
    auto& prefs = engine.prefs();

    // The first call finds no start date and stores one, from which later calls measure.
    EXPECT_LT(std::stod(services::daysSinceFirstLaunch(prefs, clock.localTicks())), 0.001);
    // Stored with the local-time mark in bit 63, hence negative as a signed number.
    EXPECT_LT(std::stoll(prefs.getString("StartDate")), 0);

    // A day and a half, so the result has to keep its fraction and not round to whole days.
    clock.advanceSeconds(1.5 * 86400);
    EXPECT_EQ(services::daysSinceFirstLaunch(prefs, clock.localTicks()), "1.5");
}

// The enumerators' own spellings become the keys and values, so renaming one changes what is
// reported. For the privacy event the inner key is supplied by the builder, whereas the game event
// takes it from the selection passed in.
TEST(GameAppmatricadataTovel, PayloadsNestTheirOneEntryUnderTheScene) {
    GameAppmatricadataTovel builder;
    using Payload = GameAppmatricadataTovel::Payload;
    EXPECT_EQ(builder.ReportPrivacyEvent(Scenes::SplashLoading, privacystate::vistWebsite),
              (Payload{{"SplashLoading", {{"PrivacyPolicyPanle", "vistWebsite"}}}}));
    EXPECT_EQ(builder.ReportGameEvent(Scenes::MainSelection, selection::MultiPlayermode, levelState::Levelleaved),
              (Payload{{"MainSelection", {{"MultiPlayermode", "Levelleaved"}}}}));
}

} // namespace
