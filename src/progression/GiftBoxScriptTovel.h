#pragma once
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "progression/Experience.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

// The level-complete gift box: when its panel first shows it opens a chest, pays a random coin
// reward and the level's experience, then offers to multiply the coins for a video (the
// multiplier is wherever the bar's pointer last touched) and, every second box, a new avatar for
// another video. One per scene; the pointer reaches it through `instance`.
class GiftBoxScriptTovel final : public engine::Behaviour<GiftBoxScriptTovel>, public engine::Published<GiftBoxScriptTovel> {
public:
    static constexpr std::string_view kTypeName = "GiftBoxScriptTovel";
    static constexpr int kLastAvatar = 16; // avatars unlock one at a time up to this many


    // Scene start: the player's picture, the bars sliding in, the next avatar on offer.
    engine::Ref<engine::Image> profileImge;
    std::vector<engine::Sprite> profilePics; // avatar i at i - 1
    engine::Ref<engine::GameObject> Bar, CoinBar;
    engine::Ref<engine::Image> AvatarIConOnUnlockPanel;
    // The opening.
    engine::Ref<engine::Image> fillbar;
    engine::Ref<engine::Text> LevelNo, CoinBarCoinText;
    int AddCoinsAsReward = 0; // drawn and paid as the box starts, multiplied on doubling
    engine::Ref<engine::Text> PanleCoinsText;
    engine::Ref<engine::GameObject> CloseBox;
    bool isDoubleReward = false;
    engine::Ref<engine::GameObject> OpenBox, CoinsPanle;
    engine::Ref<engine::AudioSource> MoveCoinsSound;
    engine::Ref<engine::GameObject> shine, shine1;
    // Experience.
    int XPValue = 0;
    engine::Ref<engine::Text> XPValueText;
    bool isLevelUp = false;
    engine::Ref<engine::GameObject> Congratulation_Banner;
    engine::Ref<engine::Text> LevelUpTextAnimated;
    // Coin payment.
    engine::Ref<engine::GameObject> CoinsGenraterCanvace, CoinsGenrateOb;
    engine::Ref<engine::GameObject> CoinsAddPartiEffect; // its ParticleSystem
    engine::Ref<engine::GameObject> TotalCoinsBar;
    // The offer to multiply.
    engine::Ref<engine::GameObject> DoubleRewardBtn, DoubleRewardBar, NothanksBtn;
    int MultipleReward = 0; // written by the bar's pointer
    engine::Ref<engine::Text> RewardedValue;
    engine::Sprite ContinueBtnSprite;
    engine::Ref<engine::GameObject> CoinsGenraterCanvace1, CoinsGenrateOb1;
    // The avatar offer.
    engine::Ref<engine::GameObject> UnlockAvatarPanel, WatchVideoAdText, CrossBtnNewAvater, NewAvatarWatchVideoBtn;
    engine::Ref<engine::GameObject> CongratulationText, NewAvaTarNextBtn;

    void awake() override;
    void start() override;

    // The double-reward video has paid.
    void DoubleRewardFun();
    // The no-thanks button, which is the continue button once the player doubled.
    void Continue();
    // The avatar video has paid.
    void ClaimAvatarFunction();
    void NextBtnNewAvatarFunction();
    void NoThanksShowAvatarPanle();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void showProfilePicture();
    void slideBarsIn();
    void reportLevelComplete();
    engine::Routine opening();
    void popCoinsPanel();
    void coinsLanded();
    void showExperience();
    engine::Routine redrawExperience(engine::TweenId levelUpFill);
    void dismissBanner();
    void payCoins();
    void payDouble();
    void showPicture(const engine::Ref<engine::Image>& image, int number) const;

    // What the bars showed before the box paid, for the count towards the new values.
    int balanceBefore_ = 0;
    int levelBefore_ = 1;
    float fillBefore_ = 0;
    experience::Award award_;
};
