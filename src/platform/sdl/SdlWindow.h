#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/Display.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The desktop window: shows the canvas letterboxed and turns the mouse, touches and the keys
// into the engine's one pointer and its back key; F11 and Alt+Enter switch it between a window
// and the full screen. The canvas is drawn at the window's own
// resolution and copied into the window's surface a changed rectangle at a time: with no GPU
// (as on many desktops and under Xvfb) a renderer's scaled copy of the whole canvas each frame
// costs more than all the drawing.
class SdlWindow final : public Display {
public:
    // Null, with the reason, when there is no display or the window cannot be made. The icon is
    // a PNG file; without one the desktop shows its own.
    static std::unique_ptr<SdlWindow> open(Size canvas, const std::filesystem::path& icon, std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool pollEvents(engine::Input& input) override;
    bool shows() const override { return true; }
    ScreenRect viewport() const override { return letterbox().viewport(); }
    void present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) override;
    bool needsRepaint() const override { return needsRepaint_; }
    // The window has the keyboard's focus and is not minimised.
    bool active() const override { return focused_ && !minimised_; }
    bool takeCameBack() override { return std::exchange(cameBack_, false); }
    bool fullscreen() const;

private:
    explicit SdlWindow(Size canvas) : canvas_(canvas) {}
    Letterbox letterbox() const;
    engine::Vec2 toCanvas(float windowX, float windowY) const;
    bool pointerHeld() const { return mouseHeld_ || finger_.has_value(); }
    void handle(const SDL_Event& event, engine::Input& input);
    void handleWindowEvent(std::uint8_t event);
    void setIcon(const std::filesystem::path& icon);
    void toggleFullscreen();

    Size canvas_;
    SDL_Window* window_ = nullptr;
    bool closed_ = false;
    bool needsRepaint_ = true;
    // A new window has the focus; the desktop says when it goes.
    bool focused_ = true;
    bool minimised_ = false;
    bool cameBack_ = false;
    // The engine has one pointer: the mouse or the first finger down owns it until it lifts.
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;
};

} // namespace platform
