#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "platform/DataFolder.h"

namespace platform {

namespace {

// A portrait game wants the height: 85 % of the display's, as far as the task bar leaves room
// (SDL's usable bounds), keeps the thumbnails and labels readable and the title bar on screen.
Size initialSize(Size canvas) {
    SDL_Rect display, usable;
    if (SDL_GetDisplayBounds(0, &display) != 0 || display.h <= 0) return {canvas.width / 2, canvas.height / 2};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = display;
    const int height = std::min(display.h * 85 / 100, usable.h);
    return {height * canvas.width / canvas.height, height};
}

// With no display SDL falls back to drivers that draw nowhere; unless asked for by name, that
// would be a game running unseen, so it counts as having no window.
bool drawsNowhere() {
    std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(Size canvas, const std::filesystem::path& icon, std::string* error) {
    auto fail = [error](const char* what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    // From here on the destructor undoes whatever was made.
    std::unique_ptr<SdlWindow> window(new SdlWindow(canvas));
    if (drawsNowhere()) {
        if (error) *error = "no display found";
        return nullptr;
    }

    Size size = initialSize(canvas);
    window->window_ = SDL_CreateWindow("Fashion Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) return fail("cannot create the window");
    window->setIcon(icon);
    // The window system's own shared-memory picture: SDL would otherwise put a GPU renderer (or
    // its software stand-in) behind the surface and copy all of it every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window->window_)) return fail("cannot draw into the window");
    return window;
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::pollEvents(engine::Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input);
    return !closed_;
}

void SdlWindow::present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) {
    static_assert(sizeof(engine::Rgba) == 4);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const ScreenRect view = viewport();
    if (canvas.width() != view.width || canvas.height() != view.height) return; // resized: the next frame fits
    const engine::PixelRect all{0, 0, canvas.width(), canvas.height()};
    if (needsRepaint_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        changed = {&all, 1};
    }
    std::vector<SDL_Rect> shown;
    for (const engine::PixelRect& r : changed) {
        // Canvas rows run bottom up, the window's top down.
        const int top = view.y + canvas.height() - (r.y + r.height);
        for (int row = 0; row < r.height; ++row) {
            const engine::Rgba* from = canvas.pixels().data() + static_cast<std::size_t>(r.y + r.height - 1 - row) * canvas.width() + r.x;
            auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(top + row) * surface->pitch +
                       (view.x + r.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(r.width, 1, SDL_PIXELFORMAT_RGBA32, from, r.width * 4, surface->format->format, to, surface->pitch);
        }
        shown.push_back({view.x + r.x, top, r.width, r.height});
    }
    if (needsRepaint_) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    needsRepaint_ = false;
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::setIcon(const std::filesystem::path& icon) {
    auto bytes = readFile(icon);
    auto picture = bytes ? engine::Texture::fromFile(std::move(*bytes)) : std::nullopt;
    if (!picture) {
        engine::log().write("window: no icon at " + icon.string());
        return;
    }
    // Textures run bottom row first, SDL's surfaces top row first.
    const int width = picture->width(), height = picture->height();
    std::vector<engine::Rgba> rows(picture->pixels().size());
    for (int row = 0; row < height; ++row)
        std::copy_n(picture->pixels().data() + static_cast<std::size_t>(height - 1 - row) * width, width,
                    rows.data() + static_cast<std::size_t>(row) * width);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface); // the window keeps its own copy
    SDL_FreeSurface(surface);
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::log().write(std::string("window: cannot switch the full screen (") + SDL_GetError() + ")");
    needsRepaint_ = true;
}

void SdlWindow::handleWindowEvent(std::uint8_t event) {
    const bool wasActive = active();
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: break;
    }
    // Restored from the task bar, or back in front after another window had the focus.
    if (!wasActive && active()) cameBack_ = true;
    needsRepaint_ = true;
}

Letterbox SdlWindow::letterbox() const {
    Size window, drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    SDL_GetWindowSizeInPixels(window_, &drawable.width, &drawable.height);
    return Letterbox(canvas_, window, drawable);
}

engine::Vec2 SdlWindow::toCanvas(float windowX, float windowY) const { return letterbox().toCanvas({windowX, windowY}); }

void SdlWindow::handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_KEYDOWN: {
        if (event.key.repeat) break;
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) toggleFullscreen();
        else if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) input.pressBack();
        break;
    }
    // SDL also reports touches as mouse events; those are taken from the finger events instead.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || pointerHeld()) break;
        mouseHeld_ = true;
        input.pressPointer(toCanvas(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
        input.movePointer(toCanvas(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
        mouseHeld_ = false;
        input.releasePointer(toCanvas(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.type == SDL_FINGERDOWN && !pointerHeld()) finger_ = event.tfinger.fingerId;
        if (finger_ != event.tfinger.fingerId) break;
        // Finger positions are fractions of the window.
        int width, height;
        SDL_GetWindowSize(window_, &width, &height);
        engine::Vec2 point = toCanvas(event.tfinger.x * width, event.tfinger.y * height);
        if (event.type == SDL_FINGERDOWN) {
            input.pressPointer(point);
        } else if (event.type == SDL_FINGERMOTION) {
            input.movePointer(point);
        } else {
            finger_.reset();
            input.releasePointer(point);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace platform
