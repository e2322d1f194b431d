/*
 * Looks the stage up through the engine on each call and keeps no pointer to it between calls.
 */
#include "progression/LockStage.h"

#include "engine/Engine.h"

LockStage* LockStage::of(engine::Engine& engine) { return engine.findComponent<LockStage>(); }
