#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cassert>
#include <string_view>

namespace platform {

namespace {

// Two thirds of the display's height leaves room for the task bar and title on any desktop.
Size initialSize(Size canvas) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {canvas.width / 2, canvas.height / 2};
    int height = usable.h * 2 / 3;
    return {height * canvas.width / canvas.height, height};
}

// With no display SDL falls back to drivers that draw nowhere; unless asked for by name, that
// would be a game running unseen, so it counts as having no window.
bool drawsNowhere() {
    std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(Size canvas, std::string* error) {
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
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) return fail("cannot create a renderer");

    // The canvas is mostly shown smaller than it is drawn; smooth scaling keeps text legible.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->texture_ = SDL_CreateTexture(window->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         canvas.width, canvas.height);
    if (!window->texture_) return fail("cannot create the canvas texture");
    SDL_SetTextureBlendMode(window->texture_, SDL_BLENDMODE_NONE);
    return window;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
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
    assert(canvas.width() == canvas_.width && canvas.height() == canvas_.height);
    // The texture keeps the canvas's row order; the flip happens when it is drawn.
    for (const engine::PixelRect& r : changed) {
        SDL_Rect area{r.x, r.y, r.width, r.height};
        const engine::Rgba* first = canvas.pixels().data() + static_cast<std::size_t>(r.y) * canvas.width() + r.x;
        SDL_UpdateTexture(texture_, &area, first, canvas.width() * 4);
    }
    needsRepaint_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ScreenRect view = letterbox().viewport();
    SDL_Rect target{view.x, view.y, view.width, view.height};
    // Our row 0 is the bottom one; SDL's is the top.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, &target, 0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(renderer_);
}

Letterbox SdlWindow::letterbox() const {
    Size window, drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height);
    return Letterbox(canvas_, window, drawable);
}

engine::Vec2 SdlWindow::toCanvas(float windowX, float windowY) const { return letterbox().toCanvas({windowX, windowY}); }

void SdlWindow::handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        needsRepaint_ = true;
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE))
            input.pressBack();
        break;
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
