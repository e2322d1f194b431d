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
#include "scenes/WardrobeArt.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using wardrobe_art::Frame;

// ---- The parts' short animations; each ends on the part's resting pose. ----

// Grows from `from` of its size to full size, overshooting a little.
engine::AnimationState pop(std::string name, float seconds, const GameObject& part, float from) {
    const Vec3 rest = part.localScale;
    return {std::move(name), seconds, false, {}, [=](GameObject& o, float s) {
                float k = engine::lerp(from, 1.f, engine::applyEase(engine::Ease::OutBack, std::min(s / seconds, 1.f)));
                o.localScale = {rest.x * k, rest.y * k, rest.z};
            }};
}

// Sways about its centre and settles.
engine::AnimationState sway(std::string name, float seconds, float degrees) {
    return {std::move(name), seconds, false, {}, [=](GameObject& o, float s) {
                float t = std::min(s / seconds, 1.f);
                o.localRotation = degrees * std::sin(t * 4 * 3.14159265f) * (1 - t);
            }};
}

// ---- Parts. ----

GameObject& layer(GameObject& parent, std::string name, const Frame& frame, const engine::Sprite& picture, bool shown) {
    auto& part = parent.addChild(std::move(name));
    part.localPosition = {frame.centre.x, frame.centre.y, 0};
    part.size = frame.size;
    auto& image = part.addComponent<engine::Image>();
    image.sprite = picture;
    image.raycastTarget = false;
    part.setActive(shown);
    return part;
}

// Puts a new part right after a sibling, so it draws just above it.
GameObject& after(GameObject& sibling, GameObject& part) {
    part.setSiblingIndex(sibling.siblingIndex() + 1);
    return part;
}

GameObject& find(GameObject& model, std::string_view name) { return *model.find(name); }

// A first-cut part that now shows one of the skin-tone slot's pictures, untinted.
void reskin(GameObject& part, const engine::Sprite& picture) {
    auto* image = part.getComponent<engine::Image>();
    image->sprite = picture;
    image->color = Color::white();
}

void dressSkin(GameObject& model, engine::Resources& art) {
    // The body picture draws legs, feet, neck and head in one; the left arm is one bent picture.
    for (const char* replaced : {"HairBack", "LeftLeg", "RightLeg", "LeftFoot", "RightFoot", "Neck", "LeftForearm", "LeftHand"})
        find(model, replaced).setActive(false);
    find(model, "Head").getComponent<engine::Image>()->setEnabled(false); // keeps its face on the body's head
    after(find(model, "HairBack"), layer(model, "Char", wardrobe_art::kBodyFrame, art.sprite("ch/1"), true));

    reskin(find(model, "RightArm"), art.sprite("ArmRight/ch1"));
    auto& forearm = find(model, "RightForearm");
    forearm.setName("RighArmHalf");
    reskin(forearm, art.sprite("RightArmsHalf/1"));
    reskin(find(model, "RightHand"), art.sprite("rightHands/1"));
    auto& leftArm = find(model, "LeftArm");
    leftArm.localPosition = {wardrobe_art::kLeftArmFrame.centre.x, wardrobe_art::kLeftArmFrame.centre.y, 0};
    leftArm.size = wardrobe_art::kLeftArmFrame.size;
    leftArm.localRotation = 0;
    reskin(leftArm, art.sprite("ArmLeft/ch1"));
    reskin(find(model, "Chest"), art.sprite(wardrobe_art::tablePath("Chest", 1)));
}

void addGarments(GameObject& model, engine::Resources& art) {
    using namespace wardrobe_art;
    auto& back = after(find(model, "HairBack"), layer(model, "longDressBack", kDressBackFrame, {}, false));
    back.addComponent<engine::Animator>().addState(pop("TrainSway", 0.6f, back, 0.94f));

    auto& shoes = after(find(model, "Char"), layer(model, "Shoes", kShoesFrame, {}, false));
    auto& drawIn = *shoes.getComponent<engine::Image>();
    drawIn.fillMethod = engine::FillMethod::Vertical;
    drawIn.fillOrigin = 0; // from the soles up

    // Dresses over the default one; the necklace over either.
    auto& dress = find(model, "DefaultDress");
    after(dress, layer(model, "Nacklace", kNecklaceFrame, {}, false));
    auto& suit = after(dress, layer(model, "suit", kShortDressFrame, {}, false));
    suit.addComponent<engine::Animator>().addState(pop("DressAnim", 0.45f, suit, 0.92f));
    auto& longDress = after(dress, layer(model, "LongDress", kLongDressFrame, {}, false));
    longDress.addComponent<engine::Animator>().addState(pop("DressAnim", 0.45f, longDress, 0.92f));

    // Sleeves, scarf and what the hands hold, over the arms.
    auto& hands = find(model, "LeftHand");
    auto& secondItem = after(hands, layer(model, "SideItemdef2", kSideItem2Frame, {}, false));
    auto& secondAnimation = secondItem.addComponent<engine::Animator>();
    secondAnimation.addState(pop("sideItem2", 0.4f, secondItem, 0.8f));
    secondAnimation.addState(sway("guitarr2", 0.8f, 8));
    auto& sideItem = after(hands, layer(model, "SideItemdef", kSideItemFrame, {}, false));
    sideItem.addComponent<engine::Animator>().addState(pop("Pop", 0.35f, sideItem, 0.8f));
    auto& bag = after(hands, layer(model, "Bag", kBagFrame, {}, false));
    bag.addComponent<engine::Animator>().addState(sway("Swing", 0.7f, 7));
    after(hands, layer(model, "Bangel", kBangleFrame, {}, false));
    auto& scarf = after(hands, layer(model, "LongDressDupata", kScarfFrame, art.sprite(kScarf), false));
    scarf.addComponent<engine::Animator>().addState(sway("LongDressHandANim", 0.6f, 3));
    auto& shortSleeves = after(hands, layer(model, "SuitArm", kSleevesFrame, {}, false));
    shortSleeves.addComponent<engine::Animator>().addState(pop("RightArm", 0.35f, shortSleeves, 0.85f));
    auto& longSleeves = after(hands, layer(model, "logDresArm", kSleevesFrame, {}, false));
    longSleeves.addComponent<engine::Animator>().addState(pop("LongDressHandANim", 0.4f, longSleeves, 0.85f));
}

void dressFace(GameObject& model, engine::Resources& art) {
    using namespace wardrobe_art;
    auto& head = find(model, "Head");
    reskin(find(head, "Lips"), art.sprite(kDefaultLips));
    layer(head, "Blush", kBlushFrame, {}, false);
    for (auto [name, x] : {std::pair{"EyeLensePaint", 27.f}, std::pair{"EyeLensePaint1", -27.f}})
        layer(head, name, {{x, 8}, kLensFrame.size}, art.sprite(kDefaultLens), true);
    layer(head, "eyeShade", kEyeShadeFrame, art.sprite(kDefaultEye), true);
    auto& mask = layer(head, "Mask", kMaskFrame, {}, false);
    mask.addComponent<engine::Animator>().addState(pop("Pop", 0.35f, mask, 0.85f));

    auto& hair = find(model, "HairNew");
    hair.localPosition = {kHairFrame.centre.x, kHairFrame.centre.y, 0};
    hair.size = kHairFrame.size;
    reskin(hair, art.sprite(kDefaultHair));
    hair.addComponent<engine::Animator>().addState(pop("HairBounce", 0.4f, hair, 0.95f));
    after(hair, layer(model, "Earings", kEarringsFrame, {}, false)).localPosition = kEarringsPosition;
}

} // namespace

void dressFigure(GameObject& model) {
    auto& art = model.engine().resources();
    wardrobe_art::addWardrobeArt(art);
    dressSkin(model, art);
    addGarments(model, art);
    dressFace(model, art);
}
