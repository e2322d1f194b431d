#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Reflection.h"

class GameSession;

// What one scene decides for the next: the mode, the order of dressing and make-up, the outfit
// being built, the round's score and a few one-round flags. Part of the game's session: lives for
// the whole game, starts from these defaults at every launch and is never stored.
class GameManager {
public:
    // The record of the session being played.
    static GameManager& instance();

    std::string ScenetoLoad = "MainMenuTovel";
    bool FreeMode = true;
    int WhichGamePlay = 0; // 0 make-up first, 1 dressing first
    bool SoundOn = true;
    bool PopOnHandler = false;
    int RightCounter = 0;
    int LeftCounter = 0;
    int SelectedState = 0;
    bool isLockedClicked = false;
    // The hub has shown and the studio has yet to see its first category selection since: that
    // selection leaves a locked-item preview alone. False until a hub shows in this run.
    bool isfirstTime = false;
    int Scoring = 0;
    bool SubmitIsTrue = false;
    bool DescriptionBool = false;
    int PhotoNo = 1;
    bool isAfterHairs = false;
    // The choice screen picked `WhichGamePlay` for the studio being opened; that studio takes it.
    bool OrderChosen = false;
    engine::Vec3 is_old_position;

    // Item number chosen per outfit slot, -1 for none.
    int BagNo = 0;
    int lahngaNo = 0;
    int suitNo = 0;
    int shoesNo = 0;
    int BangelNo = 0;
    int BgNo = 0;
    int skinNo = 0;
    int blushNo = 0;
    int lanzNo = 0;
    int lipsNo = 0;
    int hairNo = 0;
    int EaringNo = 0;
    int EyeShadeNo = 0;
    int nacklaceNo = 0;
    int eyeBrowNo = 0;
    int eyelashesNo = 0;
    int eyeLinerNo = 0;
    int sideitemNo = 0;
    int maskno = 0;
    int sideitem2No = 0;

    static engine::FieldTable fieldTable();

private:
    friend class GameSession;
    GameManager() = default;
};
