/*
 * Recolours the particle system on its own object, doing nothing when there is none.
 */
#include "studio/decorations/ScreenTouchParticles.h"

#include "engine/GameObject.h"

void particle_ss::ColorChange(float r, float g, float b, float a) {
    if (auto* particles = gameObject().getComponent<engine::ParticleSystem>()) particles->color = {r, g, b, a};
}
