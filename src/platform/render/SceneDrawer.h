#pragma once
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace platform {

// Turns what the scenes show into triangles: the Images, Texts and particles of active objects
// with enabled components, in scene order (parents before children, later siblings on top).
class SceneDrawer {
public:
    // pixelScale is screen pixels per canvas unit: text is drawn from the atlas sharpest there.
    explicit SceneDrawer(const FontFamily& fonts, float pixelScale = 1) : fonts_(fonts), pixelScale_(pixelScale) {}

    // The active scene, then the kept objects on top of it.
    void drawFrame(engine::Engine& engine, DrawList& out) const;
    void drawScene(const engine::Scene& scene, DrawList& out) const;

private:
    void drawObject(const engine::GameObject& object, DrawList& out) const;
    void drawImage(const engine::Image& image, DrawList& out) const;
    void drawText(const engine::Text& text, DrawList& out) const;
    void drawParticles(const engine::ParticleSystem& particles, DrawList& out) const;

    const FontFamily& fonts_;
    float pixelScale_;
};

} // namespace platform
