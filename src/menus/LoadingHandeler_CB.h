#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

// The transition loader: loads its target behind a bar with activation held back, pauses at
// full, then waits for a tap (or 10 s) before letting the target replace the loader.
class LoadingHandeler_CB final : public engine::Behaviour<LoadingHandeler_CB> {
public:
    static constexpr std::string_view kTypeName = "LoadingHandeler_CB";

    bool IsForCrossPromotion = false; // only shows the banner
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::GameObject> loadingObject;
    engine::Ref<engine::GameObject> TapToContinueObject;
    engine::Ref<engine::Button> loadingButton;
    std::shared_ptr<engine::AsyncLoad> sceneToLoad;
    float progress = 0;

    void start() override;

    // The continue button, and the timeout.
    void LoadNextScene();

    static engine::HandlerTable handlerTable() { return {engine::handler("LoadNextScene", &LoadingHandeler_CB::LoadNextScene)}; }
    static engine::FieldTable fieldTable();

private:
    engine::Routine FillThenWait();
};
