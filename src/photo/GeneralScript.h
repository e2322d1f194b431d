#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Published.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "photo/PhotoPlatform.h"
#include "services/ErrorReporter.h"

namespace engine {
class Engine;
}

// The app-wide capture-and-share service: photos of the screen kept in the data folder's
// "Quorbel", shared through the share sheet or shown in the studio's preview; and the error
// reporter, to which the ad package hands every failure it catches.
class GeneralScript final : public engine::Behaviour<GeneralScript>,
                            public engine::Published<GeneralScript>,
                            public services::ErrorReporter {
public:
    static constexpr std::string_view kTypeName = "GeneralScript";
    static inline GeneralScript*& _instance = engine::Published<GeneralScript>::instance;

    // Creates the one kept across scenes, as the app does at launch.
    static void install(engine::Engine& engine);

    PhotoPlatform platform;
    std::string productName = "Fashion Studio";
    // Shows a stored photo in the studio's preview; the studio sets it while it is open.
    std::function<void(engine::Sprite photo)> showCapture;

    std::optional<engine::Texture> textureToSave; // the last capture
    std::int64_t currentDateTime = 0;             // local ticks of the last capture request
    std::string fileNameByDate;
    std::string imageFinalPath; // the last PNG written; the file shared next
    bool isExceptionHandlingSetup = false;

    // The first instance created holds both places until it is destroyed.
    void awake() override;
    void start() override;

    // Capture, store, then share at once / then show in the studio's preview. The first object
    // is hidden and the second shown while the screen is read.
    void TakeScreenShot(engine::GameObject* objectToTempHide = nullptr, engine::GameObject* objectToShowOnScreenShot = nullptr);
    void TakeAutoScreenShot(engine::GameObject* objectToTempHide = nullptr, engine::GameObject* objectToShowOnScreenShot = nullptr);
    void ShareImage();
    void ShareAutoImage() { ShareImage(); }
    // The player took the photo back: a capture under way shows nothing and shares nothing.
    void CancelCapture();
    // The test panel's share: the screen as "shared img.png" in the cache folder.
    void TakeSSAndShare();
    // A sprite of a PNG file; null when the path is empty or the file is missing or unreadable.
    engine::Sprite LoadSprite(const std::string& path) const;

    void SetupExceptionHandling();
    // There is no crash-report service: these receive what goes wrong and keep it to themselves.
    void HandleException(std::string_view /*condition*/, std::string_view /*stackTrace*/, std::string_view /*type*/) {}
    void SendEmail(std::string_view /*exception*/) {}
    // The failure is noted in the log and goes no further.
    void SendExceptionEmail(const std::string& exception, const std::string& function) override;

    // The whole screen at the phone's screen size; nothing without a platform to read it.
    std::optional<engine::Texture> readScreen() const;
    // Waits for a worker's answer a frame at a time.
    static engine::Routine whenReady(std::future<bool> answer, bool& ok);

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable() {
        return {engine::field("fileNameByDate", &GeneralScript::fileNameByDate),
                engine::field("imageFinalPath", &GeneralScript::imageFinalPath)};
    }

private:
    enum class Then { Share, Preview };

    void requestCapture(engine::GameObject* hide, engine::GameObject* show, Then then);
    engine::Routine capture(engine::Ref<engine::GameObject> hide, engine::Ref<engine::GameObject> show, Then then);
    engine::Routine captureForTestPanel();
};
