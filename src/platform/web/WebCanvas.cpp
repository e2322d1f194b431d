#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <array>

namespace {

enum EventKind { kDown, kMove, kUp, kBack, kForeground };
constexpr int kFieldsPerEvent = 5; // kind, x, y, element width, element height

// The element fills the page; CSS letterboxes the picture inside it. Pointer events cover
// mouse, touch and pen alike; one pointer owns the engine's until it lifts. The back gesture
// pops a history entry pushed for it, which is pushed again so the next one is caught too.
EM_JS(void, fs_canvas_listen, (int width, int height), {
    const canvas = document.getElementById('canvas');
    canvas.width = width;
    canvas.height = height;
    const events = [];
    let owner = null;
    const queue = (kind, event) => events.push([kind, event.offsetX, event.offsetY, canvas.clientWidth, canvas.clientHeight]);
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
        events.push([3, 0, 0, 0, 0]);
    });
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') events.push([4, 0, 0, 0, 0]);
    });
    history.pushState({ game: true }, "");
    window.addEventListener('popstate', () => {
        events.push([3, 0, 0, 0, 0]);
        history.pushState({ game: true }, "");
    });
    Module.fsCanvas = { events: events };
    Module.fsCanvas.context = canvas.getContext('2d');
    Module.fsCanvas.picture = Module.fsCanvas.context.createImageData(width, height);
});

EM_JS(int, fs_canvas_take, (float* out, int capacity), {
    const events = Module.fsCanvas.events;
    const count = Math.min(events.length, capacity);
    for (let i = 0; i < count; ++i) HEAPF32.set(events[i], (out >> 2) + i * 5);
    events.splice(0, count);
    return count;
});

// Rows arrive bottom first; the page's are top first.
EM_JS(void, fs_canvas_present, (const unsigned char* pixels, int width, int height), {
    const picture = Module.fsCanvas.picture;
    const row = width * 4;
    for (let y = 0; y < height; ++y) {
        const from = pixels + (height - 1 - y) * row;
        picture.data.set(HEAPU8.subarray(from, from + row), y * row);
    }
    Module.fsCanvas.context.putImageData(picture, 0, 0);
    if (!Module.fsCanvas.firstFrameMs) {
        Module.fsCanvas.firstFrameMs = performance.now();
        console.log('first frame after ' + Math.round(Module.fsCanvas.firstFrameMs) + ' ms');
    }
});

} // namespace

namespace platform {

WebCanvas::WebCanvas(Size canvas) : canvas_(canvas) { fs_canvas_listen(canvas.width, canvas.height); }

void WebCanvas::pollEvents(engine::Input& input) {
    std::array<float, 16 * kFieldsPerEvent> batch;
    int count;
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
            Size element{static_cast<int>(event[3]), static_cast<int>(event[4])};
            engine::Vec2 point = Letterbox(canvas_, element, element).toCanvas({event[1], event[2]});
            if (static_cast<int>(event[0]) == kDown) input.pressPointer(point);
            else if (static_cast<int>(event[0]) == kMove) input.movePointer(point);
            else input.releasePointer(point);
        }
    }
}

void WebCanvas::present(const engine::Texture& canvas) {
    fs_canvas_present(reinterpret_cast<const unsigned char*>(canvas.pixels().data()), canvas.width(), canvas.height());
}

} // namespace platform
