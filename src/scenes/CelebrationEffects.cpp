/*
 * Builds effect objects under a given parent: a firework show, a star with its path, a glint and a
 * title card that drops in. Fireworks share one template, launch, which joins a rigid body, a
 * constant force, a particle trail and a picture, then adds the component class named by its
 * template argument. That class also selects the row of kFireworkTimings that sets the flight
 * time. Each add function returns the new object, already attached, so the caller can move, hide
 * or look it up.
 */
#include "scenes/CelebrationEffects.h"

#include "competition/effects/Blink2.h"
#include "competition/effects/DropInPanels.h"
#include "competition/effects/Fireworks.h"
#include "competition/effects/flying_star.h"
#include "engine/ParticleSystem.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace celebration {


namespace {

// Starting height of every firework; the climb is measured from here, so moving it changes the
// thrust as well as the start.
constexpr float kBottom = -1000;

// Where each firework starts, its sideways drift, the height where it burns out and its
// sparkles' colour: a fan across the screen.
struct Launch {
    float x;
    // A sideways force, not a speed: like the climb, the shift it causes grows with the square of
    // the time.
    float drift;
    float burnOutY;
    engine::Color sparkle;
};

// Kind must be a component type with a kTypeName, which names the object, and a kRow that is a
// valid index into kFireworkTimings.
template <class Kind>
void launch(engine::GameObject& show, int picture, Launch how) {
    auto& firework = show.addChild(std::string(Kind::kTypeName));
    firework.localPosition = {how.x, kBottom, 0};
    auto& body = firework.addComponent<Rigidbody2D>();
    // From rest, the thrust that reaches the burn-out height just as the firework's time is up.
    const float seconds = kFireworkTimings[Kind::kRow].seconds;
    // Distance from rest is half the acceleration times time squared, solved here for the
    // acceleration. Rocket1 climbs from -1000 to 500, so its value is 2 * 1500 = 3000 divided by
    // its squared seconds. Subtracting the body's gravity in the next line cancels that pull,
    // leaving the climb as computed.
    const float climb = 2 * (how.burnOutY - kBottom) / (seconds * seconds);
    firework.addComponent<ConstantForce2D>().force = {how.drift, climb - body.gravity};
    auto& trail = firework.addComponent<engine::ParticleSystem>();
    trail.emissionRate = 40;
    trail.startSpeed = 120;
    trail.startSize = 14;
    trail.startLifetime = 1.4f;
    trail.gravity = {0, -200};
    trail.color = how.sparkle;
    // Picture 0 gets the bare name without a number. Two fireworks may share a number, as Rocket2
    // and Firecracker2 do, because each picture hangs under its own firework.
    const std::string name = picture == 0 ? "MeshRenderer" : "MeshRenderer" + std::to_string(picture);
    ui::image(firework, name, {0, 0, 0}, {60, 150}, engine::Color::white(), "effects/rocket").raycastTarget = false;
    firework.addComponent<Kind>();
}

} // namespace

engine::GameObject& addFireworks(engine::GameObject& parent) {
    auto& show = parent.addChild("Fireworks");
    launch<Rocket1>(show, 0, {-400, 40, 500, palette::kRose});
    launch<Rocket2>(show, 2, {-200, 20, 650, palette::kMarigold});
    launch<Rocket3>(show, 3, {0, 0, 700, palette::kSeafoam});
    launch<Rocket4>(show, 4, {200, -20, 700, palette::kSky});
    launch<Rocket5>(show, 5, {400, -40, 550, palette::kLilac});
    launch<Firecracker1>(show, 1, {-300, 8, 450, palette::kPetal});
    launch<Firecracker2>(show, 2, {100, 0, 620, palette::kMarigold});
    launch<Firecracker3>(show, 3, {300, -4, 400, palette::kRose});
    return show;
}

engine::GameObject& addFlyingStar(engine::GameObject& parent) {
    // The path is stored in the scene, not in the star, and goes in before the star's component is
    // added. A second star in the same scene writes the same points again and shares them.
    parent.scene()->paths["star_path1"] = {{-380, 760, 0}, {0, 860, 0}, {380, 700, 0}, {700, 820, 0}};
    auto& star = ui::image(parent, "flying_star", {-700, 700, 0}, {160, 160}, engine::Color::white(), "effects/star").gameObject();
    star.getComponent<engine::Image>()->raycastTarget = false;
    auto& trail = star.addComponent<engine::ParticleSystem>();
    // The trail does not begin by itself; it gives no sparkles until something plays it.
    trail.playOnAwake = false;
    trail.emissionRate = 50;
    trail.startSpeed = 60;
    trail.startSize = 12;
    trail.color = palette::kMarigold;
    star.addComponent<flying_star>();
    return star;
}

engine::GameObject& addGlint(engine::GameObject& parent, engine::Vec3 position) {
    auto& glint = ui::image(parent, "Glint", position, {120, 120}, engine::Color::white(), "effects/glint");
    glint.raycastTarget = false;
    glint.gameObject().addComponent<Blink2>();
    return glint.gameObject();
}

engine::GameObject& addAchievementPanel(engine::GameObject& parent, std::string title) {
    auto& panel = parent.addChild("AchievementPanel");
    // The content's resting place is the card's own, so the card sits left of centre by its offset.
    auto& content = ui::image(panel, "Content", PanelOnAchiv::kTo, {700, 520}, engine::Color::white(), "effects/achievement");
    ui::label(content.gameObject(), "Title", {0, 196, 0}, std::move(title), 52, palette::kPlum, true, 380);
    ui::label(content.gameObject(), "Line", {0, 0, 0}, "Style star of the day!", 56, palette::kBerry, true, 560);
    // Cancels the horizontal part only: a kTo.x of 100 would put the panel at -100 and its content
    // back at 0. Any height in kTo still shows.
    panel.localPosition = {-PanelOnAchiv::kTo.x, 0, 0};
    panel.addComponent<PanelOnAchiv>().Content = &content.gameObject();
    return panel;
}

} // namespace celebration
