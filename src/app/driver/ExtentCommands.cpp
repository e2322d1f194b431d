#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "platform/Screenshot.h"
#include "platform/render/SceneDrawer.h"

namespace driver {

namespace {

// Canvas units: origin at the centre, y up, as positions and drag points are given.
struct Extent {
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;

    bool empty() const { return left > right; }
    float width() const { return empty() ? 0 : right - left; }
    float height() const { return empty() ? 0 : top - bottom; }
    void add(engine::Vec2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
};

// What the player sees of an object: the pictures and texts it and its shown children draw, as
// the renderer lays them out (a kept aspect, a part fill and a text's own lines included). An
// invisible touch area draws nothing and adds nothing.
void addDrawn(const platform::SceneDrawer& drawer, const engine::GameObject& object, const engine::Affine& parent, Extent& extent) {
    if (!object.activeSelf()) return;
    const engine::Affine world = parent * object.localMatrix();
    for (auto& component : object.components()) {
        auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
        if (!graphic || !component->enabled() || graphic->color.a <= 0) continue;
        auto* image = dynamic_cast<const engine::Image*>(graphic);
        if (!image && !dynamic_cast<const engine::Text*>(graphic)) continue;
        // Measured as the screen would draw it: a picture not drawn yet is decoded first.
        if (image && image->sprite && !image->sprite->hasPixels()) {
            object.engine().resources().prepare(image->sprite);
            object.engine().resources().settle(true);
        }
        for (const platform::Triangle& triangle : drawer.draw(*component, world).triangles)
            for (const platform::Vertex& corner : triangle.corners) extent.add(corner.position);
    }
    for (auto& child : object.children()) addDrawn(drawer, *child, world, extent);
}

Extent drawnExtent(Context& ctx, const std::string& name) {
    auto& object = findObject(ctx, name);
    if (!object.activeInHierarchy()) throw Failure(inQuotes(name) + " is not shown");
    // One canvas unit a pixel: triangle corners come out in canvas units.
    const platform::SceneDrawer drawer(platform::gameFonts(), {1080, 1920, 1});
    const engine::Affine parent = object.parent() ? object.parent()->worldMatrix() : engine::Affine{};
    Extent extent;
    addDrawn(drawer, object, parent, extent);
    if (extent.empty()) throw Failure(inQuotes(name) + " draws nothing");
    return extent;
}

std::string number(float v) { return engine::FieldCodec<float>::write(std::round(v * 10) / 10); }

std::string described(const Extent& e) {
    return number(e.width()) + " x " + number(e.height()) + " from (" + number(e.left) + ", " + number(e.bottom) + ")";
}

void expectSize(Context& ctx, const Args& a) {
    const float minWidth = parseFloat(a[1]), minHeight = parseFloat(a[2]);
    const Extent extent = drawnExtent(ctx, a[0]);
    // Half a unit of slack, as expect-position allows: corners carry float rounding.
    if (extent.width() + 0.5f < minWidth || extent.height() + 0.5f < minHeight)
        throw Failure(a[0] + " drawn size: expected at least " + a[1] + " x " + a[2] + ", actual " + described(extent));
}

void expectInside(Context& ctx, const Args& a) {
    const float x = parseFloat(a[1]), y = parseFloat(a[2]);
    const float w = parseAmount(a[3], 10000), h = parseAmount(a[4], 10000);
    const Extent extent = drawnExtent(ctx, a[0]);
    constexpr float kSlack = 0.5f;
    if (extent.left < x - kSlack || extent.bottom < y - kSlack || extent.right > x + w + kSlack || extent.top > y + h + kSlack)
        throw Failure(a[0] + " drawn: expected inside " + a[3] + " x " + a[4] + " from (" + a[1] + ", " + a[2] + "), actual " +
                      described(extent));
}

} // namespace

std::vector<Command> extentCommands() {
    return {
        {"expect-size", 3, 3, "expect-size OBJECT MINW MINH", expectSize},
        {"expect-inside", 5, 5, "expect-inside OBJECT X Y W H", expectInside},
    };
}

} // namespace driver
