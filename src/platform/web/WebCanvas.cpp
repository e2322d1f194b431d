#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

namespace {

enum EventKind { kDown, kMove, kUp, kBack, kForeground };
constexpr int kFieldsPerEvent = 3; // kind, x, y in the element's CSS pixels

// Pointer events cover mouse, touch and pen alike; one pointer owns the engine's until it lifts.
// The back gesture pops a history entry pushed for it, which is pushed again so the next one is
// caught too. The element's size is watched (a zoom resizes it too) and applied, in device
// pixels, when the next frame is shown.
EM_JS(void, fs_canvas_listen, (), {
    const canvas = document.getElementById('canvas');
    const events = [];
    const ratio = () => window.devicePixelRatio || 1;
    const page = {
        events: events,
        context: canvas.getContext('2d'),
        css: [canvas.clientWidth, canvas.clientHeight],
        pixels: [Math.round(canvas.clientWidth * ratio()), Math.round(canvas.clientHeight * ratio())],
    };
    Module.fsCanvas = page;
    new ResizeObserver(entries => {
        const css = entries[entries.length - 1].contentBoxSize[0];
        page.css = [css.inlineSize, css.blockSize];
        page.pixels = [Math.round(css.inlineSize * ratio()), Math.round(css.blockSize * ratio())];
    }).observe(canvas);
    let owner = null;
    const queue = (kind, event) => events.push([kind, event.offsetX, event.offsetY]);
    canvas.addEventListener('pointerdown', event => {
        if (owner !== null || event.button !== 0) return;
        owner = event.pointerId;
        canvas.setPointerCapture(owner);
        queue(0, event);
    });
    canvas.addEventListener('pointermove', event => { if (event.pointerId === owner) queue(1, event); });
    const lift = event => {
        if (event.pointerId !== owner) return;
        owner = null;
        queue(2, event);
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    window.addEventListener('keydown', event => {
        if (event.repeat || (event.key !== 'Escape' && event.key !== 'Backspace')) return;
        event.preventDefault();
        events.push([3, 0, 0]);
    });
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') events.push([4, 0, 0]);
    });
    history.pushState({ game: true }, "");
    window.addEventListener('popstate', () => {
        events.push([3, 0, 0]);
        history.pushState({ game: true }, "");
    });
});

EM_JS(int, fs_canvas_take, (float* out, int capacity), {
    const events = Module.fsCanvas.events;
    const count = Math.min(events.length, capacity);
    for (let i = 0; i < count; ++i) HEAPF32.set(events[i], (out >> 2) + i * 3);
    events.splice(0, count);
    return count;
});

// CSS width and height, then device pixels across and down.
EM_JS(void, fs_canvas_size, (int* out), {
    const page = Module.fsCanvas;
    HEAP32.set([Math.round(page.css[0]), Math.round(page.css[1]), page.pixels[0], page.pixels[1]], out >> 2);
});

EM_JS(int, fs_canvas_stale, (), {
    const canvas = Module.fsCanvas.context.canvas;
    return canvas.width !== Module.fsCanvas.pixels[0] || canvas.height !== Module.fsCanvas.pixels[1];
});

// Setting the size clears the element; the whole picture follows at once.
EM_JS(void, fs_canvas_resize, (), {
    const canvas = Module.fsCanvas.context.canvas;
    canvas.width = Module.fsCanvas.pixels[0];
    canvas.height = Module.fsCanvas.pixels[1];
});

// The rows, top first, are read in place from the game's memory; the page copies them.
EM_JS(void, fs_canvas_put, (const unsigned char* rows, int width, int height, int left, int top), {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rows, width * height * 4);
    Module.fsCanvas.context.putImageData(new ImageData(pixels, width, height), left, top);
});

EM_JS(void, fs_canvas_shown, (), {
    if (Module.fsCanvas.firstFrameMs) return;
    Module.fsCanvas.firstFrameMs = performance.now();
    console.log('first frame after ' + Math.round(Module.fsCanvas.firstFrameMs) + ' ms');
});

} // namespace

namespace platform {

WebCanvas::WebCanvas(Size canvas) : canvas_(canvas) { fs_canvas_listen(); }

Letterbox WebCanvas::letterbox() const {
    std::array<int, 4> size;
    fs_canvas_size(size.data());
    return Letterbox(canvas_, {size[0], size[1]}, {size[2], size[3]});
}

bool WebCanvas::needsRepaint() const { return fs_canvas_stale(); }

bool WebCanvas::pollEvents(engine::Input& input) {
    std::array<float, 16 * kFieldsPerEvent> batch;
    int count;
    const Letterbox shown = letterbox();
    while ((count = fs_canvas_take(batch.data(), 16)) > 0) {
        for (int i = 0; i < count; ++i) {
            const float* event = &batch[static_cast<std::size_t>(i * kFieldsPerEvent)];
            if (static_cast<int>(event[0]) == kBack) {
                input.pressBack();
                continue;
            }
            if (static_cast<int>(event[0]) == kForeground) {
                cameBack_ = true;
                continue;
            }
            engine::Vec2 point = shown.toCanvas({event[1], event[2]});
            if (static_cast<int>(event[0]) == kDown) input.pressPointer(point);
            else if (static_cast<int>(event[0]) == kMove) input.movePointer(point);
            else input.releasePointer(point);
        }
    }
    return true;
}

void WebCanvas::present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) {
    const ScreenRect view = viewport();
    if (canvas.width() != view.width || canvas.height() != view.height) return; // resized: the next frame fits
    const engine::PixelRect all{0, 0, canvas.width(), canvas.height()};
    if (needsRepaint()) {
        fs_canvas_resize();
        changed = {&all, 1};
    }
    for (const engine::PixelRect& r : changed) {
        rows_.resize(static_cast<std::size_t>(r.width) * r.height);
        // Canvas rows run bottom up, the page's top down.
        for (int row = 0; row < r.height; ++row) {
            const engine::Rgba* from = canvas.pixels().data() + static_cast<std::size_t>(r.y + r.height - 1 - row) * canvas.width() + r.x;
            std::copy_n(from, r.width, rows_.data() + static_cast<std::size_t>(row) * r.width);
        }
        const int top = view.y + canvas.height() - (r.y + r.height);
        fs_canvas_put(reinterpret_cast<const unsigned char*>(rows_.data()), r.width, r.height, view.x + r.x, top);
    }
    if (!changed.empty()) fs_canvas_shown();
}

} // namespace platform
