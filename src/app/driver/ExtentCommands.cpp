#include <algorithm>
#include <limits>

#include "app/driver/Commands.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace driver {

namespace {

std::string number(float v) { return engine::FieldCodec<float>::write(v); }

// A rectangle in canvas units (the centre of the canvas at the origin, y up, as positions read).
struct Extent {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    bool empty() const { return left > right; }
    float width() const { return empty() ? 0 : right - left; }
    float height() const { return empty() ? 0 : top - bottom; }
    std::string describe() const {
        return "(" + number(left) + ", " + number(bottom) + ") to (" + number(right) + ", " + number(top) + ")";
    }
};

bool drawn(const engine::GameObject& object) {
    const auto* graphic = object.getComponent<engine::Graphic>();
    return graphic && graphic->enabled();
}

// The union of the drawn rectangles of an object and of every shown object under it.
void addExtent(const engine::GameObject& object, Extent& extent) {
    if (!object.activeInHierarchy()) return;
    if (drawn(object)) {
        const engine::Affine world = object.worldMatrix();
        const engine::Vec2 half = object.size * 0.5f;
        for (engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                                    engine::Vec2{-half.x, half.y}, engine::Vec2{half.x, half.y}}) {
            const engine::Vec2 p = world.apply(corner);
            extent.left = std::min(extent.left, p.x);
            extent.right = std::max(extent.right, p.x);
            extent.bottom = std::min(extent.bottom, p.y);
            extent.top = std::max(extent.top, p.y);
        }
    }
    for (const auto& child : object.children()) addExtent(*child, extent);
}

Extent extentOf(Context& ctx, const std::string& name) {
    Extent extent;
    addExtent(findObject(ctx, name), extent);
    return extent;
}

void expectSize(Context& ctx, const Args& a) {
    const Extent extent = extentOf(ctx, a[0]);
    const float width = parseFloat(a[1]), height = parseFloat(a[2]);
    if (extent.width() < width || extent.height() < height)
        throw Failure(a[0] + " size: expected at least " + a[1] + " x " + a[2] + ", actual " + number(extent.width()) +
                      " x " + number(extent.height()));
}

// X Y is the rectangle's lower left corner, W H its size.
void expectInside(Context& ctx, const Args& a) {
    const Extent extent = extentOf(ctx, a[0]);
    const float x = parseFloat(a[1]), y = parseFloat(a[2]), w = parseFloat(a[3]), h = parseFloat(a[4]);
    constexpr float kSlack = 0.5f;
    if (extent.empty() || extent.left < x - kSlack || extent.bottom < y - kSlack || extent.right > x + w + kSlack ||
        extent.top > y + h + kSlack)
        throw Failure(a[0] + " drawn: expected inside (" + a[1] + ", " + a[2] + ") to (" + number(x + w) + ", " +
                      number(y + h) + "), actual " + (extent.empty() ? std::string("nothing") : extent.describe()));
}

} // namespace

std::vector<Command> extentCommands() {
    return {
        {"expect-size", 3, 3, "expect-size OBJECT MINW MINH", expectSize},
        {"expect-inside", 5, 5, "expect-inside OBJECT X Y W H", expectInside},
    };
}

} // namespace driver
