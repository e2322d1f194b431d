#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {
class Resources;
}

// Where the wardrobe's pictures sit on the model and how many each slot offers. The pictures are
// files under assets/art/ by the resource paths the wardrobe loads ("LongDress/7", "ch/3",
// "Hair/2", "wardrobe/Shoes/4", ...), each drawn in the model's units for its part's rectangle.
namespace wardrobe_pictures {

// How many items the art offers per slot.
inline constexpr int kLongDresses = 20;
inline constexpr int kShortDresses = 23;
inline constexpr int kShoes = 6;
inline constexpr int kBangles = 5;
inline constexpr int kBags = 6;
inline constexpr int kBackgrounds = 6;
inline constexpr int kSkinTones = 9;
inline constexpr int kBlushes = 4;
inline constexpr int kLenses = 5;
inline constexpr int kLipsticks = 5;
inline constexpr int kHairs = 7;
inline constexpr int kEarrings = 6;
inline constexpr int kNecklaces = 5;
inline constexpr int kSideItems = 8;
inline constexpr int kSideItems2 = 3;
inline constexpr int kEyeShades = 4;
inline constexpr int kMasks = 4;

// A part's rectangle in the model's own units (the head's pictures in the head's units).
struct Frame {
    engine::Vec2 centre;
    engine::Vec2 size;
};

// A limb drawn as a bar from its upper joint down to its lower one, `width` across, reaching
// `reach` past the lower joint (and 0.3 of its width above the upper one).
struct Limb {
    engine::Vec2 from, to;
    float width;
    float reach;
};

inline Frame frameOf(const Limb& limb) {
    const engine::Vec2 along = limb.to - limb.from;
    const float length = along.length();
    const engine::Vec2 down = along * (1 / length);
    const engine::Vec2 top = limb.from - down * (limb.width * 0.3f), bottom = limb.to + down * limb.reach;
    return {(top + bottom) * 0.5f, {limb.width, length + limb.width * 0.3f + limb.reach}};
}

// The skin, back to front.
inline constexpr Frame kBodyFrame{{-35, 100}, {240, 940}}; // Char: head and face, neck, torso, legs, feet
inline constexpr Frame kChestFrame{{-4, 318}, {112, 150}}; // Chest, above the neckline
inline constexpr float kChestRotation = -4;
inline constexpr Limb kRightUpperArm{{50, 360}, {124, 290}, 30, 9};     // RightArm
inline constexpr Limb kRightForearm{{124, 290}, {84, 233}, 30, 32};     // RighArmHalf, with the hand on the hip
inline constexpr Frame kRightHandFrame{{75, 220}, {44, 44}};             // RightHand, below the wrist
inline constexpr Frame kLeftArmFrame{{-101, 296}, {122, 148}};           // LeftArm, bent to the hip
// The head is drawn in the face's own units and shown at kHeadScale of them, which gives her the
// long fashion-drawing figure (about eight and a half heads) while the face keeps the detail
// the make-up layers paint on.
inline constexpr engine::Vec2 kHeadCentre{5, 454};
inline constexpr engine::Vec2 kHeadSize{130, 156};
inline constexpr float kHeadScale = 0.66f;

// Garments and accessories.
inline constexpr Frame kLongDressFrame{{-45, 15}, {340, 750}};    // LongDress
inline constexpr Frame kDressBackFrame{{-50, 0}, {420, 760}};     // longDressBack
inline constexpr Frame kSleevesFrame{{-2, 322}, {330, 130}};      // logDresArm, SuitArm
inline constexpr Frame kScarfFrame{{-10, 250}, {300, 300}};       // LongDressDupata
inline constexpr Frame kShortDressFrame{{-25, 35}, {300, 730}};   // suit, DefaultDress: down to the ankles for trousers
inline constexpr Frame kShoesFrame{{-85, -346}, {190, 70}};       // Shoes
inline constexpr Frame kBangleFrame{{96, 252}, {60, 34}};         // Bangel, on the right wrist
inline constexpr Frame kBagFrame{{-128, 170}, {130, 140}};        // Bag, hanging from the left hand
inline constexpr Frame kSideItemFrame{{158, 250}, {150, 280}};    // SideItemdef, held in the right hand
inline constexpr Frame kSideItem2Frame{{120, -215}, {180, 320}};  // SideItemdef2, beside the feet
inline constexpr Frame kNecklaceFrame{{5, 352}, {100, 74}};       // Nacklace
inline constexpr Frame kHairFrame{{5, 443}, {165, 224}};          // HairNew, and HairBack behind the body
// The face's pictures, in the head's units (its centre is the origin).
inline constexpr Frame kFaceFrame{{0, 0}, kHeadSize};             // Face: the skin tone's face
inline constexpr float kEyeX = 27, kEyeY = 8;                     // the right eye; the left one mirrors it
inline constexpr Frame kBlushFrame{{0, -20}, {124, 32}};          // Blush
inline constexpr Frame kLensFrame{{0, 0}, {14, 14}};              // EyeLensePaint, EyeLensePaint1
inline constexpr Frame kEyeShadeFrame{{0, 19}, {100, 20}};        // eyeShade
inline constexpr Frame kLipsFrame{{0, -42}, {36, 15}};            // Lips
inline constexpr Frame kMaskFrame{{0, 12}, {156, 50}};            // Mask
// Earrings are drawn in their own units, large, and shown at the wardrobe's earring scale at
// `kEarringsPosition` on the model, over the hair, so they can pop in from nothing.
inline constexpr Frame kEarringsFrame{{0, 0}, {383, 165}};        // Earings
inline constexpr engine::Vec3 kEarringsPosition{5, 437, 0};

// A picture table's entries "wardrobe/<table>/1" to "wardrobe/<table>/<count>".
std::string tablePath(std::string_view table, int n);
std::vector<engine::Sprite> table(engine::Resources& resources, std::string_view table, int count);
// What an item button shows for the item's picture.
std::string iconPath(std::string_view picturePath);

// Fixed pictures.
inline constexpr std::string_view kDefaultDress = "wardrobe/DefaultDress";
inline constexpr std::string_view kScarf = "wardrobe/Scarf";
inline constexpr std::string_view kDefaultHair = "wardrobe/DefulatHair";
inline constexpr std::string_view kDefaultHairBack = "wardrobe/DefulatHairBack"; // behind the body
inline constexpr std::string_view kDefaultLips = "wardrobe/DefaultLips";
inline constexpr std::string_view kDefaultLens = "wardrobe/LensDefultImage";
inline constexpr std::string_view kDefaultEye = "wardrobe/DefaultEye";
// Item-strip pieces: a button's plain frame, its highlight, the background tick, the remove sign.
inline constexpr std::string_view kItemFrame = "wardrobe/ItemFrame";
inline constexpr std::string_view kItemGlow = "wardrobe/ItemGlow";
inline constexpr std::string_view kTick = "wardrobe/Tick";
inline constexpr std::string_view kRemove = "wardrobe/Remove";

} // namespace wardrobe_pictures
