/*
 * Runs a whole game in a temporary folder and follows photos from the capture call to the PNG on
 * disk. One path goes through GeneralScript, which stores a timed file in the data folder and then
 * previews or shares it. The other goes through the save button, which asks for permission, hides
 * the controls, writes to the gallery under HOME and reports with a toast. Picture files are
 * written by workers, so the tests alternate frames with waiting for them instead of counting
 * frames alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "engine/Log.h"
#include "photo/GeneralScript.h"
#include "photo/TakeImgTovel.h"
#include "platform/DataFolder.h"
#include "platform/PngFiles.h"
#include "platform/SystemClock.h"
#include "services/DeviceProfile.h"
#include "support/TestScene.h"

namespace {

// A whole game with its platform in a data folder of its own, whose HOME holds the gallery.
struct PhotoFlow : ::testing::Test {
    std::filesystem::path dir;
    std::string oldHome;
    std::unique_ptr<Game> game;
    TakeImgTovel* saveButton = nullptr;

    // HOME has to point into the temporary folder before the game is built, so that gallery files
    // land where album() looks and not among the user's own pictures. The clock is fixed because
    // the file names checked below are made from it.
    void SetUp() override {
        char name[] = "/tmp/fs-photo-XXXXXX";
        dir = mkdtemp(name);
        if (const char* value = std::getenv("HOME")) oldHome = value;
        setenv("HOME", (dir / "home").c_str(), 1);
        GameOptions options;
        options.dataDir = dir;
        options.seed = 1;
        game = std::make_unique<Game>(std::move(options));
        game->clock().set(*platform::SystemClock::parse("2024-05-07T09:05:03"));
    }
    void TearDown() override {
        // The game goes first, while its data folder still exists and HOME still leads there; only
        // then is the folder removed.
        game.reset();
        setenv("HOME", oldHome.c_str(), 1);
        std::filesystem::remove_all(dir);
    }

    engine::Engine& engine() { return game->engine(); }
    GeneralScript& photos() { return *GeneralScript::_instance; }
    void frames(int n) { testing_support::runFrames(engine(), n); }
    // Frames until the workers have answered, letting them finish when the frames would outrun them.
    template <class Done>
    void framesUntil(Done done) {
        // Each round runs one frame to let the scripts move on, then blocks until the workers are
        // idle. After 20 rounds it gives up without failing, so the assertions that follow must
        // catch a photo that never came.
        for (int i = 0; i < 20 && !done(); ++i) {
            frames(1);
            platform::waitForPictureWorkers();
        }
    }
    void untilStored() {
        framesUntil([this] { return !photos().imageFinalPath.empty(); });
    }

    // A screen with the save button, its prompt, its preview and one object hidden for the photo.
    void openSaveScreen() {
        testing_support::openScene(engine(), [this](engine::Scene& scene) {
            auto& canvas = scene.createObject("Canvas");
            auto& button = canvas.addChild("SaveBtn");
            auto& prompt = canvas.addChild("PermissionPanel");
            prompt.setActive(false);
            auto& preview = canvas.addChild("Preview");
            preview.setActive(false);
            auto& controls = canvas.addChild("Controls");
            saveButton = &button.addComponent<TakeImgTovel>();
            saveButton->PermissionPanel = &prompt;
            saveButton->preview = &preview;
            saveButton->ToFlase = {&controls};
        });
    }
    bool shown(const char* name) { return engine().find(name)->activeInHierarchy(); }
    std::filesystem::path album() { return dir / "home" / "Pictures" / "Fashion Studio Captures"; }
    int galleryFiles() {
        // A directory_iterator on a missing folder throws, and the album is missing until
        // something is saved, so that case counts as zero files.
        if (!std::filesystem::exists(album())) return 0;
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(album()), {}));
    }
};

TEST_F(PhotoFlow, ACaptureIsAPngOfTheScreensSizeNamedByTheTimeAndShowsInThePreview) {
    services::DeviceProfile::instance->screenWidth = 540;
    services::DeviceProfile::instance->screenHeight = 960;
    engine::Sprite previewed;
    photos().showCapture = [&](engine::Sprite photo) { previewed = std::move(photo); };
    photos().TakeAutoScreenShot();
    untilStored();

    // The date and time parts are joined without leading zeros: 2024, 5, 7 gives 202457 and 9, 5,
    // 3 gives 953.
    auto file = dir / "Quorbel" / "TempImages202457_953.png";
    EXPECT_EQ(photos().imageFinalPath, file.string());
    auto bytes = platform::readFile(file);
    ASSERT_TRUE(bytes);
    auto picture = engine::Texture::decodePng(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    ASSERT_TRUE(previewed);
    EXPECT_EQ(previewed->width(), 540);
    EXPECT_EQ(engine().device().vibrations, 1);
    EXPECT_TRUE(engine().device().openedUrls.empty()); // the preview does not share
}

TEST_F(PhotoFlow, ShareScreenSharesTheStoredFileAndLoadSpriteOfNothingIsNothing) {
    photos().TakeScreenShot();
    untilStored();
    ASSERT_EQ(engine().device().openedUrls.size(), 1u);
    EXPECT_EQ(engine().device().openedUrls[0], "file://" + (dir / "Quorbel" / "TempImages202457_953.png").string());
    EXPECT_FALSE(photos().LoadSprite(""));
    EXPECT_FALSE(photos().LoadSprite((dir / "Quorbel" / "missing.png").string()));
}

// The first press only opens the game's own prompt. Cancelling it records that the prompt was seen
// but not accepted, and that record sends the second press past the prompt to the system's
// permission.
TEST_F(PhotoFlow, DecliningThePromptThenTheSystemSavesNothingAndKeepsTheControls) {
    openSaveScreen();
    engine().device().storagePermission = false;
    saveButton->CaptureScreenshot();
    EXPECT_TRUE(shown("PermissionPanel"));
    saveButton->CancelPermission();
    EXPECT_EQ(engine().prefs().getInt("PermissionPopUpTrue"), 1);
    EXPECT_EQ(engine().prefs().getInt("PermissionAccepted"), 0);

    saveButton->CaptureScreenshot(); // straight to the system, which refuses
    frames(200);
    ASSERT_FALSE(engine().device().toasts.empty());
    EXPECT_EQ(engine().device().toasts.back(), "You have to Accept this Permission to save Photo On your Gallery.");
    EXPECT_TRUE(shown("Controls"));
    EXPECT_EQ(galleryFiles(), 0);
}

// Controls are hidden at once on acceptance and takingScreenshot stays true until the capture is
// done. The preview then replaces the save button while the controls are still hidden, and they
// return only within the later 120 frames.
TEST_F(PhotoFlow, AcceptingSavesToTheGalleryShowsThePreviewAndBringsTheControlsBack) {
    openSaveScreen();
    saveButton->CaptureScreenshot();
    saveButton->GetPermission();
    EXPECT_FALSE(shown("Controls"));
    EXPECT_TRUE(saveButton->takingScreenshot);
    framesUntil([this] { return !saveButton->takingScreenshot; });
    frames(30);
    ASSERT_FALSE(engine().device().toasts.empty());
    EXPECT_EQ(engine().device().toasts.back(), "Image Save To Gallery");
    EXPECT_TRUE(shown("Preview"));
    EXPECT_FALSE(shown("SaveBtn"));
    EXPECT_FALSE(shown("Controls"));
    frames(120);
    EXPECT_TRUE(shown("Controls"));
    ASSERT_EQ(galleryFiles(), 1);
    // Unlike the stored capture, the gallery name pads its date and time with zeros; the 1 after
    // Capture is the number given to the first save of that name.
    auto saved = album() / "Fashion Studio_Capture1_2024-05-07_09-05-03.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(engine::Texture::decodePng(*platform::readFile(saved)));
}

} // namespace
