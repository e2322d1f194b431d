#pragma once

namespace engine {
class Engine;
}

// The menu tune under every screen but the studios, which play their own; buttons click.
void installSceneMusic(engine::Engine& engine);
