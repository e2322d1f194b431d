#pragma once
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Math.h"

// The studio's pictures (assets/art/studio/) and its particle effects; its buttons and labels come
// from the UI kit (scenes/ui/Kit.h).
namespace studio_widgets {

// White masks, tinted by the image's colour.
namespace shape {
inline constexpr std::string_view kEllipse = "studio/shape/ellipse";
inline constexpr std::string_view kRounded = "studio/shape/rounded";
inline constexpr std::string_view kSkirt = "studio/shape/skirt";
inline constexpr std::string_view kDiamond = "studio/shape/diamond";
} // namespace shape

// Full-colour pictures.
inline constexpr std::string_view kBackdrop = "studio/backdrop";
inline constexpr std::string_view kTabSelected = "studio/SelectedMainGridBtns";
inline constexpr std::string_view kTab = "studio/UnSelectedMainGridBtns";
inline constexpr std::string_view kSwitchToDress = "studio/switching[0]";
inline constexpr std::string_view kSwitchToMakeUp = "studio/switching[1]";

// A picture that lets touches through to what lies under it.
engine::GameObject& picture(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                            engine::Color color, std::string_view shapePath = {});

// How particles look: particles a second, their life in seconds, speed, size, colour and pull.
struct Particles {
    float emissionRate, lifetime, startSpeed, startSize;
    engine::Color color;
    engine::Vec2 gravity;
};
// An object whose particles stream while it is shown.
engine::GameObject& sparkle(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look);
// An object holding a burst of `seconds` of particles that waits to be played.
engine::GameObject& burst(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look,
                          float seconds);

} // namespace studio_widgets
