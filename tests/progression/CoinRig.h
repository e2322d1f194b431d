#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "assets/BuiltAssets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "scenes/CoinArt.h"
#include "support/HeadlessRig.h"

namespace coin_testing {

// A headless screen for the coin effects: a full-canvas "Canvas" root and the coin pictures.
class CoinTest : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    CoinTest() {
        engine.random().seed(1);
        testing_support::useBuiltAssets(engine.resources());
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            canvas = &scene.createObject("Canvas");
            canvas->size = {1080, 1920};
        });
    }
    // A coin picture at a canvas position, as the scenes place a template.
    engine::GameObject& coinPicture(engine::GameObject& parent, std::string name, engine::Vec3 at) {
        auto& coin = parent.addChild(std::move(name));
        coin.localPosition = at;
        coin.size = {90, 90};
        coin.addComponent<engine::Image>().sprite = engine.resources().sprite(coin_art::kCoin);
        return coin;
    }
    engine::GameObject& place(std::string name, engine::Vec3 at) {
        auto& object = canvas->addChild(std::move(name));
        object.localPosition = at;
        object.size = {120, 120};
        return object;
    }

    // Live objects of that name under the canvas, shown or not.
    int count(std::string_view name, bool shownOnly = false) const {
        int found = 0;
        engine::forEachInTree(*canvas, [&](engine::GameObject& o) {
            if (o.name() == name && !o.destroyPending() && (!shownOnly || o.activeInHierarchy())) ++found;
        });
        return found;
    }
    template <class F>
    void each(std::string_view name, F&& visit) {
        engine::forEachInTree(*canvas, [&](engine::GameObject& o) {
            if (o.name() == name && !o.destroyPending()) visit(o);
        });
    }

    engine::GameObject* canvas = nullptr;
};

inline float distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).xy().length(); }

} // namespace coin_testing
