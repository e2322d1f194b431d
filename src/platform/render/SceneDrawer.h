#pragma once
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace platform {

// What one component puts on screen, with what it takes to tell how a later frame differs.
struct DrawItem {
    std::vector<Triangle> triangles;
    // Pixels it may touch: one box, or a box a particle.
    std::vector<engine::PixelRect> footprint;
    engine::PixelRect bounds;
    // Pixels it paints opaque whatever lies beneath, provided its picture (if any) is opaque.
    engine::PixelRect cover;
    // An image's picture, and where its texels land, so that painting a few texels damages only
    // the pixels over them.
    const engine::Texture* texture = nullptr;
    engine::Affine texelToCanvas;
};

// Turns what the scenes show into triangles: the Images, Texts and particles of active objects
// with enabled components, in scene order (parents before children, later siblings on top).
class SceneDrawer {
public:
    // Text is drawn from the atlas sharpest at the grid's pixel size.
    SceneDrawer(const FontFamily& fonts, PixelGrid grid) : fonts_(fonts), grid_(grid) {}

    // Visits the drawn components in drawing order, the active scene's and then the kept
    // objects', each with its object's world matrix.
    template <class Visit>
    void forEachDrawn(engine::Engine& engine, Visit&& visit) const {
        if (auto* scene = engine.activeScene())
            for (auto& root : scene->roots()) walk(*root, engine::Affine{}, visit);
        for (auto& root : engine.persistentScene().roots()) walk(*root, engine::Affine{}, visit);
    }

    // Everything that decides the component's pixels but the content of its picture, hashed.
    std::uint64_t fingerprint(const engine::Component& component, const engine::Affine& world) const;
    DrawItem draw(const engine::Component& component, const engine::Affine& world) const;

private:
    template <class Visit>
    static void walk(const engine::GameObject& object, const engine::Affine& parent, Visit& visit) {
        if (!object.activeSelf()) return;
        const engine::Affine world = parent * localMatrix(object);
        for (auto& component : object.components())
            if (component->enabled() && isDrawn(*component)) visit(*component, world);
        for (auto& child : object.children()) walk(*child, world, visit);
    }
    static bool isDrawn(const engine::Component& component);
    static engine::Affine localMatrix(const engine::GameObject& object);

    void drawImage(const engine::Image& image, const engine::Affine& world, DrawItem& out) const;
    void drawText(const engine::Text& text, const engine::Affine& world, DrawItem& out) const;
    void drawParticles(const engine::ParticleSystem& particles, const engine::Affine& world, DrawItem& out) const;
    engine::PixelRect boundsOf(const Triangle* first, const Triangle* end) const;

    const FontFamily& fonts_;
    PixelGrid grid_;
};

} // namespace platform
