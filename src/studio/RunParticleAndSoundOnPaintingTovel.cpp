#include "studio/RunParticleAndSoundOnPaintingTovel.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "studio/DressUpTovel.h"
#include "studio/painting/Painting.h"

namespace {

// The face layers are triggers too and overlap the face; only the tools count.
bool isTool(const engine::BoxCollider2D& collider) { return collider.gameObject().tag == "LipsticTool"; }

} // namespace

void RunParticleAndSoundOnPaintingTovel::onTriggerEnter(engine::BoxCollider2D& other) {
    if (auto* studio = DressUpTovel::instance; studio && isTool(other)) studio->painting().PlayParticles(other);
}

void RunParticleAndSoundOnPaintingTovel::onTriggerExit(engine::BoxCollider2D& other) {
    if (auto* studio = DressUpTovel::instance; studio && isTool(other)) studio->painting().StopParticles();
}
