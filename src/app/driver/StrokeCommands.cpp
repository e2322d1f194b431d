#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Game.h"
#include "app/driver/Commands.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Texture.h"
#include "studio/Drawable.h"

namespace driver {

namespace {


// A finger's stroke as a player paints: press on the object, move through each canvas point in
// turn, each leg taking SECONDS, and lift at the last.
void dragThrough(Context& ctx, const Args& a) {
    if (a.size() % 2 != 0) throw Malformed("every point needs an X and a Y");
    std::vector<engine::Vec2> through;
    for (std::size_t i = 2; i < a.size(); i += 2) through.push_back({parseFloat(a[i]), parseFloat(a[i + 1])});
    stroke(ctx, findObject(ctx, a[0]).position().xy(), through, parseAmount(a[1], 60));
}

// A finger's stroke from a canvas point rather than an object: what a recorded session replays,
// from exactly where the player pressed. One point after the first is a press, a short hold and a
// lift: a tap on that point.
void dragAt(Context& ctx, const Args& a) {
    if (a.size() % 2 != 1) throw Malformed("every point needs an X and a Y");
    std::vector<engine::Vec2> through;
    for (std::size_t i = 3; i < a.size(); i += 2) through.push_back({parseFloat(a[i]), parseFloat(a[i + 1])});
    stroke(ctx, {parseFloat(a[1]), parseFloat(a[2])}, through, parseAmount(a[0], 60));
}

// How many pixels of a face layer differ from its unpainted picture, on its feature's mask
// ("inside": where the mask is not clear) or off it ("outside"); a layer without a mask has no
// outside.
void expectPainted(Context& ctx, const Args& a) {
    auto& layer = findObject(ctx, a[0]);
    auto* drawable = layer.getComponent<Drawable>();
    auto* image = layer.getComponent<engine::Image>();
    if (!drawable || !image || !image->sprite) throw Malformed(inQuotes(a[0]) + " is not a paint layer");
    if (a[1] != "inside" && a[1] != "outside") throw Malformed("expected inside or outside, not " + inQuotes(a[1]));
    const bool inside = a[1] == "inside";
    const int least = parseInt(a[2]), most = parseInt(a[3]);

    const auto& pixels = image->sprite->pixels();
    const engine::Texture* unpainted = drawable->defaultImage.get();
    const engine::Texture* mask = drawable->mask.get();
    if ((unpainted && unpainted->pixels().size() != pixels.size()) || (mask && mask->pixels().size() != pixels.size()))
        throw Failure(inQuotes(a[0]) + "'s pictures differ in size");
    int painted = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool onFeature = !mask || mask->pixels()[i].a > 0;
        const engine::Rgba before = unpainted ? unpainted->pixels()[i] : engine::Rgba{};
        if (onFeature == inside && pixels[i] != before) ++painted;
    }
    if (painted < least || painted > most)
        throw Failure(inQuotes(a[0]) + ": " + std::to_string(painted) + " pixels painted " + a[1] + " its mask, expected " +
                      std::to_string(least) + " to " + std::to_string(most));
}

} // namespace

std::vector<Command> strokeCommands() {
    return {
        {"drag-through", 4, 2 + 2 * kMostLegs, "drag-through OBJECT SECONDS X Y [X Y ...]", dragThrough},
        {"drag-at", 5, 3 + 2 * kMostLegs, "drag-at SECONDS X Y X Y [X Y ...]", dragAt},
        {"expect-painted", 4, 4, "expect-painted LAYER inside|outside MIN MAX", expectPainted},
    };
}

} // namespace driver
