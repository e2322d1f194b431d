/*
 * Feeds made-up events to the real window, opened on SDL's dummy video driver, and checks the
 * state it keeps: in front or not, full screen or not, back key pressed or not. The fixture opens
 * the window before each test, and send() and press() queue one event and poll at once, so the
 * next expectation already sees its effect.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include "engine/Input.h"
#include "platform/AssetFolder.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// The real window on SDL's dummy display, fed the events a desktop sends.
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = platform::SdlWindow::open({1080, 1920}, platform::assetFolder() / "app" / "icon.png", &error);
        EXPECT_TRUE(window) << error;
    }
    ~SdlWindowTest() override {
        // Closes the window while the environment still names the dummy driver.
        window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }

    void send(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
        window->pollEvents(input);
    }
    void press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        window->pollEvents(input);
        input.dispatch({});
    }

    engine::Input input;
    std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(SdlWindowTest, IsInFrontUntilAnotherWindowTakesTheFocusOrItIsMinimised) {
    // The constructor can only record a failed open, so each test stops here rather than use a
    // null window.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->active());
    // The steps build on one another: once minimised, the window stays inactive through a focus
    // gain until it is restored.
    const struct {
        SDL_WindowEventID event;
        bool active;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_MINIMIZED, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, // still minimised
        {SDL_WINDOWEVENT_RESTORED, true},
    };
    for (const auto& step : steps) {
        send(step.event);
        EXPECT_EQ(window->active(), step.active) << "after window event " << step.event;
    }
}

TEST_F(SdlWindowTest, F11AndAltEnterSwitchTheFullScreenAndEscapeStaysTheBackKey) {
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->fullscreen());
    press(SDLK_F11);
    EXPECT_TRUE(window->fullscreen());
    EXPECT_FALSE(input.backPressed());
    // Leaves the full screen that F11 entered.
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(window->fullscreen());
    press(SDLK_RETURN); // Enter alone is no switch
    EXPECT_FALSE(window->fullscreen());
    press(SDLK_ESCAPE);
    EXPECT_TRUE(input.backPressed());
    EXPECT_FALSE(window->fullscreen());
}

} // namespace
