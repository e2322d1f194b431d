#pragma once
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Texture.h"

// The dress-or-make-up choice screen ("EventSelection"): shows the player's avatar, level and
// coins, and sends the player into the free-mode studio with make-up or dressing first.
class DressAndMakeUpSelection final : public engine::Behaviour<DressAndMakeUpSelection>, public engine::Published<DressAndMakeUpSelection> {
public:
    static constexpr std::string_view kTypeName = "DressAndMakeUpSelection";

    static inline DressAndMakeUpSelection*& ins = instance;
    std::vector<engine::Sprite> Photos; // avatar pictures, picture n at n - 1
    engine::Ref<engine::Image> MyPic;
    engine::Ref<engine::Image> ProfilePhotoOnBar;
    engine::Ref<engine::Image> fillbar; // experience inside the level
    engine::Ref<engine::Text> LevelNoText;
    engine::Ref<engine::Text> CoinsAre;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;

    void start() override;
    void update() override;

    void FirstMakeUpSelection();
    void FirstDressUpSelection();
    void Home();
    void BackBtn();
    void YesRateApp();
    void MoreGames();
    void VisitSite();
    void soundsclick();

    static engine::HandlerTable handlerTable();

private:
    void showAvatar();
    void enterStudio(int whichGamePlay);
    void clickSound();
};
