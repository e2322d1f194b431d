#pragma once
#include <string_view>
#include <vector>

#include "core/SelectionHub.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

// The selection hub: level, experience, coins and avatar on a top bar that slides in, and the two
// mode buttons (the competition locked until a first free event is finished, or open at once in
// launch variant 1). Also the sound switch, the store and privacy links, the way home and the
// storage-permission prompt. What the later scenes read of it (`Instance`, `EventNo`) is the
// core's SelectionHub.
class MainSelectionTovel final : public engine::Behaviour<MainSelectionTovel>, public SelectionHub {
public:
    static constexpr std::string_view kTypeName = "MainSelectionTovel";

    std::vector<engine::Sprite> Photos; // avatar picture n at n - 1
    std::vector<engine::Sprite> soundIcons; // off, on
    engine::Ref<engine::GameObject> UpBar, profileObj, CoinsBar;
    engine::Ref<engine::GameObject> SimpleModeBtn, MultiBtn, MultiLockbtn, StartBtn;
    engine::Ref<engine::GameObject> SoundBtn, RateUs, MoreGame, PrivacyPolicyBtn;
    engine::Ref<engine::Image> MyPic, ProfilePhotoOnBar;
    engine::Ref<engine::Image> fillbar;
    engine::Ref<engine::Text> LevelNoText, CoinsAre, ChestBoxTotalCoins;
    engine::Ref<engine::GameObject> LevelSelectionParitcle; // its ParticleSystem
    engine::Ref<engine::AudioSource> SwapeSound;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;

    void SceneSelection(int mode);
    void SetEventNo(int n);
    void TestScene();
    void soundsclick();
    void YesRateApp();
    void MoreGames();
    void PrivacyPolicy();
    void VisitSite();
    void Home();
    void GetPermission();
    void CancelPermission();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void resetRecord();
    void showAvatar();
    void entrance();
    void slideBars();
    void bringModeButtons();
    void openModes();
    void popLinks(int index);
    void chooseCompetition();
    void chooseFreeMode();
    void loadAfterPause();
    void clickSound();
    bool launchVariant() const;
};
