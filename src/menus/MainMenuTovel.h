#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Ref.h"
#include "services/AdSettings.h"

// The title screen: the play bar that leads to the hub, the sound switch, the privacy panel, the
// store links, and the exit dialog on the back key. Nothing here is stored.
class MainMenuTovel final : public engine::Behaviour<MainMenuTovel>, public engine::Published<MainMenuTovel> {
public:
    static constexpr std::string_view kTypeName = "MainMenuTovel";

    using engine::Published<MainMenuTovel>::instance;
    std::vector<engine::Ref<engine::GameObject>> PopUps; // 0 privacy panel, 1 exit dialog
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::GameObject> Playbtn;
    engine::Ref<engine::GameObject> sad, happy;
    // The menu keeps its own copies of the addresses.
    std::string privacyPolicy = services::AdSettings{}.privacypolicy;
    std::string storePage = services::AdSettings{}.ratesusAndroid;
    std::string moreGames = services::AdSettings{}.moreGames;

    void start() override;
    void update() override;

    void Play();
    void SoundOnOff();
    void PrivacyClick();
    void VisitSite();
    void AcceptPrivacy();
    void YesRateApp();
    void MoreGm();
    void YesExit();
    void NoExit();

    static engine::HandlerTable handlerTable();

private:
    void clickSound();
    void openLink(const std::string& url);
    void showPopUp(std::size_t index, bool shown);
};
