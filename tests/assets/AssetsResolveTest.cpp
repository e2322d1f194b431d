#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "platform/headless/HeadlessAudio.h"
#include "support/TestScene.h"

// Every picture and sound the game asks for is a file the asset build made: a miss shows as an
// empty image or silence on the phone, so it fails here with its path.
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpriteMiss = "Resources: no sprite at ";

bool soundFileExists(const fs::path& folder, std::string_view clip) {
    for (const char* extension : {".wav", ".ogg"})
        if (fs::exists(folder / (std::string(clip) + extension))) return true;
    return false;
}

// Headless sound that also notes every clip without a file, as the phone's sound layer would.
class CheckedAudio final : public engine::AudioOut {
public:
    CheckedAudio(fs::path folder, std::function<double()> now, std::set<std::string>& missing)
        : folder_(std::move(folder)), played_(std::move(now)), missing_(missing) {}

    Voice play(std::string_view clip, float volume, bool loop) override {
        if (!soundFileExists(folder_, clip)) missing_.emplace(clip);
        return played_.play(clip, volume, loop);
    }
    void stop(Voice voice) override { played_.stop(voice); }
    bool playing(Voice voice) const override { return played_.playing(voice); }
    void setMasterVolume(float volume) override { played_.setMasterVolume(volume); }
    float masterVolume() const override { return played_.masterVolume(); }

private:
    fs::path folder_;
    platform::HeadlessAudio played_;
    std::set<std::string>& missing_;
};

// A game in a data folder of its own that remembers the pictures and sounds it could not find.
class CheckedGame {
public:
    CheckedGame() : dir_(fs::temp_directory_path() / ("fs-assets-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        GameOptions options;
        options.dataDir = dir_;
        options.seed = 1;
        options.makeAudio = [this](const fs::path& folder) {
            assetFolder_ = folder;
            return std::make_unique<CheckedAudio>(
                folder, [this] { return game_ ? game_->engine().time().unscaledTime : 0.0; }, missingSounds_);
        };
        firstLogLine_ = engine::log().lines().size();
        game_ = std::make_unique<Game>(std::move(options));
    }
    ~CheckedGame() {
        game_.reset();
        fs::remove_all(dir_);
    }

    Game& game() { return *game_; }

    // Sources that have not played yet still name clips the scene will play.
    void noteSceneSounds() {
        auto* scene = game_->engine().activeScene();
        if (!scene) return;
        for (auto& root : scene->roots())
            engine::forEachInTree(*root, [this](engine::GameObject& object) {
                for (auto& component : object.components())
                    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get());
                        source && !source->clip.empty() && !soundFileExists(assetFolder_, source->clip))
                        missingSounds_.insert(source->clip);
            });
    }

    std::set<std::string> missingPictures() const {
        std::set<std::string> missing;
        auto& lines = engine::log().lines();
        for (auto i = firstLogLine_; i < lines.size(); ++i)
            if (lines[i].starts_with(kSpriteMiss)) missing.insert(lines[i].substr(kSpriteMiss.size()));
        return missing;
    }
    const std::set<std::string>& missingSounds() const { return missingSounds_; }

private:
    fs::path dir_;
    fs::path assetFolder_;
    std::set<std::string> missingSounds_;
    std::size_t firstLogLine_ = 0;
    std::unique_ptr<Game> game_;
};

std::string listed(const std::set<std::string>& paths) {
    std::string out;
    for (auto& path : paths) out += "\n  " + path;
    return out;
}

TEST(Assets, EveryScenesPicturesAndSoundsAreBuilt) {
    int scenes = CheckedGame().game().engine().scenes().count();
    for (int index = 0; index < scenes; ++index) {
        CheckedGame checked;
        auto& engine = checked.game().engine();
        SCOPED_TRACE(engine.scenes().nameOf(index));
        engine.scenes().activateNow(index);
        testing_support::runSeconds(engine, 6);
        checked.noteSceneSounds();
        EXPECT_EQ(listed(checked.missingPictures()), "") << "pictures without a file";
        EXPECT_EQ(listed(checked.missingSounds()), "") << "sounds without a file";
    }
}

// Whole rounds reach the pictures and sounds that only show once items are worn and judged.
class RoundAssets : public testing::TestWithParam<const char*> {};

TEST_P(RoundAssets, PlaysWithEveryPictureAndSoundBuilt) {
    CheckedGame checked;
    std::ifstream script(fs::path(FS_TEST_SCRIPTS) / GetParam());
    ASSERT_TRUE(script) << GetParam();
    std::ostringstream out;
    ScriptDriver(checked.game()).run(script, out);
    EXPECT_TRUE(out.str().ends_with("OK\n")) << "the round did not play through:\n" << out.str();
    checked.noteSceneSounds();
    EXPECT_EQ(listed(checked.missingPictures()), "") << "pictures without a file";
    EXPECT_EQ(listed(checked.missingSounds()), "") << "sounds without a file";
}

INSTANTIATE_TEST_SUITE_P(DriverScripts, RoundAssets, testing::Values("competition_round.fss", "rating.fss"));

} // namespace
