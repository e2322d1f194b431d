#include "scenes/StudioPaintKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "scenes/PaintShades.h"
#include "scenes/StudioWidgets.h"
#include "scenes/StudioCategories.h"
#include "studio/DragTovel.h"
#include "studio/Drawable.h"
#include "studio/DrawingSettings.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintTools.h"
#include "studio/wardrobe/Wardrobe.h"
#include "studio/RunParticleAndSoundOnPaintingTovel.h"
#include "studio/painting/Painting.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using studio::MakeUp;
using studio::PaintTool;

// What the scene adds to each kind beyond the studio's table.
struct KitPart {
    MakeUp kind;
    int category;                        // whose strip holds the colour buttons
    void (Painting::*choose)(int n); // what a colour button runs
    const char* layer;                   // object names, as the studio's fields
    const char* hand;
    const char* glow; // the colour buttons' highlights, "name[i]" as the studio's field
    bool layerShown; // the blush and lips layers show once their colour is chosen
};

// Back to front on the face: the shadow lies under the liner and the lashes.
constexpr KitPart kParts[] = {
    {MakeUp::Blush, 10, &Painting::BlushOnPaint, "BlushPaint", "BlushToolTeturial", "BlushGlow", false},
    {MakeUp::Lipstick, 16, &Painting::LipsPaintFunt, "Lipspainted", "LipstickTeturial", "LipsGlow", false},
    {MakeUp::EyeShadow, 14, &Painting::EyeShadWithPaintfun, "EyeShadePaint", "eyeShadeTeturial", "EyeShadsGlow", true},
    {MakeUp::Eyebrow, 11, &Painting::EyebowFun, "EyeBrowPaint", "EyeBrowTeturial", "EyeBrowGlow", true},
    {MakeUp::Eyeliner, 13, &Painting::Eyelinersfun, "EyeLinerpanit", "eyeLinerTeturial", "eyeLinerGlow", true},
    {MakeUp::Eyelashes, 12, &Painting::Eyelashesfun, "EyeLashesPaint", "eyelashesTeturial", "EyeLashesGlow", true},
};

// The competition picks its blush from pictures, and every studio but the paint studio its
// lipstick, instead of painting them.
bool paintsHere(MakeUp kind, StudioMode mode) {
    if (kind == MakeUp::Lipstick) return mode == StudioMode::FreePaint;
    return mode != StudioMode::Competition || kind != MakeUp::Blush;
}

struct HintPart {
    engine::Ref<GameObject> Painting::*field;
    const char* name;
    const paint_shades::Hint& art;
};

const HintPart kHints[] = {
    {&Painting::BlushsHint, "BlushsHint", paint_shades::kBlushHint},
    {&Painting::lipsDotedHint, "lipsDotedHint", paint_shades::kLipsHint},
    {&Painting::eyeBrowHint, "eyeBrowHint", paint_shades::kBrowsHint},
    {&Painting::eyeLashsHint, "eyeLashsHint", paint_shades::kLidsHint},
};

// Only the tip touches the face: the tool's collider is a small box at its position.
constexpr Vec2 kTipSize{16, 16};

// The tutorial hand slides from the tool towards the face and back.
constexpr float kPointSeconds = 1.6f;
constexpr float kPointReach = 170;

engine::Image& pictureOf(GameObject& object, engine::Sprite sprite) {
    auto* image = object.getComponent<engine::Image>();
    if (!image) image = &object.addComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return *image;
}

void buildLayer(GameObject& head, DressUpTovel& studio, const PaintTool& tool, const KitPart& part) {
    auto& resources = head.engine().resources();
    auto& layer = head.addChild(part.layer);
    layer.size = paint_shades::kFaceSize;
    auto& drawable = layer.addComponent<Drawable>();
    drawable.defaultImage =
        resources.sprite(part.kind == MakeUp::Lipstick ? paint_shades::kLipsLayer : paint_shades::kBareLayer);
    drawable.mask = resources.sprite(paint_shades::maskPicture(part.kind));
    // Its own pixels to paint on, sized by the layer rather than the picture so that a face whose
    // picture failed to load still paints; the default picture is shared and stays clean.
    auto canvas = std::make_shared<engine::Texture>(static_cast<int>(paint_shades::kFaceSize.x) * paint_shades::kLayerPixelsPerUnit,
                                                    static_cast<int>(paint_shades::kFaceSize.y) * paint_shades::kLayerPixelsPerUnit);
    canvas->name = part.layer;
    pictureOf(layer, canvas);
    auto& trigger = layer.addComponent<engine::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = paint_shades::kFaceSize;
    trigger.setEnabled(false); // until a colour of this kind is chosen
    layer.setActive(part.layerShown);
    studio.painting().*tool.layer = &layer;
}

void buildFace(GameObject& head, DressUpTovel& studio) {
    for (const KitPart& part : kParts) buildLayer(head, studio, studio::paintTool(part.kind), part);

    auto& face = head.addChild("FaceArea");
    auto& area = face.addComponent<engine::BoxCollider2D>();
    area.isTrigger = true;
    area.size = paint_shades::kFaceSize;
    face.addComponent<RunParticleAndSoundOnPaintingTovel>();

    auto& resources = head.engine().resources();
    for (const HintPart& hint : kHints) {
        auto& object = head.addChild(hint.name);
        object.localPosition = hint.art.position;
        object.size = hint.art.size;
        pictureOf(object, resources.sprite(hint.art.path));
        object.setActive(false);
        studio.painting().*hint.field = &object;
    }

    auto& glitter =
        studio_widgets::sparkle(head, "EyeShadParticles", {0, 10, 0}, {18, 0.8f, 40, 5, Color{1, 0.95f, 0.8f, 0.9f}, {0, -20}});
    glitter.setActive(false);
    studio.painting().EyeShadParticles = &glitter;
}

void buildSounds(GameObject& canvas, DressUpTovel& studio) {
    auto& sounds = canvas.addChild("PaintSounds");
    auto sound = [&sounds](const char* name, const char* clip) -> GameObject& {
        auto& object = sounds.addChild(name);
        auto& audio = object.addComponent<engine::AudioSource>();
        audio.clip = clip;
        audio.loop = true; // plays for as long as it is shown
        object.setActive(false);
        return object;
    };
    studio.painting().lipsPaintSound = &sound("lipsPaintSound", "sounds/paint-brush");
    studio.painting().EyeBrowCuttingSound = &sound("EyeBrowCuttingSound", "sounds/brow-pencil");
}

engine::AnimationState pointing(Vec3 from) {
    return {"Point", kPointSeconds, true, {}, [from](GameObject& hand, float seconds) {
                const float phase = std::fmod(seconds, kPointSeconds) / kPointSeconds;
                const float there = engine::applyEase(engine::Ease::InOutSine, 1 - std::abs(2 * phase - 1));
                hand.localPosition = {from.x - kPointReach * there, from.y, from.z};
            }};
}

// The tools already wait on the drawing layer; here they get their pictures, tip and handle.
void equipTools(GameObject& drawer, DressUpTovel& studio) {
    auto& resources = drawer.engine().resources();
    for (const KitPart& part : kParts) {
        const PaintTool& kit = studio::paintTool(part.kind);
        GameObject& tool = *(studio.painting().*kit.tool);
        tool.tag = "LipsticTool";
        tool.size = paint_shades::kToolSize;
        if (kit.pictures)
            for (int n = 1; n <= paint_shades::kShadesPerKind; ++n)
                (studio.painting().*kit.pictures).push_back(resources.sprite(paint_shades::toolPicture(part.kind, n)));
        auto& image = pictureOf(tool, resources.sprite(paint_shades::toolPicture(part.kind, 1)));
        image.color = Color::white();
        image.raycastTarget = true;
        tool.addComponent<engine::BoxCollider2D>().size = kTipSize;
        auto& picked = tool.addComponent<engine::AudioSource>();
        picked.clip = "sounds/tool-pick";
        picked.playOnAwake = false;
        tool.addComponent<DragTovel>().toolSelected = &picked;

        // The fingertip sits just under the tool's tip.
        auto& hand = drawer.addChild(part.hand);
        const Vec3 start = kit.resting + Vec3{10, -paint_shades::kHandSize.y / 2 - 8, 0};
        hand.localPosition = start;
        hand.size = paint_shades::kHandSize;
        pictureOf(hand, resources.sprite(paint_shades::kHand));
        hand.addComponent<engine::Animator>().addState(pointing(start));
        hand.setActive(false);
        studio.painting().*kit.hand = &hand;
    }
}

// A colour button chooses its kind's colour, then sets the pen to the shade its swatch shows.
void wireColours(DressUpTovel& studio, DrawingSettings& settings, const KitPart& part) {
    const PaintTool& kit = studio::paintTool(part.kind);
    auto& content = stripContent(*studio.AllSubScrollers[part.category]);
    auto& buttons = studio.painting().*kit.buttons;
    // The lipstick's buttons are listed by no one else; its strip holds them.
    if (buttons.empty())
        for (int i = 0; i < content.childCount(); ++i) buttons.push_back(content.child(i));
    auto& resources = content.engine().resources();
    const auto& shades = paint_shades::shades(part.kind);
    const int count = std::min(static_cast<int>(buttons.size()), paint_shades::kShadesPerKind);
    for (int i = 0; i < count; ++i) {
        GameObject& button = *buttons[i];
        const Color shade = shades[i];
        const Color swatch{shade.r, shade.g, shade.b, 1};
        GameObject& plain = *button.child(0);
        plain.getComponent<engine::Image>()->color = swatch;

        auto& glow = button.addChild(std::string(part.glow) + "[" + std::to_string(i) + "]");
        glow.size = paint_shades::kGlowSize;
        pictureOf(glow, resources.sprite(paint_shades::kGlow));
        auto& inner = glow.addChild("Shade");
        inner.size = plain.size;
        pictureOf(inner, plain.getComponent<engine::Image>()->sprite).color = swatch;
        glow.setActive(false);
        (studio.wardrobe().*kit.glows).push_back(&glow);

        button.getComponent<engine::Button>()->addListener(
            [owner = engine::Ref<DressUpTovel>(studio), pen = engine::Ref<DrawingSettings>(settings),
             choose = part.choose, n = i + 1, shade] {
                if (owner) (owner->painting().*choose)(n);
                if (pen) pen->SetMarkerColour(shade);
            });
    }
}

} // namespace

void buildPaintKit(GameObject& canvas, DressUpTovel& studio, StudioMode mode) {
    buildFace(*studio.character->find("Head"), studio);
    buildSounds(canvas, studio);
    equipTools(*studio.painting().DrwingObj, studio);

    // After the stage, the strips and the drawing layer, so a tool in the hand is drawn over them.
    auto& hand = canvas.addChild("DressUpObj");
    hand.size = canvas.size;
    studio.painting().DressUpObj = &hand;

    auto& settings = canvas.addChild("drawingSetting").addComponent<DrawingSettings>();
    studio.painting().drawingSetting = &settings;
    for (const KitPart& part : kParts)
        if (paintsHere(part.kind, mode)) wireColours(studio, settings, part);
}
