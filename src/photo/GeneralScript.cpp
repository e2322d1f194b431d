/*
 * Captures the screen, writes it as a PNG and then shares or previews it, using the functions held
 * in platform. Both public capture methods go through requestCapture(), which fixes the file name
 * and starts the capture() routine; that routine spreads the work over several frames so the
 * picture is drawn before it is read and the write does not hold up the game. Only a successful
 * write updates imageFinalPath, the file ShareImage() sends. The test panel has its own shorter
 * routine that leaves this state alone.
 */
#include "photo/GeneralScript.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "photo/CaptureNames.h"
#include "services/AssignAdIds_CB.h"
#include "services/DeviceProfile.h"

namespace {

constexpr const char* kCaptureFolder = "Quorbel";

} // namespace

void GeneralScript::install(engine::Engine& engine) {
    // Created in the persistent scene, so routines and the last photo's path outlive a change of
    // scene.
    engine.persistentScene().createObject("GeneralScript").addComponent<GeneralScript>();
}

void GeneralScript::awake() {
    engine::Published<GeneralScript>::publishIfFirst();
    services::ErrorReporter::publishIfFirst();
}

void GeneralScript::start() {
    isExceptionHandlingSetup = false;
    SetupExceptionHandling();
}

void GeneralScript::SetupExceptionHandling() {
    if (isExceptionHandlingSetup) return;
    isExceptionHandlingSetup = true;
    // The sink holds a Ref instead of a bare this, so a line logged after the component is gone
    // finds null and is dropped. HandleException() must not write to the log itself: its line
    // would come back through this sink.
    engine::log().addSink([self = engine::Ref<GeneralScript>(this)](std::string_view line) {
        if (auto* script = self.get()) script->HandleException(line, "", "Log");
    });
}

void GeneralScript::SendExceptionEmail(const std::string& exception, const std::string& function) {
    engine::log().write("GeneralScript: " + function + ": " + exception);
}

void GeneralScript::TakeScreenShot(engine::GameObject* objectToTempHide, engine::GameObject* objectToShowOnScreenShot) {
    requestCapture(objectToTempHide, objectToShowOnScreenShot, Then::Share);
}

void GeneralScript::TakeAutoScreenShot(engine::GameObject* objectToTempHide, engine::GameObject* objectToShowOnScreenShot) {
    requestCapture(objectToTempHide, objectToShowOnScreenShot, Then::Preview);
}

void GeneralScript::requestCapture(engine::GameObject* hide, engine::GameObject* show, Then then) {
    currentDateTime = engine().clock().localTicks();
    // Set before the routine starts, because capture() reads the name from this member when it
    // builds the path.
    fileNameByDate = capture_names::fileNameByDate(currentDateTime);
    // The pointers become Refs here, so an object destroyed during the routine's waits is skipped
    // instead of being touched.
    engine().routines().start(*this, capture(hide, show, then));
}

std::optional<engine::Texture> GeneralScript::readScreen() const {
    if (!platform.readScreen) return std::nullopt;
    auto* device = services::DeviceProfile::instance;
    // Without a device profile the picture is read at 1080 by 1920.
    return platform.readScreen(device ? device->screenWidth : 1080, device ? device->screenHeight : 1920);
}

// Polls with a zero timeout so the main loop is never blocked. The future must come from work
// already under way: a deferred one never reports ready and would keep this waiting for good. ok
// refers to a local of the awaiting routine, which stays alive while it is suspended here.
engine::Routine GeneralScript::whenReady(std::future<bool> answer, bool& ok) {
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame();
    ok = answer.get();
}

engine::Routine GeneralScript::capture(engine::Ref<engine::GameObject> hide, engine::Ref<engine::GameObject> show, Then then) {
    if (auto* object = hide.get()) object->setActive(false);
    if (auto* object = show.get()) object->setActive(true);
    // The changes above reach the screen only once a frame has been drawn, so reading earlier
    // would still catch the hidden object.
    co_await engine::EndOfFrame();
    textureToSave = readScreen();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    // Restored before the checks below, so a capture that could not be read or written still puts
    // both objects back.
    if (auto* object = hide.get()) object->setActive(true);
    if (auto* object = show.get()) object->setActive(false);
    if (!textureToSave || !platform.writePngAsync) co_return;

    // A request at 9:05:03 on 7 May 2024 gives "TempImages202457_953.png".
    auto file = platform.persistentDataPath / kCaptureFolder / ("TempImages" + fileNameByDate + ".png");
    bool ok = false;
    // The picture is copied into the call, since textureToSave keeps the last capture.
    co_await whenReady(platform.writePngAsync(*textureToSave, file), ok);
    if (!ok) {
        engine::log().write("GeneralScript: the photo could not be written to " + file.string());
        co_return;
    }
    // Reached only after a successful write; a failure leaves the previous photo's path in place.
    imageFinalPath = file.string();
    if (then == Then::Share) {
        ShareImage();
        co_return;
    }
    engine().device().vibrate();
    // The preview is loaded back from the written file, and receives null if that file cannot be
    // read or decoded.
    if (showCapture) showCapture(LoadSprite(imageFinalPath));
}

// Stops every routine started on this component, the test panel's share included.
void GeneralScript::CancelCapture() { engine().routines().stopAll(*this); }

void GeneralScript::ShareImage() {
    // Nothing is shared until a photo has been written. Without the ad settings object the
    // accompanying text is empty.
    if (imageFinalPath.empty() || !platform.share) return;
    auto* ads = AssignAdIds_CB::instance;
    platform.share(imageFinalPath, "", ads ? ads->textToShare : "");
}

void GeneralScript::TakeSSAndShare() { engine().routines().start(*this, captureForTestPanel()); }

engine::Routine GeneralScript::captureForTestPanel() {
    co_await engine::EndOfFrame();
    auto screen = readScreen();
    if (!screen || !platform.writePngAsync) co_return;
    auto file = platform.temporaryCachePath / "shared img.png";
    bool ok = false;
    // Moved rather than copied, as this local picture is not needed after the write.
    co_await whenReady(platform.writePngAsync(std::move(*screen), file), ok);
    if (ok && platform.share) platform.share(file, "Subject goes here", "Check My Progress");
}

engine::Sprite GeneralScript::LoadSprite(const std::string& path) const {
    if (path.empty() || !platform.readFile) return nullptr;
    auto bytes = platform.readFile(path);
    if (!bytes) return nullptr;
    auto picture = engine::Texture::decodePng(*bytes);
    return picture ? std::make_shared<engine::Texture>(std::move(*picture)) : nullptr;
}

engine::HandlerTable GeneralScript::handlerTable() {
    using G = GeneralScript;
    // Buttons pass no objects to hide or show.
    auto withoutObjects = [](std::string name, void (G::*capture)(engine::GameObject*, engine::GameObject*)) {
        // A pointer to a member function carries no default arguments, so both nulls are passed
        // explicitly. self must point to a GeneralScript, because the cast from void* checks
        // nothing.
        return engine::Handler{std::move(name), engine::ArgKind::None,
                               [capture](void* self, const engine::HandlerArg&) { (static_cast<G*>(self)->*capture)(nullptr, nullptr); }};
    };
    return {withoutObjects("TakeScreenShot", &G::TakeScreenShot), withoutObjects("TakeAutoScreenShot", &G::TakeAutoScreenShot),
            engine::handler("ShareImage", &G::ShareImage), engine::handler("ShareAutoImage", &G::ShareAutoImage),
            engine::handler("TakeSSAndShare", &G::TakeSSAndShare)};
}
