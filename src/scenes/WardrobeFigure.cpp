/*
 * Hangs the wardrobe's garment, accessory and face parts on a model that already has its body, and
 * gives many of them short animations. Each part is an image that ignores taps; most start
 * inactive and without a picture. Drawing order is sibling order, so garments are slotted in
 * relative to parts already on the model, and the sequence of calls decides what covers what. The
 * growing animations remember the scale a part has when they are made, so that scale must be final
 * by then.
 */
#include "scenes/WardrobeFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "scenes/WardrobePictures.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using wardrobe_pictures::Frame;

// ---- The parts' short animations; each ends on the part's resting pose. ----

// Grows from `from` of its size to full size, overshooting a little.
engine::AnimationState pop(std::string name, float seconds, const GameObject& part, float from) {
    // Copied now and captured by value, so a replay aims for the true resting size even if the
    // part was left half grown.
    const Vec3 rest = part.localScale;
    return {std::move(name), seconds, false, {}, [=](GameObject& o, float s) {
                // `k` runs from `from` to 1, passing 1 briefly on the way: with 0.94 the train
                // starts at 94% of its size. Clamping the time holds the final pose if `s` runs
                // past `seconds`.
                float k = engine::lerp(from, 1.f, engine::applyEase(engine::Ease::OutBack, std::min(s / seconds, 1.f)));
                o.localScale = {rest.x * k, rest.y * k, rest.z};
            }};
}

// Sways about its centre and settles.
engine::AnimationState sway(std::string name, float seconds, float degrees) {
    return {std::move(name), seconds, false, {}, [=](GameObject& o, float s) {
                float t = std::min(s / seconds, 1.f);
                // Two full swings that fade out: with 8 degrees, an eighth of the way in gives
                // sin(pi/2) = 1 times 7/8, so 7 degrees. The angle is written outright, not added
                // to an earlier one, so this suits parts that rest at 0.
                o.localRotation = degrees * std::sin(t * 4 * 3.14159265f) * (1 - t);
            }};
}

// ---- Parts. ----

// A hidden part in its rectangle, its picture set when an item is worn.
GameObject& layer(GameObject& parent, std::string name, const Frame& frame, engine::Sprite picture = {}, bool shown = false) {
    auto& part = parent.addChild(std::move(name));
    part.localPosition = {frame.centre.x, frame.centre.y, 0};
    part.size = frame.size;
    auto& image = part.addComponent<engine::Image>();
    image.sprite = std::move(picture);
    // Clothes cover much of the figure and would otherwise catch taps meant for what lies beneath
    // them.
    image.raycastTarget = false;
    part.setActive(shown);
    return part;
}

// Puts a new part right after a sibling, so it draws just above it.
GameObject& after(GameObject& sibling, GameObject& part) {
    // Repeated calls with the same sibling stack in reverse: the part added last ends up lowest,
    // directly above the sibling.
    part.setSiblingIndex(sibling.siblingIndex() + 1);
    return part;
}

// The part must already be on the model, as the result is dereferenced at once.
GameObject& find(GameObject& model, std::string_view name) { return *model.find(name); }

void addGarments(GameObject& model, engine::Resources& art) {
    using namespace wardrobe_pictures;
    auto& back = layer(model, "longDressBack", kDressBackFrame);
    back.setSiblingIndex(0); // a train falls behind the whole figure
    back.addComponent<engine::Animator>().addState(pop("TrainSway", 0.6f, back, 0.94f));

    auto& shoes = after(find(model, "Char"), layer(model, "Shoes", kShoesFrame));
    auto& drawIn = *shoes.getComponent<engine::Image>();
    drawIn.fillMethod = engine::FillMethod::Vertical;
    drawIn.fillOrigin = 0; // from the soles up

    // Dresses over the default one; the necklace over either.
    auto& dress = find(model, "DefaultDress");
    // Each insert pushes the earlier ones up, giving DefaultDress, LongDress, suit, Nacklace from
    // bottom to top.
    after(dress, layer(model, "Nacklace", kNecklaceFrame));
    auto& suit = after(dress, layer(model, "suit", kShortDressFrame));
    suit.addComponent<engine::Animator>().addState(pop("DressAnim", 0.45f, suit, 0.92f));
    auto& longDress = after(dress, layer(model, "LongDress", kLongDressFrame));
    longDress.addComponent<engine::Animator>().addState(pop("DressAnim", 0.45f, longDress, 0.92f));

    // Sleeves, scarf and what the hands hold, over the arms.
    auto& arms = find(model, "LeftArm");
    // These too are added topmost first. From the arm upwards the result is logDresArm, SuitArm,
    // LongDressDupata, Bangel, Bag, SideItemdef, SideItemdef2, so moving a line changes what
    // covers what.
    auto& secondItem = after(arms, layer(model, "SideItemdef2", kSideItem2Frame));
    auto& secondAnimation = secondItem.addComponent<engine::Animator>();
    secondAnimation.addState(pop("sideItem2", 0.4f, secondItem, 0.8f));
    secondAnimation.addState(sway("guitarr2", 0.8f, 8));
    auto& sideItem = after(arms, layer(model, "SideItemdef", kSideItemFrame));
    sideItem.addComponent<engine::Animator>().addState(pop("Pop", 0.35f, sideItem, 0.8f));
    auto& bag = after(arms, layer(model, "Bag", kBagFrame));
    bag.addComponent<engine::Animator>().addState(sway("Swing", 0.7f, 7));
    after(arms, layer(model, "Bangel", kBangleFrame));
    auto& scarf = after(arms, layer(model, "LongDressDupata", kScarfFrame, art.sprite(kScarf)));
    scarf.addComponent<engine::Animator>().addState(sway("LongDressHandANim", 0.6f, 3));
    auto& shortSleeves = after(arms, layer(model, "SuitArm", kSleevesFrame));
    shortSleeves.addComponent<engine::Animator>().addState(pop("RightArm", 0.35f, shortSleeves, 0.85f));
    auto& longSleeves = after(arms, layer(model, "logDresArm", kSleevesFrame));
    longSleeves.addComponent<engine::Animator>().addState(pop("LongDressHandANim", 0.4f, longSleeves, 0.85f));
}

void dressFace(GameObject& model, engine::Resources& art) {
    using namespace wardrobe_pictures;
    auto& head = find(model, "Head");
    layer(head, "Blush", kBlushFrame);
    // The two lenses differ only in the sign of x, 27 and -27. They and the eye shade start shown,
    // because they have default pictures.
    for (auto [name, x] : {std::pair{"EyeLensePaint", kEyeX}, std::pair{"EyeLensePaint1", -kEyeX}})
        layer(head, name, {{x, kEyeY}, kLensFrame.size}, art.sprite(kDefaultLens), true);
    layer(head, "eyeShade", kEyeShadeFrame, art.sprite(kDefaultEye), true);
    auto& mask = layer(head, "Mask", kMaskFrame);
    mask.addComponent<engine::Animator>().addState(pop("Pop", 0.35f, mask, 0.85f));

    auto& hair = find(model, "HairNew");
    hair.addComponent<engine::Animator>().addState(pop("HairBounce", 0.4f, hair, 0.95f));
    // `layer` puts the part at its frame's centre, the origin, so the real place on the model has
    // to be set afterwards.
    after(hair, layer(model, "Earings", kEarringsFrame)).localPosition = kEarringsPosition;
}

} // namespace

// Char, DefaultDress, LeftArm, Head and HairNew must be on the model beforehand. Each call adds a
// fresh set of parts, so call it once per model.
void dressFigure(GameObject& model) {
    auto& art = model.engine().resources();
    addGarments(model, art);
    dressFace(model, art);
}
