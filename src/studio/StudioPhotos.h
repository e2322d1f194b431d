#pragma once
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "studio/StudioPart.h"

class DressUpTovel;

// The studio's camera: a photo of the look, shown in the preview panel, from where the player
// shares it or saves it to the gallery.
class StudioPhotos final : public StudioPart {
public:
    explicit StudioPhotos(DressUpTovel& studio) : studio_(studio) {}

    engine::Ref<engine::GameObject> PanelForImage; // the preview panel
    engine::Ref<engine::GameObject> Flash;         // over the panel, the shutter's flash
    engine::Ref<engine::Image> CaptureImage;       // the photo inside it
    engine::Ref<engine::AudioSource> Camerasound;
    // Hidden while a competition round is photographed.
    engine::Ref<engine::GameObject> SceneOtherIcon;
    engine::Ref<engine::GameObject> TimerObj;
    // The studio's controls and effects: a photo shows the stage, the model and her look only.
    // What was shown comes back when the preview closes or the photo is cancelled.
    std::vector<engine::Ref<engine::GameObject>> Interface;
    // Shown from the shot until the preview opens; the back key cancels the photo through it.
    engine::Ref<engine::GameObject> PhotoShutter;
    // The panel's save button gives way to a note once the photo is saved; a new photo brings it back.
    engine::Ref<engine::GameObject> saveButton;
    engine::Ref<engine::GameObject> savedNote;

    void GoForSS();
    void PicTake();
    void ShareAutoImage();
    void ShareScreen();
    void CrossScreenShot();
    void SaveImage();
    void CancelPhoto();

    // The stored photo has come back from the capture service.
    void showCapture(engine::Sprite photo);

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;

private:
    void hideInterface();
    void restoreInterface();

    DressUpTovel& studio_;
    std::vector<engine::Ref<engine::GameObject>> hiddenForPhoto_;
};
