#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

// The two event lists: opens the events whose stored keys say so, slides the strip in, pages it,
// and leads on to an event, the hub or the competition list. The free-mode list, as its builder
// says, drives the free-mode arrays; the competition list the competition arrays.
class SelectionSceneTovel final : public engine::Behaviour<SelectionSceneTovel> {
public:
    static constexpr std::string_view kTypeName = "SelectionSceneTovel";

    bool freeModeList = false;
    engine::Ref<engine::GameObject> Content; // its parent carries the scroll view
    // Per event j of a list: its lock overlay, its button and its stored key.
    std::vector<engine::Ref<engine::GameObject>> FreeModeEvents_Array;
    std::vector<engine::Ref<engine::Button>> FreeModeEvents_ButtonArray;
    std::vector<std::string> FreeMode_LevelsName;
    std::vector<engine::Ref<engine::GameObject>> ChallengeModeEvents_Array;
    std::vector<engine::Ref<engine::Button>> ChallengeModeEvents_ButtonArray;
    std::vector<std::string> Challenge_LevelsName;
    engine::Ref<engine::GameObject> congoUnlockPanel;
    std::vector<engine::Ref<engine::GameObject>> PopUps; // closed by CrossFull, Crosshalf, CrossRate
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::Text> CoinsAre;
    // Locks whose stored key is the overlay's own name.
    std::vector<engine::Ref<engine::GameObject>> Lockimages;
    std::vector<engine::Ref<engine::Button>> lockedbtn;

    void start() override;
    void update() override;

    void EventSelection(int number);
    void EventName(std::string sceneName);
    void LeftClick();
    void RightClick();
    void Home();
    void MultiSelection();
    void CrossFull();
    void Crosshalf();
    void CrossRate();
    void YesRateApp();
    void UnlockItemsPurchased();

    static engine::HandlerTable handlerTable();

private:
    void openEvents(const std::vector<engine::Ref<engine::GameObject>>& overlays,
                    const std::vector<engine::Ref<engine::Button>>& buttons, const std::vector<std::string>& keys);
    void slideIn();
    void page(int& counter, int& otherCounter, float strip1Step);
    void showArrows();
    void closePopUp(std::size_t index);
    void clickSound();
};
