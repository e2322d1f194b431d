#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "studio/DressAnimations.h"
#include "support/TestScene.h"

namespace {

// A dress picture whose animation hides the chest at 0.2 s, shows it again at 0.6 s and sends
// every other mark in between.
TEST(DressAnimations, TheChestMarksSwitchTheChestPictureAndTheOthersChangeNothing) {
    engine::Engine engine;
    testing_support::openScene(engine, [](engine::Scene& scene) {
        auto& chest = scene.createObject("Chest");
        auto& dress = scene.createObject("Dress");
        dress.addComponent<DressAnimations>().Chest = &chest;
        std::vector<engine::AnimationEvent> marks{{0.2f, "ChestReset", {}}, {0.6f, "ChestShow", {}}};
        for (const char* mark : {"DressAnimComplete", "Dress13Active", "Mexi6Active", "LahngaDupataShow", "SuitArmShow",
                                 "ShowSuitAnim12", "MexiAnimComplete"})
            marks.push_back({0.4f, mark, {}});
        dress.addComponent<engine::Animator>().addState({"Wear", 1.f, false, marks, nullptr});
    });
    auto& chest = *engine.find("Chest");
    testing_support::runSeconds(engine, 0.1);
    EXPECT_TRUE(chest.activeSelf());
    testing_support::runSeconds(engine, 0.2);
    EXPECT_FALSE(chest.activeSelf());
    testing_support::runSeconds(engine, 0.2);
    EXPECT_FALSE(chest.activeSelf());
    testing_support::runSeconds(engine, 0.2);
    EXPECT_TRUE(chest.activeSelf());
    // Every mark has a receiver, so none is reported missing.
    for (const char* mark : {"DressAnimComplete", "MexiAnimComplete", "ChestShow"}) EXPECT_EQ(engine.find("Dress")->sendMessage(mark), 1) << mark;
}

} // namespace
