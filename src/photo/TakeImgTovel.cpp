/*
 * Takes the save button from press to gallery. CaptureScreenshot stops at the game's prompt while
 * "PermissionPopUpTrue" is 0, then at the storage permission, and only past both hides the ToFlase
 * objects and starts save. That routine reads the screen through GeneralScript, waits for the
 * gallery's answer and leaves the rest to delayed calls: SSOFF for the preview and showToFlase to
 * bring the objects back.
 */
#include "photo/TakeImgTovel.h"

#include "core/PermissionAnswer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "photo/CaptureNames.h"
#include "photo/GeneralScript.h"

namespace {

constexpr float kPreviewAfterSeconds = 0.1f;
constexpr float kShowAgainAfterSeconds = 2;

} // namespace

void TakeImgTovel::CaptureScreenshot() {
    auto& prefs = engine().prefs();
    if (prefs.getInt("PermissionPopUpTrue") == 0) {
        if (auto* panel = PermissionPanel.get()) panel->setActive(true);
        return;
    }
    if (!permissionGranted()) {
        engine().device().showToast("You have to Accept this Permission to save Photo On your Gallery.");
        return;
    }
    // Hidden before the routine starts, since it reads the screen at the end of the frame and the
    // objects must be gone by then.
    showToFlase(false);
    engine().routines().start(*this, save());
}

void TakeImgTovel::GetPermission() {
    // The answer is recorded before the press is repeated, because CaptureScreenshot consults the
    // same preferences.
    permission_answer::accept(engine().prefs());
    CaptureScreenshot();
    engine::log().write(std::string("TakeImgTovel: permission asked again, granted: ") + (permissionGranted() ? "yes" : "no"));
}

void TakeImgTovel::CancelPermission() {
    permission_answer::decline(engine().prefs());
}

void TakeImgTovel::SSOFF() {
    gameObject().setActive(false);
    if (auto* shown = preview.get()) shown->setActive(true);
}

// Makes a request at each call and keeps no answer, so the log line in GetPermission asks the
// device afresh.
bool TakeImgTovel::permissionGranted() { return engine().device().requestStoragePermission(); }

engine::Routine TakeImgTovel::save() {
    takingScreenshot = true;
    co_await engine::EndOfFrame();
    auto* photos = GeneralScript::_instance;
    // Without a GeneralScript or a screen reader there is no picture, yet the routine runs on to
    // the end, because the objects hidden by the press still have to come back.
    if (auto screen = photos ? photos->readScreen() : std::nullopt) {
        engine().device().vibrate();
        if (photos->platform.saveToGallery) {
            auto name = capture_names::galleryFileName(photos->productName, engine().clock().localTicks());
            bool saved = false;
            co_await GeneralScript::whenReady(
                photos->platform.saveToGallery(std::move(*screen), photos->productName + " Captures", name), saved);
            if (!saved) engine::log().write("TakeImgTovel: the photo could not be saved to the gallery");
        }
    }
    takingScreenshot = false;
    // Said whatever the gallery answered.
    engine().device().showToast("Image Save To Gallery");
    co_await engine::EndOfFrame();
    // The preview switch comes at 0.1 s and the objects return at 2 s, so SSOFF has its turn
    // first. Without the accepted answer the button stays and only the objects return.
    if (engine().prefs().getInt("PermissionAccepted") == 1) engine().scheduler().invoke(*this, "SSOFF", kPreviewAfterSeconds);
    // A delayed call, not a wait: SSOFF hides this button, which would end a routine of its own
    // and leave the hidden objects hidden for good.
    engine().scheduler().after(*this, kShowAgainAfterSeconds, [this] { showToFlase(true); });
}

void TakeImgTovel::showToFlase(bool shown) {
    for (auto& object : ToFlase)
        if (auto* o = object.get()) o->setActive(shown);
}

engine::HandlerTable TakeImgTovel::handlerTable() {
    using T = TakeImgTovel;
    return {engine::handler("CaptureScreenshot", &T::CaptureScreenshot), engine::handler("GetPermission", &T::GetPermission),
            engine::handler("CancelPermission", &T::CancelPermission), engine::handler("SSOFF", &T::SSOFF)};
}

engine::FieldTable TakeImgTovel::fieldTable() { return {engine::field("takingScreenshot", &TakeImgTovel::takingScreenshot)}; }
