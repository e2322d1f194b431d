/*
 * Fits out a studio scene with its wardrobe: the item strips, the model's clothing references, the
 * background layers, the particle bursts and the task sounds. Two tables drive most of it: one
 * says what each strip offers, the other which pictures go into which wardrobe list. Both lean on
 * the slot rows, which supply button names, highlight lists and handler names. buildWardrobe runs
 * the steps in a fixed order, because the background layers copy a picture that the model wiring
 * loads. Buttons reach the studio through handler names and an item number counted from 1, while
 * the lists filled alongside them count from 0.
 */
#include "scenes/WardrobeScene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "scenes/Palette.h"
#include "scenes/StudioWidgets.h"
#include "scenes/StudioCategories.h"
#include "scenes/WardrobePictures.h"
#include "scenes/ui/Kit.h"
#include "studio/Checker.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Slots.h"
#include "studio/wardrobe/Wardrobe.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using W = Wardrobe;
using Objects = std::vector<Ref<GameObject>>;
namespace art = wardrobe_pictures;

// ---- What each strip offers. ----

// The slot's row names the buttons, highlights and handlers; the scene adds the art.
struct Offer {
    // The key into the slot rows; slotOf looks the row up by this name, so it has to match a row's
    // name exactly.
    std::string_view slot;
    int count;
    std::string_view picture; // item n shows the picture at this path + n
    bool ticks = false;       // the chosen background also carries a tick
};

// Order matters within a category: buildWardrobe collects offers in this order, items line up in
// it, and the first offer supplies the strip's remove button. Skin tones show the chest picture of
// each tone on their buttons.
const Offer kOffers[] = {
    {"LongDress", art::kLongDresses, "LongDress/"},
    {"ShortDress", art::kShortDresses, "ShortDress/"},
    {"Shoes", art::kShoes, "wardrobe/Shoes/"},
    {"Bangles", art::kBangles, "wardrobe/Bangle/"},
    {"Bag", art::kBags, "wardrobe/Bag/"},
    {"Background", art::kBackgrounds, "wardrobe/Background/", true},
    {"SkinTone", art::kSkinTones, "wardrobe/Chest/"},
    {"Blush", art::kBlushes, "wardrobe/Blush/"},
    {"Lens", art::kLenses, "wardrobe/Lens/"},
    {"Lips", art::kLipsticks, "wardrobe/Lips/"},
    {"Hair", art::kHairs, "Hair/"},
    {"Earrings", art::kEarrings, "wardrobe/Earrings/"},
    {"Necklace", art::kNecklaces, "wardrobe/Necklace/"},
    {"SideItem", art::kSideItems, "wardrobe/SideItem/"},
    {"SideItem2", art::kSideItems2, "wardrobe/SideItem2/"},
    {"EyeShade", art::kEyeShades, "wardrobe/EyeShade/"},
    {"Mask", art::kMasks, "wardrobe/Mask/"},
};

const wardrobe::Slot& slotOf(const Offer& offer) { return wardrobe::slotNamed(offer.slot); }

// The free studios paint blush, and the paint studio lips, instead of picking them.
bool offeredIn(const Offer& offer, StudioMode mode) {
    return wardrobe::offeredIn(slotOf(offer).offered, mode);
}


// ---- Item strips. ----

// Slots of a strip, left to right in one row of thumbnails big enough to read. Five fit across
// the screen; a strip of more starts at the left edge and scrolls.
struct Layout {
    // Counts the remove button as well as the items.
    int slots;
    static constexpr float step = kStripStep;
    static constexpr float size = 180;
    Vec3 slot(int index) const {
        // A short row is centred: 3 slots start at minus one step and sit at -step, 0 and +step. A
        // longer row starts where a full screen of slots would start, so with five shown the first
        // sits at -2 steps and the sixth at +3, off to the right until scrolled.
        const float first = slots <= kStripSlotsShown ? -(slots - 1) * step / 2 : -(kStripSlotsShown - 1) * step / 2;
        return {first + index * step, 0, 0};
    }
};

Layout layoutFor(int slots) { return {slots}; }

// Builds the shell shared by the remove button and the item buttons. Callers add highlight, icon
// and tick as later children, so the plain frame stays first.
GameObject& stripButton(GameObject& strip, std::string name, Vec3 position, float size) {
    // The button's own picture only catches the tap; its first child is the plain look.
    auto& button = ui::pictureButton(strip, std::move(name), position, {size, size}, Color{1, 1, 1, 0},
                                     studio_widgets::shape::kRounded)
                       .gameObject();
    // A picture lets touches through, so the frame covers the button without taking its taps.
    studio_widgets::picture(button, "Plain", {0, 0, 0}, {size, size}, Color::white(), art::kItemFrame);
    return button;
}

// Shrinks the icon to 78% of the button, about 140 of 180 units, so the frame stays visible around
// it. Keeping the aspect stops tall or flat pictures from being stretched into the square.
void addIcon(GameObject& button, const engine::Sprite& icon, float size) {
    auto& picture = studio_widgets::picture(button, "Icon", {0, 0, 0}, {size * 0.78f, size * 0.78f}, Color::white());
    auto& image = *picture.getComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
}

// Fills one strip with a remove button followed by the items of each offer in turn, and records
// highlights, ticks and lockable buttons in the wardrobe's lists. The offers must not be empty,
// since the first one names the remove button.
void fillStrip(GameObject& strip, DressUpTovel& studio, const std::vector<const Offer*>& offers) {
    auto& resources = strip.engine().resources();
    // Starts at 1 for the remove button: offers of 8 and 3 items make a row of 12 slots.
    int slots = 1;
    for (const Offer* offer : offers) slots += offer->count;
    const Layout layout = layoutFor(slots);

    // One name serves as both the button's object name and the handler it calls. Offers after the
    // first get no remove button of their own.
    const std::string removeName(slotOf(*offers.front()).remove);
    auto& remove = stripButton(strip, removeName, layout.slot(0), layout.size);
    addIcon(remove, resources.sprite(art::kRemove), layout.size);
    remove.getComponent<engine::Button>()->addListener(studio, removeName);

    // Runs on across offers while n restarts for each: with offers of 8 and 3 items, the second
    // offer's item 1 lands in slot 9.
    int slot = 1;
    for (const Offer* offer : offers) {
        const wardrobe::Slot& row = slotOf(*offer);
        for (int n = 1; n <= offer->count; ++n) {
            auto& button = stripButton(strip, ui::indexed(row.buttonName, n - 1), layout.slot(slot++), layout.size);
            // Added before the icon so that the highlight lies between the plain frame and the
            // item's picture.
            auto& glow = studio_widgets::picture(button, ui::indexed(row.glowName, n - 1), {0, 0, 0}, {layout.size, layout.size},
                                                 Color::white(), art::kItemGlow);
            glow.setActive(false);
            (studio.wardrobe().*row.glows).push_back(&glow);
            // The path gets its number first, then iconPath decides whether a thumbnail replaces
            // it: "LongDress/7" becomes "thumb/LongDress/7", while "wardrobe/Bag/3" stays as it
            // is.
            addIcon(button, resources.sprite(art::iconPath(std::string(offer->picture) + std::to_string(n))), layout.size);
            if (offer->ticks) {
                // Puts the tick in the upper right corner. At size 180 its centre is 61.2 units
                // out and its half width 27, so it ends at 88.2, just inside the button's edge at
                // 90.
                float corner = layout.size * 0.34f;
                auto& tick = studio_widgets::picture(button, ui::indexed("BgTicks", n - 1), {corner, corner, 0},
                                                     {layout.size * 0.3f, layout.size * 0.3f}, Color::white(), art::kTick);
                tick.setActive(false);
                // Pushed in item order, so the tick of background n is entry n - 1, as with the
                // highlights.
                studio.wardrobe().BgTicks.push_back(&tick);
            }
            // Rows without a list of lockable buttons hold a null member pointer here and are
            // skipped.
            if (row.lockedButtons) (studio.wardrobe().*row.lockedButtons).push_back(&button);
            // The handler receives n counted from 1, although the button's name and list entries
            // use n - 1.
            button.getComponent<engine::Button>()->addListener(studio, std::string(row.apply), n);
        }
    }
}

// ---- The studio's references. ----

struct PartRef {
    // A pointer to a member, which lets one loop fill many differently named wardrobe fields.
    Ref<GameObject> W::*field;
    const char* name;
};

// Pairs each wardrobe field with the name of the object on the model that it refers to. Renaming
// an object there means changing its string here.
const PartRef kModelParts[] = {
    {&Wardrobe::LongDress, "LongDress"},   {&Wardrobe::longDressBack, "longDressBack"}, {&Wardrobe::LongDressDupata, "LongDressDupata"},
    {&Wardrobe::logDresArm, "logDresArm"}, {&Wardrobe::DefaultDress, "DefaultDress"},   {&Wardrobe::suit, "suit"},
    {&Wardrobe::SuitArm, "SuitArm"},       {&Wardrobe::RightHand, "RightHand"},         {&Wardrobe::Shoes, "Shoes"},
    {&Wardrobe::Bangel, "Bangel"},         {&Wardrobe::Bag, "Bag"},                     {&Wardrobe::Char, "Char"}, {&Wardrobe::Face, "Face"},
    {&Wardrobe::RightArm, "RightArm"},     {&Wardrobe::RighArmHalf, "RighArmHalf"},     {&Wardrobe::LeftArm, "LeftArm"},
    {&Wardrobe::Chest, "Chest"},           {&Wardrobe::Blush, "Blush"},                 {&Wardrobe::EyeLensePaint, "EyeLensePaint"},
    {&Wardrobe::EyeLensePaint1, "EyeLensePaint1"}, {&Wardrobe::Lips, "Lips"},           {&Wardrobe::eyeShade, "eyeShade"},
    {&Wardrobe::HairNew, "HairNew"}, {&Wardrobe::HairBack, "HairBack"},       {&Wardrobe::Earings, "Earings"},             {&Wardrobe::Nacklace, "Nacklace"},
    {&Wardrobe::Mask, "Mask"},             {&Wardrobe::SideItemdef, "SideItemdef"},     {&Wardrobe::SideItemdef2, "SideItemdef2"},
};

struct PictureTable {
    std::vector<engine::Sprite> W::*field;
    std::string_view name;
    int count;
};

// Tables that accompany a garment use that garment's count, so backs and arm parts have one entry
// per long dress. Picture n of a table ends up at index n - 1.
const PictureTable kTables[] = {
    {&Wardrobe::longDressBackAssing, "LongDressBack", art::kLongDresses}, {&Wardrobe::LongDresArmPart, "LongDressArm", art::kLongDresses},
    {&Wardrobe::SuitArmPart, "SuitArm", art::kShortDresses},              {&Wardrobe::ShoesAssign, "Shoes", art::kShoes},
    {&Wardrobe::BangelsAssign, "Bangle", art::kBangles},                  {&Wardrobe::BagsAssign, "Bag", art::kBags},
    {&Wardrobe::BgAssing, "Background", art::kBackgrounds},               {&Wardrobe::ChestAssing, "Chest", art::kSkinTones},
    {&Wardrobe::BlushAssign, "Blush", art::kBlushes},                     {&Wardrobe::eyelansImages, "Lens", art::kLenses},
    {&Wardrobe::LipsAssign, "Lips", art::kLipsticks},                     {&Wardrobe::EaringAssign, "Earrings", art::kEarrings},
    {&Wardrobe::NacklaceAssing, "Necklace", art::kNecklaces},             {&Wardrobe::SideItemsAssign, "SideItem", art::kSideItems},
    {&Wardrobe::SideItems2Assign, "SideItem2", art::kSideItems2},         {&Wardrobe::EyeshadeAssign, "EyeShade", art::kEyeShades},
    {&Wardrobe::MaskAssign, "Mask", art::kMasks},
};

// Points the wardrobe at the model's parts and loads its pictures. The studio's character must be
// set and already carry its garments, because the parts are searched for by name.
void wireModel(DressUpTovel& studio) {
    auto& wardrobe = studio.wardrobe();
    GameObject& model = *studio.character;
    for (const PartRef& part : kModelParts) wardrobe.*part.field = model.find(part.name);

    auto& resources = model.engine().resources();
    for (const PictureTable& t : kTables) wardrobe.*t.field = art::table(resources, t.name, t.count);
    wardrobe.DefulatBg = resources.sprite(studio_widgets::kBackdrop);
    wardrobe.LensDefultImage = resources.sprite(art::kDefaultLens);
    wardrobe.DefaultLips = resources.sprite(art::kDefaultLips);
    wardrobe.DefaultEye = resources.sprite(art::kDefaultEye);
    wardrobe.DefulatHair = resources.sprite(art::kDefaultHair);
    wardrobe.DefulatHairBack = resources.sprite(art::kDefaultHairBack);
}

// ---- Background layers, sparkles, sounds. ----

// A layer over the whole stage, as `Bg1` lies.
GameObject& backdropLayer(GameObject& canvas, std::string name, const GameObject& like, const engine::Sprite& picture) {
    // Position, size and scale are copied from the given layer, so the new one covers the same
    // area even if that layer is scaled.
    auto& layer = studio_widgets::picture(canvas, std::move(name), like.localPosition, like.size, Color::white());
    layer.localScale = like.localScale;
    layer.getComponent<engine::Image>()->sprite = picture;
    return layer;
}

// Needs an object named "Bg1" under the canvas and the default background already loaded by
// wireModel, since the new layers start with that picture.
void buildBackgrounds(GameObject& canvas, DressUpTovel& studio) {
    auto& wardrobe = studio.wardrobe();
    GameObject& wall = *canvas.find("Bg1");
    wardrobe.Bg1 = &wall;
    // Bg2 wipes a new background up over Bg1; the rising sparkle crosses just above it.
    auto& wipe = backdropLayer(canvas, "Bg2", wall, wardrobe.DefulatBg);
    auto& wipeImage = *wipe.getComponent<engine::Image>();
    wipeImage.fillMethod = engine::FillMethod::Vertical;
    // Zero fill keeps the layer invisible although it is active.
    wipeImage.fillAmount = 0;
    wipe.setSiblingIndex(wall.siblingIndex() + 1);
    wardrobe.Bg2 = &wipe;

    auto& rise = studio_widgets::sparkle(canvas, "ChangeParticleEffect", {0, 0, 0},
                                     {60, 0.9f, 160, 18, Color{1, 0.97f, 0.85f, 0.9f}, {0, -120}});
    rise.setSiblingIndex(wipe.siblingIndex() + 1);
    // The sparkle streams whenever it is shown, so it starts hidden.
    rise.setActive(false);
    wardrobe.ChangeParticleEffect = &rise;

    // The final look's and the results' backdrops take the chosen background too.
    for (auto [field, name] : {std::pair{&Wardrobe::Bg4, "Bg4"}, std::pair{&Wardrobe::BgMain, "BgMain"}}) {
        auto& layer = backdropLayer(canvas, name, wall, wardrobe.DefulatBg);
        // Each layer goes to the very back in turn, so BgMain ends up beneath Bg4. Bg1, Bg2 and
        // the sparkle move up together and keep their order.
        layer.setSiblingIndex(0);
        layer.setActive(false);
        wardrobe.*field = &layer;
    }
}

// Emits 90 particles a second for a quarter of a second, about 22 in all. The downward pull equals
// the start speed, so bursts given in effect units and in model units fall in the same proportion.
GameObject& burst(GameObject& parent, std::string name, Vec3 position, float speed, float size, Color color) {
    return studio_widgets::burst(parent, std::move(name), position, {90, 0.7f, speed, size, color, {0, -speed}}, 0.25f);
}

void buildSparkles(GameObject& canvas, DressUpTovel& studio) {
    auto& wardrobe = studio.wardrobe();
    // The item bursts are placed in effect units, 100 canvas units each.
    auto& space = canvas.addChild("EffectSpace");
    // Makes a speed of 2.4 here equal 240 canvas units a second, and a size of 0.16 equal 16.
    space.localScale = {100, 100, 1};
    wardrobe.bag = &burst(space, "bag", {}, 2.4f, 0.16f, Color{1, 0.9f, 0.55f, 1});
    wardrobe.mask = &burst(space, "mask", {}, 2.f, 0.14f, Color{1, 0.8f, 0.9f, 1});

    GameObject& model = *studio.character;
    // These three hang from the model, so their positions and speeds are in its units and they
    // follow it when it moves.
    wardrobe.dressUpParticle1 = &burst(model, "dressUpParticle1", {-20, 140, 0}, 320, 22, Color{1, 0.95f, 0.75f, 1});
    wardrobe.dressUpParticle2 = &burst(model, "dressUpParticle2", {-30, 260, 0}, 280, 20, palette::kBlossom);
    wardrobe.DressParticle3 = &burst(model, "DressParticle3", {-40, 0, 0}, 360, 24, palette::kWisteria);
}

void buildTaskSounds(engine::Scene& scene, DressUpTovel& studio) {
    constexpr int kTaskSounds = 5;
    auto& sounds = scene.createObject("TaskSounds");
    for (int i = 0; i < kTaskSounds; ++i) {
        auto& task = sounds.addChild(ui::indexed("TaskArray", i)).addComponent<engine::AudioSource>();
        // Clip files count from 1 and list entries from 0: entry 0 plays "sounds/task1" and entry
        // 4 "sounds/task5".
        task.clip = "sounds/task" + std::to_string(i + 1);
        task.playOnAwake = false;
        studio.TaskArray.push_back(&task);
    }
}

} // namespace

// Applies the same test buildWardrobe uses to choose a strip's offers, so the two agree on which
// categories get items. Keep them in step.
bool wardrobeFillsStrip(int category, StudioMode mode) {
    return std::any_of(std::begin(kOffers), std::end(kOffers),
                       [&](const Offer& o) { return slotOf(o).category == category && offeredIn(o, mode); });
}

// The scroller must already sit under the canvas in a scene, and the studio must have its
// character, mode and sub-scrollers. Call it once per studio, because the highlight, tick, lock
// and sound lists are appended to, not replaced.
void buildWardrobe(GameObject& scroller, DressUpTovel& studio) {
    engine::Scene& scene = *scroller.scene();
    GameObject& canvas = *scroller.parent();
    wireModel(studio);
    buildBackgrounds(canvas, studio);
    buildSparkles(canvas, studio);
    buildTaskSounds(scene, studio);

    // A sub-scroller's index is its category number, so their order in the list decides which
    // strip gets which items.
    for (int category = 0; category < static_cast<int>(studio.AllSubScrollers.size()); ++category) {
        std::vector<const Offer*> offers;
        for (const Offer& offer : kOffers)
            if (slotOf(offer).category == category && offeredIn(offer, studio.mode())) offers.push_back(&offer);
        // Categories with nothing to offer in this mode are passed over, which also keeps
        // fillStrip from reading the first of no offers.
        if (!offers.empty()) fillStrip(stripContent(*studio.AllSubScrollers[category]), studio, offers);
    }
}

// Adds the checker to the panel first, as both buttons call their handlers on it by name.
void addCoinUnlockControls(GameObject& panel) {
    auto& checker = panel.addComponent<Checker>();
    struct Control {
        const char* name;
        const char* handler;
        Vec3 position;
        Color color;
        const char* text;
    };
    for (const Control& c : {Control{"BuyBtn", "onclick", {0, -150, 0}, palette::kRose, "Unlock"},
                             Control{"crossbtn", "crossbtn", {360, 210, 0}, palette::kBerry, "X"}}) {
        // The second character picks the width: "X" has only its terminator there and gets a 90
        // unit square, while "Unlock" gets 260. Each text therefore needs at least one character.
        ui::textButton(panel, c.name, c.position, {c.text[1] ? 260.f : 90.f, 90}, c.color, c.text, 40,
                       studio_widgets::shape::kRounded)
            .addListener(checker, c.handler);
    }
}
