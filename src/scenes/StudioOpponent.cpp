/*
 * Builds the opponent's figure and her round badge on the canvas and stores a reference to their
 * parts in the fields of `VersusScreen`, through which she can later be dressed and shown. The
 * figure comes from two tables, body and face; each row names a part's frame, placeholder shape,
 * colour and the field it fills. The order of the rows is the drawing order, so moving a row
 * changes what covers what. Figure and badge both start hidden.
 */
#include "scenes/StudioOpponent.h"

#include <cmath>
#include <string_view>

#include "competition/versus/VersusScreen.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/Palette.h"
#include "scenes/StudioWidgets.h"
#include "scenes/WardrobePictures.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using studio_widgets::picture;
namespace shape = studio_widgets::shape;

// The opponent's round portrait beside the coins: her flag, a spinner while she styles, then a tick.
void buildBadge(GameObject& canvas, VersusScreen& versus) {
    auto& resources = canvas.engine().resources();
    // Flag, spinner and tick are children of the badge, so they appear and vanish with it.
    auto& badge = picture(canvas, "SceneOtherIcon", {420, 690, 0}, {130, 130}, Color::white());
    versus.SceneOtherIcon = badge.getComponent<engine::Image>();
    versus.SceneFlagIcon = picture(badge, "SceneFlagIcon", {-58, -52, 0}, {60, 40}, Color::white()).getComponent<engine::Image>();
    auto& loading = picture(badge, "LoadingAnim", {58, -52, 0}, {54, 54}, Color::white());
    loading.getComponent<engine::Image>()->sprite = resources.sprite("versus/spinner");
    auto& turn = loading.addComponent<engine::Animator>();
    // One full clockwise turn each second: -90 degrees at 0.25 s, and -360 at the end, which looks
    // the same as the start, so the loop has no jump.
    turn.addState({"Spin", 1, true, {}, [](GameObject& o, float s) { o.localRotation = -360 * s; }});
    // The spinner object itself stays active; it stands still until its animator is switched on.
    turn.setEnabled(false);
    versus.LoadingAnim = &loading;
    // The tick takes the very place of the spinner, so only one of them should be visible at a
    // time; the tick begins hidden.
    auto& done = picture(badge, "OpponentDone", {58, -52, 0}, {54, 54}, Color::white());
    done.getComponent<engine::Image>()->sprite = resources.sprite("versus/tick");
    done.setActive(false);
    versus.OpponentDone = &done;
    badge.setActive(false);
}

// The rival's eyes and brows, in the head's units, centred on her eyes.
constexpr Vec2 kRivalFaceSize{86, 40};

// The opponent figure stands like the player's model, each part in the rectangle the wardrobe draws
// its pictures for; flat placeholder shapes show until she is dressed. Parts back to front.
void buildFigure(GameObject& canvas, VersusScreen& versus) {
    using namespace wardrobe_pictures;
    // Parts keep the wardrobe's coordinates, and the scale here shrinks them together: a part at x
    // = 100 ends up 55 units from the figure's origin.
    auto& figure = canvas.addChild("OtherCharacter");
    figure.localPosition = {250, -160, 0};
    figure.localScale = {0.55f, 0.55f, 1};
    struct Part {
        // A pointer to member lets a table row say which field of `VersusScreen` receives the
        // image it creates.
        engine::Ref<engine::Image> VersusScreen::*field;
        const char* name;
        Frame frame;
        std::string_view form;
        Color color;
        // Rows for upright parts leave this out and get 0.
        float rotation = 0;
    };
    // A limb hangs from its upper joint, as on the player's model.
    auto angleOf = [](const Limb& limb) {
        // The direction runs from the lower end up to the joint. A joint straight above gives (0,
        // 1) and 0 degrees; one up and to the right, (1, 1), gives -45 degrees, a clockwise tilt.
        const Vec2 along = limb.from - limb.to;
        return std::atan2(-along.x, along.y) * 180.f / 3.14159265f;
    };
    const Part body[] = {
        {&VersusScreen::OtherHairBack, "OtherHairBack", kHairFrame, shape::kEllipse, palette::kHair},
        {&VersusScreen::otherLongDressBack, "otherLongDressBack", kDressBackFrame, shape::kSkirt, palette::kBerry},
        {&VersusScreen::OtherSkinTone, "OtherSkinTone", kBodyFrame, shape::kRounded, palette::kSkin},
        {&VersusScreen::OtherShoes, "OtherShoes", kShoesFrame, shape::kRounded, palette::kPlum},
        {&VersusScreen::OtherSKinToneChest, "OtherSKinToneChest", kChestFrame, shape::kRounded, palette::kSkin,
         kChestRotation},
        {&VersusScreen::otherlongDress, "otherlongDress", kLongDressFrame, shape::kSkirt, palette::kRose},
        {&VersusScreen::OtherShort, "OtherShort", kShortDressFrame, shape::kRounded, palette::kPowderBlue},
        {&VersusScreen::OtherNacklace, "OtherNacklace", kNecklaceFrame, shape::kEllipse, palette::kGold},
        {&VersusScreen::OtherRightArm, "OtherRightArm", frameOf(kRightUpperArm), shape::kRounded, palette::kSkin,
         angleOf(kRightUpperArm)},
        {&VersusScreen::OtherRighArmtHalf, "OtherRighArmtHalf", frameOf(kRightForearm), shape::kRounded,
         palette::kSkin, angleOf(kRightForearm)},
        {&VersusScreen::OtherRightHand, "OtherRightHand", kRightHandFrame, shape::kEllipse, palette::kSkin},
        {&VersusScreen::OtherLeftArm, "OtherLeftArm", kLeftArmFrame, shape::kRounded, palette::kSkin},
        {&VersusScreen::OtherlogDresArm, "OtherlogDresArm", kSleevesFrame, shape::kRounded, palette::kRose},
        {&VersusScreen::OtherLongDressDupata, "OtherLongDressDupata", kScarfFrame, shape::kRounded, palette::kWisteria},
        {&VersusScreen::OtherBangles, "OtherBangles", kBangleFrame, shape::kEllipse, palette::kGold},
        {&VersusScreen::OtherBag, "OtherBag", kBagFrame, shape::kRounded, palette::kBerry},
        {&VersusScreen::OtherSideItem, "OtherSideItem", kSideItemFrame, shape::kRounded, palette::kMint},
    };
    // In the head's units.
    const Part face[] = {
        {&VersusScreen::OtherBlushOn, "OtherBlushOn", kBlushFrame, shape::kRounded, palette::kBlossom},
        {&VersusScreen::OtherEyeShade, "OtherEyeShade", kEyeShadeFrame, shape::kRounded, palette::kWisteria},
        {&VersusScreen::OtherLips, "OtherLips", kLipsFrame, shape::kEllipse, palette::kBerry},
        {&VersusScreen::OtherMask, "OtherMask", kMaskFrame, shape::kRounded, palette::kPlum},
        // The wardrobe places the earrings on the model, not on the head.
        {&VersusScreen::OtherEaring, "OtherEaring",
         {(kEarringsPosition.xy() - kHeadCentre) * (1 / kHeadScale), kEarringsFrame.size * (1 / kHeadScale)},
         shape::kDiamond, palette::kGold},
    };
    // Turns one row into an object under `parent` and fills the row's field. The later steps that
    // hide parts or change the earring and the scarf go through those fields, so they must come
    // after this has run for the part.
    auto add = [&versus](GameObject& parent, const Part& part) -> GameObject& {
        auto& object = picture(parent, part.name, {part.frame.centre.x, part.frame.centre.y, 0}, part.frame.size,
                               part.color, part.form);
        object.localRotation = part.rotation;
        versus.*part.field = object.getComponent<engine::Image>();
        return object;
    };
    for (const Part& part : body) add(figure, part);

    // Added after the body rows, so the face and the make-up are drawn over them.
    auto& head = figure.addChild("OtherHead");
    head.localPosition = {kHeadCentre.x, kHeadCentre.y, 0};
    head.localScale = {kHeadScale, kHeadScale, 1};
    // Her own eyes and brows over the face the shared body draws, under her make-up.
    picture(head, "OtherFace", {0, kEyeY, 0}, kRivalFaceSize, Color::white(), "versus/face");
    // The head's scale multiplies whatever hangs on it, which is why the earring row divides its
    // model units by `kHeadScale`: at a scale of 0.5, an offset of 10 is stored as 20 and comes
    // out as 10 again.
    for (const Part& part : face) add(head, part);
    versus.OtherEaring->gameObject().localScale = {0.2758155f, 0.2758155f, 1}; // as the wardrobe wears them
    // The front hair comes last, outside the table, because it has to lie over the head, which is
    // itself added after the body.
    add(figure, {&VersusScreen::Otherhairs, "Otherhairs", kHairFrame, shape::kEllipse, palette::kHair});

    // Dressing shows what she wears; the skin and the arms are always there.
    for (auto hidden : {&VersusScreen::OtherHairBack, &VersusScreen::otherLongDressBack, &VersusScreen::OtherShoes, &VersusScreen::otherlongDress, &VersusScreen::OtherShort, &VersusScreen::OtherNacklace,
                         &VersusScreen::OtherlogDresArm, &VersusScreen::OtherLongDressDupata, &VersusScreen::OtherBangles, &VersusScreen::OtherBag,
                         &VersusScreen::OtherSideItem, &VersusScreen::OtherBlushOn, &VersusScreen::OtherEyeShade, &VersusScreen::OtherMask, &VersusScreen::OtherEaring})
        (versus.*hidden)->gameObject().setActive(false);
    // The flat shape and its colour remain if the picture cannot be loaded. With the picture the
    // colour turns white, since the placeholder's colour would tint it.
    if (auto scarf = canvas.engine().resources().sprite(kScarf)) {
        versus.OtherLongDressDupata->sprite = scarf;
        versus.OtherLongDressDupata->color = Color::white();
    }
    // Hides the figure as a whole. Skin, arms, face, lips and front hair stay active inside it, so
    // they show as soon as it is switched on.
    figure.setActive(false);
    versus.OtherCharacter = &figure;
}

} // namespace

// The figure goes first, so the badge is the later child of the canvas and is drawn in front where
// the two overlap.
void buildOpponent(GameObject& canvas, VersusScreen& versus) {
    buildFigure(canvas, versus);
    buildBadge(canvas, versus);
}
