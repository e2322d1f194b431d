/*
 * Covers the promotions built into the scenes, which need no download. One test opens four scenes
 * in a single game and notes which of three pictures each one shows; the other calls the handlers
 * of a store link and of a test panel and checks what they open.
 */
#include <gtest/gtest.h>

#include "core/GameSession.h"
#include "engine/Engine.h"
#include "services/CrossPromoLink.h"
#include "services/CrossPromotionImages.h"
#include "services/FixedPromotions.h"
#include "support/TestScene.h"

namespace {

using testing_support::openScene;
using testing_support::runSeconds;

TEST(CrossPromotionImages, EachSceneShowsTheNextOfTheThreeStartingWithTheSecond) {
    GameSession session; // the count runs across the scenes of one game
    engine::Engine engine;
    services::installCrossPromotion(engine, {});
    std::vector<int> shown;
    for (int scene = 0; scene < 4; ++scene) {
        openScene(engine, [](engine::Scene& s) {
            auto& images = s.createObject("Promotions").addComponent<services::CrossPromotionImages>();
            for (int i = 0; i < 3; ++i) {
                images.CPImages[i] = &s.createObject("CPImages[" + std::to_string(i) + "]");
                // All three start hidden, so a visible one was chosen by the component.
                images.CPImages[i]->setActive(false);
            }
        });
        // Gives the component frames to start and choose before the scene is looked at.
        runSeconds(engine, 0.1);
        for (int i = 0; i < 3; ++i)
            if (engine.find("CPImages[" + std::to_string(i) + "]")->activeSelf()) shown.push_back(i);
    }
    // Scene n, counted from 0, shows picture (n + 1) % 3, so the fourth scene is back at picture
    // 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST(FixedPromotionLinks, OpenTheirStorePageAndTheTestPanelOpensThePromotion) {
    engine::Engine engine;
    openScene(engine, [](engine::Scene& s) {
        s.createObject("Link").addComponent<services::CrossPromotionObj>().url = "https://store.example/details?id=com.pexwold.a";
        auto& promo = s.createObject("promo");
        promo.setActive(false);
        s.createObject("TestPanel").addComponent<services::ShowCrossPromotion_CB>().promo = &promo;
    });
    // The handlers are called by name as text, so the spelling must match the registered one
    // exactly; the compiler does not check it.
    engine.findComponent<services::CrossPromotionObj>()->call("CrossPromtionInvoke");
    engine.findComponent<services::ShowCrossPromotion_CB>()->call("ShowCrossPromo");
    EXPECT_EQ(engine.device().openedUrls, std::vector<std::string>{"https://store.example/details?id=com.pexwold.a"});
    EXPECT_TRUE(engine.find("promo")->activeSelf());
}

} // namespace
