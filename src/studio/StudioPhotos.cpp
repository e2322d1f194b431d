/*
 * Takes a photo of the studio without its controls and shows the result on a panel. `start` hooks
 * `showCapture` into the capture service, and `GoForSS` then clears the screen and asks that
 * service for a picture. The picture comes back through the hook, while the controls stay hidden
 * until `CrossScreenShot` or `CancelPhoto` brings them back. `hiddenForPhoto_` carries the list of
 * hidden controls from one end of this path to the other.
 */
#include "studio/StudioPhotos.h"

#include "core/GameManager.h"
#include "core/Shown.h"
#include "engine/Engine.h"
#include "photo/GeneralScript.h"
#include "services/AssignAdIds_CB.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

void StudioPhotos::start() {
    setShown(PanelForImage, false);
    // The capture service outlives the scene; the hook only reaches this studio while it is open.
    if (auto* photos = GeneralScript::_instance)
        photos->showCapture = [studio = engine::Ref<DressUpTovel>(&studio_), this](engine::Sprite photo) {
            // `this` is a bare pointer, so the tracked controller is checked in its place: the
            // controller owns its parts.
            if (studio.get()) showCapture(std::move(photo));
        };
}

void StudioPhotos::GoForSS() {
    studio_.SoundsPlay();
    hideInterface();
    setShown(PhotoShutter, true);
    PicTake();
}

// Records just the controls that were showing, so one already off before the photo stays off
// afterwards. A second call before the restore adds no duplicates, since the first left those
// controls inactive.
void StudioPhotos::hideInterface() {
    auto hide = [this](const engine::Ref<engine::GameObject>& control) {
        if (auto* object = control.get(); object && object->activeSelf()) {
            object->setActive(false);
            hiddenForPhoto_.push_back(control);
        }
    };
    for (auto& control : Interface) hide(control);
    if (studio_.mode() == StudioMode::Competition) {
        hide(SceneOtherIcon);
        hide(TimerObj);
    }
    if (auto* ads = AssignAdIds_CB::instance) ads->HideBanner();
}

void StudioPhotos::restoreInterface() {
    setShown(PhotoShutter, false);
    // An empty list means no control is waiting to return, as on a second close, so the banner is
    // left as it is too.
    if (hiddenForPhoto_.empty()) return;
    for (auto& control : hiddenForPhoto_) setShown(control, true);
    hiddenForPhoto_.clear();
    if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
}

void StudioPhotos::CancelPhoto() {
    if (auto* photos = GeneralScript::_instance) photos->CancelCapture();
    restoreInterface();
}

void StudioPhotos::PicTake() {
    if (auto* photos = GeneralScript::_instance) photos->TakeAutoScreenShot();
}

void StudioPhotos::ShareAutoImage() {
    studio_.SoundsPlay();
    if (auto* photos = GeneralScript::_instance) photos->ShareAutoImage();
}

void StudioPhotos::ShareScreen() {
    studio_.SoundsPlay();
    if (auto* photos = GeneralScript::_instance) photos->TakeScreenShot();
}

void StudioPhotos::CrossScreenShot() {
    studio_.SoundsPlay();
    setShown(PanelForImage, false);
    restoreInterface();
}

// The gallery button on the panel saves; this one is only the button's click.
void StudioPhotos::SaveImage() { studio_.SoundsPlay(); }

void StudioPhotos::showCapture(engine::Sprite photo) {
    setShown(PhotoShutter, false);
    // The picture is in place before the panel turns on, so the panel never opens on the previous
    // photo.
    if (auto* image = CaptureImage.get()) image->sprite = std::move(photo);
    setShown(saveButton, true);
    setShown(savedNote, false);
    auto* panel = PanelForImage.get();
    if (!panel) return;
    panel->setActive(true);
    if (auto* sound = Camerasound.get()) sound->play();
    // The panel's own backdrop and the flash frame the live screen; over a photo they go.
    if (auto* backdrop = panel->getComponent<engine::Image>()) backdrop->setEnabled(false);
    setShown(Flash, false);
}

// The scene wiring finds these handlers by their strings, so renaming a method must leave its
// string unchanged.
void StudioPhotos::publish(engine::HandlerTable& handlers, engine::FieldTable& /*fields*/) {
    using studio_part::handler;
    using P = StudioPhotos;
    handlers.push_back(handler(*this, "GoForSS", &P::GoForSS));
    handlers.push_back(handler(*this, "PicTake", &P::PicTake));
    handlers.push_back(handler(*this, "ShareAutoImage", &P::ShareAutoImage));
    handlers.push_back(handler(*this, "ShareScreen", &P::ShareScreen));
    handlers.push_back(handler(*this, "CrossScreenShot", &P::CrossScreenShot));
    handlers.push_back(handler(*this, "SaveImage", &P::SaveImage));
    handlers.push_back(handler(*this, "CancelPhoto", &P::CancelPhoto));
}
