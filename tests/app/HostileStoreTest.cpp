#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/headless/HeadlessAudio.h"
#include "scenes/Scenes.h"
#include "services/AdServices.h"
#include "support/TestScene.h"

namespace {

// Every stored key a scene reads, as the game writes it.
const std::vector<std::string> kIntKeys{
    "TotalCoins", "XplevelNo", "XpAmount", "TotalWins", "LevelPlayed", "MultiLevelPlayed", "EarnedCoins",
    "EarnedCoinsMulti", "TotalFreeModeRatings", "RazoVavizoDressLevelPlayed", "RazoVavizoDressScore",
    "Multi-RazoVavizoPlayed", "Multi-Zevevurirorar ErodidozaScore", "Multi-Zevevurirorar Erodidoza", "PopUpTrue",
    "profileNo", "PicNo", "PicTrue", "LevelPofilePlayerd", "GameLaunch", "MedelFashion", "check",
    "isFirstTimeInGame", "AppRate", "ratePopupCount", "PermissionPopUpTrue", "PermissionAccepted",
    "dailyRewardFirstDaySave", "TotalScoring", "Score"};
const std::vector<std::string> kStringKeys{"Tagname", "MyId", "dailyRewardSAveMilliSecondPref"};

// What a hand-edited or damaged store may hold instead.
const std::vector<int> kHostileInts{0, -1, 1, 2, 16, 17, 99999, -100000, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1};
const std::vector<std::string> kHostileStrings{"", " ", "Master", "-1", "99999999999999999999", "\xff\xfe",
                                                std::string(5000, 'x'), std::string("a\0b", 3)};

// One stored key and the values it is tried with.
struct Hostile {
    std::string key;
    bool isInt;
};

std::vector<Hostile> hostileCases() {
    std::vector<Hostile> cases;
    for (const auto& key : kIntKeys) cases.push_back({key, true});
    for (const auto& key : kStringKeys) cases.push_back({key, false});
    return cases;
}

// The game at launch over a store holding one hostile value; the keys that decide whether
// another is read ("PicTrue" 1 reads "PicNo") are held open unless they are the one under test.
class Launch {
public:
    explicit Launch(const std::function<void(engine::PrefStore&)>& store) {
        registerScenes(engine.scenes());
        services::installAdServices(engine);
        engine.prefs().setInt("PicTrue", 1);
        engine.prefs().setInt("PicNo", 2);
        store(engine.prefs());
    }

    // Each scene opens and plays a little; a studio also opens its reward chest, which reads the
    // level, the avatars and the balance.
    void playEveryScene() {
        for (int index = 0; index < engine.scenes().count(); ++index) {
            SCOPED_TRACE("scene " + std::to_string(index));
            GameManager::instance().FreeMode = index % 2 == 0;
            engine.scenes().load(index);
            seconds(1.5);
            if (auto* chest = engine.find("ChestPanle")) {
                chest->setActive(true);
                seconds(8);
            }
            ASSERT_NE(engine.activeScene(), nullptr);
        }
    }

private:
    void seconds(double s) { testing_support::runSeconds(engine, s, 1.f / 30.f); }

    GameSession session; // a launch is a new game
    platform::HeadlessAudio audio{[this] { return engine.time().unscaledTime; }};
    engine::Engine engine{engine::Services{.audio = &audio}};
};

class HostileStoreTest : public ::testing::TestWithParam<Hostile> {};

// The sanitizers catch any read out of bounds or overflow on the way.
TEST_P(HostileStoreTest, EveryScenePlaysOnWithAnyValue) {
    const auto& key = GetParam().key;
    if (GetParam().isInt) {
        for (int value : kHostileInts) {
            SCOPED_TRACE(key + " = " + std::to_string(value));
            Launch([&](engine::PrefStore& prefs) { prefs.setInt(key, value); }).playEveryScene();
        }
    } else {
        for (const auto& value : kHostileStrings) {
            SCOPED_TRACE(key + " = \"" + value + "\"");
            Launch([&](engine::PrefStore& prefs) { prefs.setString(key, value); }).playEveryScene();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StoredKeys, HostileStoreTest, ::testing::ValuesIn(hostileCases()), [](const auto& info) {
    std::string name;
    for (char c : info.param.key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
