#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "assets/BuiltAssets.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "services/AssignAdIds_CB.h"
#include "support/HeadlessRig.h"

namespace menu_test {

// The whole game headless, with its ad services and a sound output that remembers what played.
class MenuTest : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    MenuTest() {
        engine.random().seed(1);
        testing_support::useBuiltAssets(engine.resources());
        installServices();
        registerGameScenes();
    }

    // Opens a scene as the game does and lets it start.
    void open(std::string_view scene) {
        ASSERT_TRUE(engine.scenes().load(scene)) << scene;
        frames(2);
    }
    std::string scene() const { return engine.activeScene() ? engine.activeScene()->name() : "(none)"; }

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

    GameManager& record() { return GameManager::instance(); }
    engine::PrefStore& prefs() { return engine.prefs(); }
    AssignAdIds_CB& ads() { return *AssignAdIds_CB::instance; }
    const std::vector<std::string>& openedUrls() { return engine.device().openedUrls; }
    const std::vector<std::string>& played() { return audio.played(); }
};

} // namespace menu_test
