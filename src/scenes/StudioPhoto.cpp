/*
 * Builds the camera buttons, the preview panel with its Save, Share and close controls, the
 * gallery permission prompt and an object for cancelling a shot. Nothing here takes a photo: the
 * code lays out objects, hands pointers to them to the studio's StudioPhotos part and the
 * TakeImgTovel saver, and binds taps to handlers. Handlers are given as text, so one renamed in
 * its class has to be renamed here too. The grids, the round, the versus screen and the named
 * canvas objects are read during the build, so they have to exist before it runs.
 */
#include "scenes/StudioPhoto.h"

#include <string>

#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "photo/TakeImgTovel.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "studio/DressUpTovel.h"
#include "studio/StudioPhotos.h"

namespace {

using engine::Color;
using engine::GameObject;
using studio_widgets::picture;
namespace shape = studio_widgets::shape;

constexpr std::string_view kCamera = "studio/camera";

// Gives the photo buttons one shape and text setting, and returns the button so that a listener
// can be chained onto the call.
engine::Button& roundedButton(GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size, Color color,
                              std::string text) {
    return ui::textButton(parent, std::move(name), position, size, color, std::move(text), 44, shape::kRounded);
}

// Asked once, before the first gallery save; the answer is remembered.
GameObject& permissionPrompt(GameObject& canvas, TakeImgTovel& saver) {
    auto& prompt = picture(canvas, "PermissionPanel", {0, 0, 0}, {1080, 1920}, Color{0, 0, 0, 0.5f});
    // The picture spans the whole 1080 by 1920 layout, so as a tap target it keeps the buttons
    // behind it out of reach while the question is open.
    prompt.getComponent<engine::Image>()->raycastTarget = true;
    auto& card = ui::card(prompt, "Card", {0, 60, 0}, {820, 520}, palette::kCream, 60).gameObject();
    ui::label(card, "Label", {0, 110, 0}, "Save photos to your gallery?", 48, palette::kPlum, false, ui::kParentWidth);
    // The prompt goes first, so the photo is taken without it.
    auto answer = [&prompt, &saver](engine::Button& choice, std::string handler) {
        // The listener outlives this function. That works because the captured reference names the
        // prompt object held by the canvas, not a local.
        choice.addListener([&prompt] { prompt.setActive(false); });
        choice.addListener(saver, std::move(handler));
    };
    answer(roundedButton(card, "Allow", {-180, -110, 0}, {300, 110}, palette::kBerry, "Allow"), "GetPermission");
    answer(roundedButton(card, "NotNow", {180, -110, 0}, {300, 110}, palette::kPlum, "Not now"), "CancelPermission");
    prompt.setActive(false);
    return prompt;
}

} // namespace

void buildStudioPhoto(GameObject& canvas, DressUpTovel& studio) {
    // Dereferenced without a check, so the studio must already have its StudioPhotos part; the
    // versus screen and the round further down are optional.
    auto& photos = *studio.part<StudioPhotos>();

    // Above the make-up switch while styling, and on the final-look view.
    if (auto* bar = studio.MainGrid.get())
        ui::pictureButton(*bar, "CameraBtn", {440, 770, 0}, {130, 130}, Color::white(), kCamera).addListener(studio, "GoForSS");
    if (auto* finalLook = studio.SemiFinalGrid.get()) {
        ui::pictureButton(*finalLook, "FinalCameraBtn", {420, 0, 0}, {130, 130}, Color::white(), kCamera).addListener(studio, "GoForSS");
        // The finished look straight to the share sheet, without the preview card.
        roundedButton(*finalLook, "FinalShareBtn", {400, 240, 0}, {200, 90}, palette::kPlum, "Share").addListener(studio, "ShareScreen");
    }

    // The panel's own picture and its flash are the shutter's, gone once the photo shows.
    auto& panel = picture(canvas, "PanelForImage", {0, 0, 0}, {1080, 1920}, Color::white());
    panel.getComponent<engine::Image>()->raycastTarget = true; // keeps taps off the studio behind it
    photos.Flash = &picture(panel, "Flash", {0, 0, 0}, {1080, 1920}, Color{1, 1, 1, 0.6f});
    picture(panel, "Dim", {0, 0, 0}, {1080, 1920}, Color{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.7f});
    auto& card = ui::card(panel, "Card", {0, 40, 0}, {860, 1440}, palette::kCream, 60).gameObject();
    ui::label(card, "Title", {0, 640, 0}, "Your look", 56, palette::kPlum, true, ui::kParentWidth);
    picture(card, "Frame", {0, 40, 0}, {618, 1080}, palette::kBerry);
    // Smaller than the frame by 24 each way, which leaves a 12-unit border: (618 - 594) / 2 and
    // (1080 - 1056) / 2. 594:1056 is also the 9:16 shape of the 1080 by 1920 layout, so a
    // full-screen shot fits without stretching.
    auto& shot = picture(card, "CaptureImage", {0, 40, 0}, {594, 1056}, Color::white());
    photos.CaptureImage = shot.getComponent<engine::Image>();

    auto& saveButton = roundedButton(card, "SaveBtn", {-200, -600, 0}, {300, 120}, palette::kBerry, "Save");
    auto& save = saveButton.gameObject();
    // Shares the Save button's spot, so the note can stand in for the button; shown together they
    // would overlap.
    auto& saved = ui::label(card, "SavedNote", {-200, -600, 0}, "Saved!", 48, palette::kBerry, false, ui::kParentWidth).gameObject();
    saved.setActive(false);
    auto& saver = save.addComponent<TakeImgTovel>();
    saver.ToFlase = {&panel}; // the gallery keeps the look, not the panel
    saver.preview = &saved;
    // The prompt hangs on the canvas, not the panel, so switching the panel off for the capture
    // does not take the prompt with it.
    saver.PermissionPanel = &permissionPrompt(canvas, saver);
    saveButton.addListener(studio, "SaveImage");
    saveButton.addListener(saver, "CaptureScreenshot");
    photos.saveButton = &save;
    photos.savedNote = &saved;

    // This goes to a different handler from the final-look Share button, which calls ShareScreen.
    roundedButton(card, "ShareBtn", {200, -600, 0}, {300, 120}, palette::kPlum, "Share").addListener(studio, "ShareAutoImage");
    roundedButton(card, "PhotoCloseBtn", {370, 660, 0}, {100, 100}, palette::kPlum, "X").addListener(studio, "CrossScreenShot");

    auto& sound = panel.addChild("Camerasound").addComponent<engine::AudioSource>();
    sound.clip = "sounds/camera";
    sound.playOnAwake = false;
    photos.Camerasound = &sound;

    panel.setActive(false);
    photos.PanelForImage = &panel;

    // Without a versus screen, or with one that has no icon, the field keeps its earlier value.
    if (auto* versus = studio.part<VersusScreen>(); versus && versus->SceneOtherIcon)
        photos.SceneOtherIcon = &versus->SceneOtherIcon->gameObject();
    if (auto* round = studio.part<Round>()) photos.TimerObj = round->TimerObj;

    // This assignment replaces the whole list, so the named extras must be appended after it. The
    // grids go in without the null checks made above, so code walking the list must expect empty
    // entries.
    photos.Interface = {studio.MainGrid, studio.SemiFinalGrid, studio.CoinsPanel, studio.Homebtn, studio.Scroller, studio.submitBtn};
    // Names not found are skipped silently: a DescriptionBtn added to the canvas after this call
    // would be left out of the list.
    for (const char* name : {"DescriptionBtn", "loop", "EffectSpace", "ChangeParticleEffect"})
        if (auto* found = canvas.find(name)) photos.Interface.push_back(found);

    // No picture and no target: it only carries the back key's way out of the shot.
    auto& shutter = canvas.addChild("PhotoShutter");
    shutter.addChild("CancelPhotoBtn").addComponent<engine::Button>().addListener(studio, "CancelPhoto");
    shutter.setActive(false);
    photos.PhotoShutter = &shutter;
}
