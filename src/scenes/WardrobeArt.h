#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {
class Resources;
}

// The wardrobe's placeholder pictures, drawn by code in the studio's palette: the garments and
// skin by the resource paths the wardrobe loads ("LongDress/7", "ch/3", "Hair/2", ...), and the
// picture tables and item-strip pieces under "wardrobe/".
namespace wardrobe_art {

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

// Where a picture sits on the figure: its rectangle in the model's own units (the head's
// pictures in the head's units). Each picture is drawn for its rectangle.
struct Frame {
    engine::Vec2 centre;
    engine::Vec2 size;
};

inline constexpr Frame kBodyFrame{{-35, 100}, {240, 940}};        // Char: head, neck, legs, feet
inline constexpr Frame kLeftArmFrame{{-101, 296}, {122, 148}};    // LeftArm, bent to the hip
inline constexpr Frame kLongDressFrame{{-45, 15}, {340, 750}};    // LongDress
inline constexpr Frame kDressBackFrame{{-50, 0}, {420, 760}};     // longDressBack
inline constexpr Frame kSleevesFrame{{-2, 322}, {330, 130}};      // logDresArm, SuitArm
inline constexpr Frame kScarfFrame{{-10, 250}, {300, 300}};       // LongDressDupata
inline constexpr Frame kShortDressFrame{{-25, 185}, {300, 430}};  // suit
inline constexpr Frame kShoesFrame{{-85, -346}, {190, 70}};       // Shoes
inline constexpr Frame kBangleFrame{{96, 252}, {60, 34}};         // Bangel
inline constexpr Frame kBagFrame{{-128, 170}, {130, 140}};        // Bag
inline constexpr Frame kSideItemFrame{{158, 250}, {150, 280}};    // SideItemdef
inline constexpr Frame kSideItem2Frame{{120, -215}, {180, 320}};  // SideItemdef2
inline constexpr Frame kNecklaceFrame{{5, 352}, {100, 74}};       // Nacklace
inline constexpr Frame kHairFrame{{5, 468}, {250, 340}};          // HairNew
// The face's pictures, in the head's units (its centre is the origin).
inline constexpr Frame kBlushFrame{{0, -20}, {124, 32}};          // Blush
inline constexpr Frame kLensFrame{{0, 0}, {14, 14}};              // EyeLensePaint, EyeLensePaint1
inline constexpr Frame kEyeShadeFrame{{0, 19}, {100, 20}};        // eyeShade
inline constexpr Frame kLipsFrame{{0, -42}, {36, 15}};            // Lips
inline constexpr Frame kMaskFrame{{0, 12}, {156, 50}};            // Mask
// Earrings are drawn in their own units, large, and shown at the wardrobe's earring scale at
// `kEarringsPosition` on the model, over the hair, so they can pop in from nothing.
inline constexpr Frame kEarringsFrame{{0, 0}, {580, 250}};        // Earings
inline constexpr engine::Vec3 kEarringsPosition{5, 459, 0};

// A picture table's entries "wardrobe/<table>/1" to "wardrobe/<table>/<count>".
std::string tablePath(std::string_view table, int n);
std::vector<engine::Sprite> table(engine::Resources& resources, std::string_view table, int count);
// The same picture drawn small, for an item button.
std::string iconPath(std::string_view picturePath);

// Fixed pictures.
inline constexpr std::string_view kScarf = "wardrobe/Scarf";
inline constexpr std::string_view kDefaultHair = "wardrobe/DefulatHair";
inline constexpr std::string_view kDefaultLips = "wardrobe/DefaultLips";
inline constexpr std::string_view kDefaultLens = "wardrobe/LensDefultImage";
inline constexpr std::string_view kDefaultEye = "wardrobe/DefaultEye";
// Item-strip pieces: a button's plain frame, its highlight, the background tick, the remove sign.
inline constexpr std::string_view kItemFrame = "wardrobe/ItemFrame";
inline constexpr std::string_view kItemGlow = "wardrobe/ItemGlow";
inline constexpr std::string_view kTick = "wardrobe/Tick";
inline constexpr std::string_view kRemove = "wardrobe/Remove";

// Draws each picture on first use.
void addWardrobeArt(engine::Resources& resources);

} // namespace wardrobe_art
