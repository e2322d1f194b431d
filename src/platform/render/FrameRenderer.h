#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "platform/render/Font.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SoftwareRasterizer.h"

namespace platform {

// Keeps a target picture up to date with the frame at the cost of what changed: each call
// compares what the components show with the last call (moved, shown, hidden, retinted,
// restacked, new text, painted texels) and redraws only the damaged rectangles. The 1080 x 1920
// canvas is scaled to fit the target, centred.
class FrameRenderer {
public:
    FrameRenderer(engine::Texture& target, const FontFamily& fonts, engine::Color background = engine::Color::black());

    // The rectangles redrawn, all of the target the first time; none when nothing changed.
    const std::vector<engine::PixelRect>& render(engine::Engine& engine);

private:
    struct Shown {
        std::uint64_t fingerprint = 0;
        std::uint64_t frame = 0;
        std::uint64_t textureVersion = 0;
        DrawItem item;
    };

    void damage(engine::PixelRect rect);
    void damage(const DrawItem& item);
    void damageTexels(Shown& shown);
    void damageRestacked();
    void mergeDamage();
    std::vector<ClipJob> jobsForDamage();
    bool covers(const DrawItem& item, engine::PixelRect rect);
    bool opaque(const engine::Texture& texture);

    engine::Texture& target_;
    PixelGrid grid_;
    SceneDrawer drawer_;
    SoftwareRasterizer rasterizer_;
    engine::Color background_;
    std::uint64_t frame_ = 0;
    std::unordered_map<const void*, Shown> shown_;
    std::vector<const void*> order_, lastOrder_;
    std::vector<const DrawItem*> items_;
    std::vector<engine::PixelRect> damage_;
    std::unordered_map<std::uint64_t, bool> opaqueVersions_;
};

} // namespace platform
