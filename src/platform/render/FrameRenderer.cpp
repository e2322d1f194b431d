#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Resources.h"

namespace platform {

namespace {

using engine::PixelRect;

// Two damaged rectangles are drawn as one when that adds little: about what setting up the
// items over one more rectangle costs in pixels, or a quarter of their own area.
constexpr std::int64_t kMergeSlack = 512;
// Pictures whose opacity is remembered, by version: far more than a scene shows.
constexpr std::size_t kMostRemembered = 1024;

PixelGrid gridFor(const engine::Texture& target) {
    const float scale = std::min(static_cast<float>(target.width()) / 1080, static_cast<float>(target.height()) / 1920);
    return {target.width(), target.height(), scale};
}

bool worthMerging(PixelRect a, PixelRect b) {
    const std::int64_t apart = a.area() + b.area();
    return a.united(b).area() <= apart + apart / 4 + kMergeSlack;
}

} // namespace

FrameRenderer::FrameRenderer(engine::Texture& target, const FontFamily& fonts, engine::Color background)
    : target_(target), grid_(gridFor(target)), drawer_(fonts, grid_), rasterizer_(target, grid_.scale), background_(background) {}

const std::vector<PixelRect>& FrameRenderer::render(engine::Engine& engine) {
    engine.resources().settle(false);
    damage_.clear();
    if (++frame_ == 1) damage({0, 0, target_.width(), target_.height()});
    order_.clear();
    items_.clear();
    drawer_.forEachDrawn(engine, [&](const engine::Component& component, const engine::Affine& world) {
        // A picture is decoded when first drawn: at once headless, on a worker in the window.
        if (auto* image = dynamic_cast<const engine::Image*>(&component); image && image->sprite) engine.resources().prepare(image->sprite);
        const std::uint64_t fingerprint = drawer_.fingerprint(component, world);
        auto [entry, isNew] = shown_.try_emplace(&component);
        Shown& shown = entry->second;
        if (isNew || shown.fingerprint != fingerprint) {
            damage(shown.item);
            shown.item = drawer_.draw(component, world);
            shown.fingerprint = fingerprint;
            shown.textureVersion = shown.item.texture ? shown.item.texture->version() : 0;
            damage(shown.item);
        } else {
            damageTexels(shown);
        }
        shown.frame = frame_;
        order_.push_back(&component);
        items_.push_back(&shown.item);
    });
    // What is no longer drawn leaves a hole to fill.
    std::erase_if(shown_, [this](auto& entry) {
        if (entry.second.frame == frame_) return false;
        damage(entry.second.item);
        return true;
    });
    damageRestacked();
    std::swap(order_, lastOrder_);
    if (damage_.empty()) return damage_;

    mergeDamage();
    const std::vector<ClipJob> jobs = jobsForDamage();
    rasterizer_.run(jobs, background_);
    rasterizer_.endFrame();
    return damage_;
}

void FrameRenderer::damage(PixelRect rect) {
    rect = rect.intersected({0, 0, target_.width(), target_.height()});
    if (!rect.empty()) damage_.push_back(rect);
}

void FrameRenderer::damage(const DrawItem& item) {
    for (const PixelRect& part : item.footprint) damage(part);
}

// Painted texels damage the pixels they filter into: one texel more all round, then the pixels
// those texels touch.
void FrameRenderer::damageTexels(Shown& shown) {
    const engine::Texture* texture = shown.item.texture;
    if (!texture || texture->version() == shown.textureVersion) return;
    const PixelRect texels = texture->changedSince(shown.textureVersion);
    shown.textureVersion = texture->version();
    if (texels.empty()) return;
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (float tx : {float(texels.x - 1), float(texels.x + texels.width + 1)})
        for (float ty : {float(texels.y - 1), float(texels.y + texels.height + 1)}) {
            const engine::Vec2 at = shown.item.texelToCanvas.apply({tx, ty});
            const double x = grid_.pixelX(at.x), y = grid_.pixelY(at.y);
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    if (!(left <= right && bottom <= top)) return damage(shown.item);
    const double x0 = std::max(std::floor(left) - 1, -1.0), y0 = std::max(std::floor(bottom) - 1, -1.0);
    const double x1 = std::min(std::ceil(right) + 1, double(target_.width()) + 1), y1 = std::min(std::ceil(top) + 1, double(target_.height()) + 1);
    damage(PixelRect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}.intersected(shown.item.bounds));
}

// Where two items changed places in the drawing order, both are drawn again: comparing the
// order of the items seen in both frames, an item in the same place kept its place relative to
// every other.
void FrameRenderer::damageRestacked() {
    if (order_ == lastOrder_) return;
    const std::unordered_set<const void*> now(order_.begin(), order_.end()), before(lastOrder_.begin(), lastOrder_.end());
    auto next = lastOrder_.begin();
    for (const void* id : order_) {
        if (!before.contains(id)) continue;
        while (!now.contains(*next)) ++next;
        if (*next != id) {
            damage(shown_.at(id).item);
            damage(shown_.at(*next).item);
        }
        ++next;
    }
}

void FrameRenderer::mergeDamage() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < damage_.size(); ++i)
            for (std::size_t j = i + 1; j < damage_.size();) {
                if (worthMerging(damage_[i], damage_[j])) {
                    damage_[i] = damage_[i].united(damage_[j]);
                    damage_[j] = damage_.back();
                    damage_.pop_back();
                    merged = true;
                } else {
                    ++j;
                }
            }
    }
}

// Each rectangle is drawn from the topmost item that paints all of it opaque, with no clear
// beneath: a full-screen backdrop hides everything before it.
std::vector<ClipJob> FrameRenderer::jobsForDamage() {
    std::vector<ClipJob> jobs;
    for (const PixelRect& rect : damage_) {
        ClipJob job{rect, true, {}};
        std::size_t first = 0;
        for (std::size_t i = items_.size(); i-- > 0;)
            if (covers(*items_[i], rect)) {
                first = i;
                job.clear = false;
                break;
            }
        for (std::size_t i = first; i < items_.size(); ++i) {
            const DrawItem& item = *items_[i];
            if (item.bounds.intersected(rect).empty()) continue;
            for (const Triangle& triangle : item.triangles) job.triangles.push_back(&triangle);
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

bool FrameRenderer::covers(const DrawItem& item, PixelRect rect) {
    return item.cover.contains(rect) && (!item.texture || opaque(*item.texture));
}

bool FrameRenderer::opaque(const engine::Texture& texture) {
    if (opaqueVersions_.size() > kMostRemembered) opaqueVersions_.clear();
    auto [entry, isNew] = opaqueVersions_.try_emplace(texture.version());
    if (isNew)
        entry->second = std::all_of(texture.pixels().begin(), texture.pixels().end(), [](engine::Rgba p) { return p.a == 255; });
    return entry->second;
}

} // namespace platform
