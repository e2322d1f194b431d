#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "studio/StudioPart.h"

class DressUpTovel;
namespace engine {
class AudioSource;
}

// The event description: the versus screen in the competition, an information card in free mode;
// the opponent it finds, her hidden styling time and her figure on the results panel.
class VersusScreen final : public StudioPart {
public:
    explicit VersusScreen(DressUpTovel& studio) : studio_(studio) {}

    engine::Ref<engine::GameObject> DescriptionPanel;
    engine::Ref<engine::GameObject> SimpleDescription;
    engine::Ref<engine::GameObject> SimpleCard; // on SimpleDescription, the card that scales
    engine::Ref<engine::GameObject> NewCompititionPanle;
    engine::Ref<engine::AudioSource> CloseSound;
    bool DesrcriptionTrue = true; // the versus screen has still to search in this scene
    int gameplaycount = 0;        // free mode: the greeting card has closed itself
    engine::Ref<engine::Text> MyId;
    std::vector<std::string> MyId_Array;
    engine::Ref<engine::Image> MyPhoto;
    engine::Ref<engine::GameObject> MyDefaultPhoto;
    std::vector<engine::Sprite> MyProfilePhotos;   // picture n at n - 1
    std::vector<engine::Sprite> MyIcon_ArrayRound; // picture n at n - 1

    // Opponent search: index 0 to 7 into each opponent table.
    int iconchangcounter = 0;
    int FlagNo = 0;
    bool isCharDiff = false;
    int rr = 0;
    int valurofrr = 0;
    engine::Ref<engine::Text> Id;
    std::vector<std::string> Id_Array;
    engine::Ref<engine::Image> Icon;
    std::vector<engine::Sprite> Icons_Array;
    engine::Ref<engine::Image> countryIcon;
    std::vector<engine::Sprite> CountryIcon_Array;
    std::vector<engine::Sprite> Icon_ArrayRound;
    engine::Ref<engine::Image> OtherBackbgImage;
    std::vector<engine::Sprite> OtherBackbg;    // entry 0 is never drawn
    engine::Ref<engine::GameObject> Connecting; // children: flipping, connecting, found
    engine::Ref<engine::GameObject> Startbtn;
    engine::Ref<engine::GameObject> VersusHomeBtn; // comes with Start: once she is found, a way out

    // Her styling time and her badge in the studio.
    engine::Ref<engine::Image> SceneOtherIcon;
    engine::Ref<engine::GameObject> OpponentDone; // the tick on SceneOtherIcon once she is done
    engine::Ref<engine::Image> SceneFlagIcon;
    engine::Ref<engine::GameObject> LoadingAnim;
    int oppotime = 0;
    bool Othercheck = false;
    engine::Ref<engine::GameObject> WaitLoading; // on the waiting-for-opponent panel
    engine::Ref<engine::GameObject> WaitTick;
    engine::Ref<engine::Text> WaitSec;

    // Her figure on the results panel, dressed from the wardrobe's picture tables.
    engine::Ref<engine::GameObject> OtherCharacter;
    engine::Ref<engine::Image> otherlongDress, otherLongDressBack, OtherlogDresArm, OtherLongDressDupata, OtherShort;
    engine::Ref<engine::Image> OtherShoes, OtherEaring, OtherBangles, OtherBag, OtherSideItem, OtherNacklace, OtherMask;
    engine::Ref<engine::Image> OtherSkinTone, OtherRightArm, OtherLeftArm, OtherRighArmtHalf, OtherRightHand,
        OtherSKinToneChest;
    engine::Ref<engine::Image> OtherBlushOn, OtherEyeShade, OtherLips, Otherhairs;
    engine::Ref<engine::Image> OtherHairBack; // her style's back layer, behind her shoulders

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;
    void roundBegins() override { TimeMechanismOfOpponent(); }

    void DescriptionOpen();
    void DescriptionCross();
    void CallIconCouroutin();
    void SetIconImageForScene();
    void TimeMechanismOfOpponent();
    void OtherCharacterGettingReady();
    void SimpleDescriptionOpen();
    void SimpleDescriptionCross();
    void ActivateNewCompititionPanle();
    void LeaveItFunctionality();
    void loadEventselection();

private:
    void assignPlayerId();
    engine::Routine IconChanging();
    engine::Routine TimeOfOpponent();

    DressUpTovel& studio_;
};
