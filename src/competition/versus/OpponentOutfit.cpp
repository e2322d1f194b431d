// The opponent figure of the results, dressed at random from the wardrobe's own pictures: always a
// long dress, never a short one, and never the last entry of the shoes, earrings, bangles, blush,
// eye-shade and lipstick tables.
#include "competition/versus/VersusScreen.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Shown.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Slots.h"
#include "studio/wardrobe/Wardrobe.h"

using scene_objects::setShown;
using engine::Image;
using engine::Ref;
using engine::Sprite;

namespace {

using V = VersusScreen;

constexpr int kLongDresses = 8;
constexpr int kSkinTones = 9;
constexpr int kHairs = 7;
constexpr engine::Color kHairRinse{1, 0.74f, 0.6f, 1};

// A part dressed from the pictures of one of the wardrobe's slots.
struct TablePart {
    Ref<Image> V::*part;
    std::string_view slot;
    bool lastSpared; // the table's last entry is never drawn
};

constexpr TablePart kAccessories[] = {
    {&V::OtherShoes, "Shoes", true},        {&V::OtherEaring, "Earrings", true},
    {&V::OtherBangles, "Bangles", true},    {&V::OtherBag, "Bag", false},
    {&V::OtherSideItem, "SideItem", false}, {&V::OtherNacklace, "Necklace", false},
    {&V::OtherMask, "Mask", false},
};
constexpr TablePart kMakeUp[] = {
    {&V::OtherBlushOn, "Blush", true},
    {&V::OtherEyeShade, "EyeShade", true},
    {&V::OtherLips, "Lips", true},
};

// Skin-tone pictures by path, one per arm part.
struct SkinPart {
    Ref<Image> V::*part;
    const char* prefix;
};
constexpr SkinPart kArms[] = {
    {&V::OtherRightArm, "ArmRight/ch"},
    {&V::OtherLeftArm, "ArmLeft/ch"},
    {&V::OtherRighArmtHalf, "RightArmsHalf/"},
    {&V::OtherRightHand, "rightHands/"},
};

bool oneOf(int n, std::initializer_list<int> numbers) {
    for (int m : numbers)
        if (m == n) return true;
    return false;
}

// Null where the wardrobe has no picture (yet): the part then keeps its placeholder shape.
Sprite entry(const std::vector<Sprite>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
}

// A worn picture shows in its own colours; without one the part keeps its flat placeholder shape.
void wear(const Ref<Image>& part, const Sprite& picture) {
    auto* image = part.get();
    if (!image || !picture) return;
    image->sprite = picture;
    image->color = engine::Color::white();
}

} // namespace

void VersusScreen::OtherCharacterGettingReady() {
    studio_.TaskPlay();
    if (studio_.mode() != StudioMode::Competition) return;
    setShown(OtherCharacter, true);
    auto& random = studio_.engine().random();
    auto& resources = studio_.engine().resources();
    auto resource = [&resources](const std::string& prefix, int number) {
        return resources.sprite(prefix + std::to_string(number));
    };
    auto dressFrom = [this, &random](const TablePart& row) {
        const auto& table = studio_.wardrobe().*wardrobe::slotNamed(row.slot).pictures;
        const int last = static_cast<int>(table.size()) - (row.lastSpared ? 2 : 1);
        wear(this->*row.part, entry(table, last >= 0 ? random.range(0, last) : -1));
        setShown(this->*row.part, true);
    };

    const int n = random.range(1, kLongDresses);
    wear(otherlongDress, resource("LongDress/", n));
    setShown(otherlongDress, true);
    wear(otherLongDressBack, entry(studio_.wardrobe().longDressBackAssing, n - 1));
    setShown(otherLongDressBack, oneOf(n, {1, 3, 4, 5, 6, 8}));
    wear(OtherlogDresArm, entry(studio_.wardrobe().LongDresArmPart, n - 1));
    setShown(OtherlogDresArm, oneOf(n, {5, 6, 7, 8}));
    setShown(OtherLongDressDupata, n == 6);
    setShown(OtherShort, false);

    for (const TablePart& row : kAccessories) dressFrom(row);

    const int s = random.range(1, kSkinTones);
    wear(OtherSkinTone, resource("ch/", s));
    setShown(OtherSkinTone, true);
    for (const SkinPart& arm : kArms) wear(this->*arm.part, resource(arm.prefix, s));
    wear(OtherSKinToneChest, entry(studio_.wardrobe().ChestAssing, s - 1));

    for (const TablePart& row : kMakeUp) dressFrom(row);

    const int hair = random.range(1, kHairs);
    wear(Otherhairs, resource("Hair/", hair));
    wear(OtherHairBack, resource("HairBack/", hair));
    // Whatever style she draws, a copper rinse keeps her hair from matching the model's.
    for (Image* layer : {Otherhairs.get(), OtherHairBack.get()})
        if (layer) layer->color = kHairRinse;
    setShown(Otherhairs, true);
    setShown(OtherHairBack, true);
}
