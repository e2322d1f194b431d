#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The save-to-gallery button. The first press asks in the game's own prompt; once answered, each
// press asks the system for the storage permission and, when granted, saves the screen (without
// the ToFlase objects) to the gallery.
class TakeImgTovel final : public engine::Behaviour<TakeImgTovel> {
public:
    static constexpr std::string_view kTypeName = "TakeImgTovel";

    std::vector<engine::Ref<engine::GameObject>> ToFlase; // hidden while the photo is taken
    bool takingScreenshot = false;
    engine::Ref<engine::GameObject> PermissionPanel;
    engine::Ref<engine::GameObject> preview; // shown after a save

    void CaptureScreenshot();
    // The prompt's accept and decline.
    void GetPermission();
    void CancelPermission();
    // Hides the button, shows the preview.
    void SSOFF();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    bool permissionGranted();
    engine::Routine save();
    void showToFlase(bool shown);
};
