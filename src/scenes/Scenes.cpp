/*
 * Ties each scene name to the function that builds it. The builders are handed over here, not
 * called. The order of the calls is the build order, with the logo intro at index 0 and the splash
 * at 1, and the studio scenes are added last by their own function.
 */
#include "scenes/Scenes.h"

#include "core/SceneNames.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "scenes/EventListScene.h"
#include "scenes/EventSelectionScene.h"
#include "scenes/HubScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/LogoIntroScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/StudioScenes.h"

void registerScenes(engine::SceneManager& scenes) {
    // The logo intro and the splash are opened by index and must stay first.
    scenes.add(std::string(scene_names::LogoIntro), buildLogoIntroScene);
    scenes.add(std::string(scene_names::Splash), buildSplashScene);
    scenes.add(std::string(scene_names::EventSelection), buildEventSelectionScene);
    scenes.add(std::string(scene_names::MainMenu), buildMainMenuScene);
    scenes.add(std::string(scene_names::Hub), buildHubScene);
    scenes.add(std::string(scene_names::FreeModeList), buildFreeModeListScene);
    scenes.add(std::string(scene_names::ChallengeList), buildChallengeListScene);
    scenes.add(std::string(scene_names::Loading), buildLoadingScene);
    scenes.add(std::string(scene_names::Loading2), buildLoading2Scene);
    // Runs after the menu scenes, so adding studio scenes does not move the indices above.
    registerStudioScenes(scenes);
}
