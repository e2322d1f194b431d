#pragma once
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Engine.h"

// Which studio is open. The scene builder states it once, when it builds a studio, and every part
// that behaves by studio asks it here: never the scene's name, and never the cross-scene record,
// whose `FreeMode` only carries the player's choice to the studio about to load.
enum class StudioMode { FreeDress, FreePaint, Competition };

constexpr bool isFree(StudioMode mode) { return mode != StudioMode::Competition; }

// Carried by the studio's root object, beside its controller.
class StudioModeTag final : public engine::Behaviour<StudioModeTag> {
public:
    static constexpr std::string_view kTypeName = "StudioModeTag";

    explicit StudioModeTag(StudioMode mode) : mode(mode) {}
    const StudioMode mode;
};

// The mode of the studio that is open; none outside a studio.
inline std::optional<StudioMode> openStudioMode(const engine::Engine& engine) {
    const auto* tag = engine.findComponent<StudioModeTag>();
    return tag ? std::optional(tag->mode) : std::nullopt;
}
