#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "platform/headless/HeadlessAudio.h"
#include "scenes/Scenes.h"
#include "photo/GeneralScript.h"
#include "services/AdServices.h"
#include "services/AssignAdIds_CB.h"
#include "assets/BuiltAssets.h"
#include "support/TestScene.h"

namespace menu_test {

// The whole game headless, with its ad services and a sound output that remembers what played.
// The cross-scene record is put back afterwards, so other tests see it as at launch.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        engine.random().seed(1);
        testing_support::useBuiltAssets(engine.resources());
        GeneralScript::install(engine);
        services::installAdServices(engine);
        registerScenes(engine.scenes());
    }
    ~MenuTest() override { GameManager::instance() = launchRecord_; }

    // Opens a scene as the game does and lets it start.
    void open(std::string_view scene) {
        ASSERT_TRUE(engine.scenes().load(scene)) << scene;
        frames(2);
    }
    std::string scene() const { return engine.activeScene() ? engine.activeScene()->name() : "(none)"; }

    void frames(int count, float dt = 1.f / 60.f) { testing_support::runFrames(engine, count, dt); }
    void seconds(double s) { testing_support::runSeconds(engine, s); }
    // Runs frames until the condition holds, at most `limit` seconds; returns the seconds it took.
    template <class Condition>
    double until(Condition condition, double limit = 30) {
        double waited = 0;
        while (!condition() && waited < limit) {
            frames(1);
            waited += 1.0 / 60.0;
        }
        EXPECT_TRUE(condition()) << "still waiting after " << limit << " s";
        return waited;
    }

    engine::GameObject& object(std::string_view name) {
        auto* found = engine.find(name);
        if (!found) ADD_FAILURE() << "no object " << name << " in " << scene();
        return found ? *found : *engine.activeScene()->roots().front();
    }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    std::string text(std::string_view name) {
        auto* label = object(name).getComponentInChildren<engine::Text>(true);
        return label ? label->text : "(no text)";
    }
    engine::Image& image(std::string_view name) { return *object(name).getComponent<engine::Image>(); }
    float fill(std::string_view name) { return image(name).fillAmount; }
    std::string sprite(std::string_view name) {
        auto& picture = image(name);
        return picture.sprite ? picture.sprite->name : "(none)";
    }
    engine::Vec3 position(std::string_view name) { return object(name).localPosition; }
    template <class T>
    T& component() {
        auto* found = engine.findComponent<T>();
        if (!found) ADD_FAILURE() << "no " << T::kTypeName << " in " << scene();
        return *found;
    }

    // Press and release at the object's centre, a frame each, like a finger.
    void tap(std::string_view name) {
        auto& target = object(name);
        ASSERT_TRUE(target.activeInHierarchy()) << name << " is not shown";
        engine.input().pressPointer(target.position().xy());
        frames(1);
        engine.input().releasePointer(target.position().xy());
        frames(1);
    }

    GameManager& record() { return GameManager::instance(); }
    engine::PrefStore& prefs() { return engine.prefs(); }
    AssignAdIds_CB& ads() { return *AssignAdIds_CB::instance; }
    const std::vector<std::string>& openedUrls() { return engine.device().openedUrls; }
    const std::vector<std::string>& played() { return audio.played(); }

    GameManager launchRecord_ = GameManager::instance();
    // Only asked for the time once the engine runs.
    platform::HeadlessAudio audio{[this] { return engine.time().unscaledTime; }};
    engine::Engine engine{engine::Services{.audio = &audio}};
};

} // namespace menu_test
