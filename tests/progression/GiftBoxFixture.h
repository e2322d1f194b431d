#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "progression/GiftBoxScriptTovel.h"
#include "services/AssignAdIds_CB.h"
#include "studio/StudioFixture.h"

namespace gift_box_test {

constexpr double kVideoPays = 0.2 + 5.4; // the connectivity check, then the whole video

// A studio with the ad services, whose round has just ended well: the chest panel shows, as the
// results board or the rating shows it.
class GiftBoxTest : public studio_test::StudioTest {
protected:
    GiftBoxTest() {
        installServices();
        engine.random().seed(1);
    }

    GiftBoxScriptTovel& showBox(StudioMode which = StudioMode::FreeDress) {
        record().FreeMode = which != StudioMode::Competition;
        open(which);
        object("ChestPanle").setActive(true); // the free studios show their congratulations first
        frames(1);
        return box();
    }
    GiftBoxScriptTovel& box() { return *engine.findComponent<GiftBoxScriptTovel>(); }

    // Until the chest is on screen, its reward drawn but not yet paid.
    void untilChestShows() { until([this] { return shown("CloseBox"); }, 3); }
    // Until both offers are up, the interstitial the box asked for closed.
    void untilOffers() {
        until([this] { return shown("NothanksBtn"); }, 15);
        closeAds();
    }
    // The player closes whatever full-screen ad is up, as its close button allows.
    void closeAds() {
        for (const char* ad : {"MediatedInterstitial", "StaticInterstitial", "MediatedRewarded", "StaticRewarded"})
            if (auto* screen = engine.find(ad); screen && screen->activeInHierarchy()) tap(std::string(ad) + "/AdClose");
    }
    // Holds the sweeping pointer over a zone, as a player waits for the number they want.
    void pointAt(int zone) {
        auto& pointer = object("GetImage_Id");
        pointer.getComponent<engine::Animator>()->setEnabled(false);
        pointer.localPosition.x = object("Zone[" + std::to_string(zone) + "]").localPosition.x;
        advance(0.1);
    }
    void watchVideo(std::string_view button) {
        tap(button);
        advance(kVideoPays);
        closeAds();
    }

    // Shown in whichever scene is up, which may have left the studio.
    bool onScreen(std::string_view name) {
        auto* found = engine.find(name);
        return found && found->activeInHierarchy();
    }
    int pref(std::string_view key) { return engine.prefs().getInt(key); }
    std::string_view sceneName() { return engine.activeScene()->name(); }

    template <class Done>
    void until(Done done, double limit) {
        for (int i = 0; i < limit * 60 && !done(); ++i) frames(1);
        ASSERT_TRUE(done()) << "not reached in " << limit << " s";
    }
};

} // namespace gift_box_test
