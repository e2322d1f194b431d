/*
 * Checks the banner that shows the two players side by side. The fixture wires a hidden banner by
 * hand, and the test shows it after an opponent has been found, because the opponent's name and
 * face are compared with what the VersusScreen holds. Preferences supply the player's own name and
 * picture.
 */
#include "competition/DescriptionFixture.h"
#include "competition/effects/TowSidedBg.h"
#include "competition/versus/VersusScreen.h"

namespace {

struct VersusBanner : competition_test::DescriptionTest {
    // The banner as a results panel holds it, hidden until the round is judged.
    TowSidedBg& addBanner() {
        auto& banner = engine.activeScene()->createObject("TwoSided");
        // Hidden before the component is added, so that the banner first appears with all its
        // fields set.
        banner.setActive(false);
        auto& bg = banner.addComponent<TowSidedBg>();
        bg.PlayerID = &banner.addChild("PlayerID").addComponent<engine::Text>();
        bg.OpenentID = &banner.addChild("OpenentID").addComponent<engine::Text>();
        bg.PlayerFace = &banner.addChild("PlayerFace").addComponent<engine::Image>();
        bg.OponentFace = &banner.addChild("OponentFace").addComponent<engine::Image>();
        for (int i = 0; i < 3; ++i) bg.MyIamge.push_back(std::make_shared<engine::Texture>(1, 1));
        bg.VsParticle1 = &banner.addChild("VsParticle1").addComponent<engine::ParticleSystem>();
        bg.VsParticle2 = &banner.addChild("VsParticle2").addComponent<engine::ParticleSystem>();
        bg.VsParticle1->playOnAwake = bg.VsParticle2->playOnAwake = false;
        return bg;
    }
};

TEST_F(VersusBanner, ShowsBothPlayersNamesAndFacesEachTimeItAppears) {
    engine.prefs().setInt("PicTrue", 1);
    engine.prefs().setInt("PicNo", 3);
    openCompetition();
    searchOpponent();
    auto& bg = addBanner();
    bg.gameObject().setActive(true);

    auto* versus = studioPart<VersusScreen>();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(bg.PlayerID->text, engine.prefs().getString("MyId"));
    EXPECT_FALSE(bg.PlayerID->text.empty());
    EXPECT_EQ(bg.OpenentID->text, versus->Id->text);
    // PicNo counts from 1, so picture 3 is entry 2 of the list.
    EXPECT_EQ(bg.PlayerFace->sprite, bg.MyIamge[2]);
    EXPECT_EQ(bg.OponentFace->sprite, versus->Icons_Array[versus->FlagNo]);

    engine.prefs().setInt("PicTrue", 0);
    // The new setting is picked up when the banner is shown again. PicNo is still 3 at this point,
    // so it is PicTrue that decides between the chosen picture and the first.
    bg.gameObject().setActive(false);
    bg.gameObject().setActive(true);
    EXPECT_EQ(bg.PlayerFace->sprite, bg.MyIamge[0]); // without a chosen picture, the first

    bg.ShowParticle();
    EXPECT_TRUE(bg.VsParticle1->isPlaying());
    EXPECT_TRUE(bg.VsParticle2->isPlaying());
}

} // namespace
