#include "scenes/StudioCategories.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/StripSlots.h"
#include "scenes/StudioWidgets.h"
#include "scenes/WardrobeScene.h"
#include "studio/DressUpTovel.h"
#include "studio/PelmorContentRandomze.h"
#include "studio/ScrollerMoveVerticelTovel.h"
#include "studio/ScrollerMovetovel.h"
#include "studio/painting/Painting.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace palette = studio_widgets::palette;
namespace shape = studio_widgets::shape;

struct Category {
    std::string_view label; // empty: no category has this number
    std::string_view icon;
    std::string_view itemName = "Item"; // the item buttons' name in the strip
};

// Indexed by category number.
constexpr std::array<Category, studio::kCategoryCount> kCategories = {{
    {"Long dress", "studio/category/long-dress", "longDressBtns"},
    {"Short dress", "studio/category/short-dress", "shortdresbtn"},
    {},
    {"Shoes", "studio/category/shoes"},
    {},
    {},
    {"Bangles", "studio/category/bangles"},
    {"Bag", "studio/category/bag"},
    {"Backdrop", "studio/category/backdrop"},
    {"Skin", "studio/category/skin"},
    {"Blush", "studio/category/blush", "blushBtn"},
    {"Brows", "studio/category/brows", "eyeBrowBtn"},
    {"Lashes", "studio/category/lashes", "eyelayshesBtn"},
    {"Liner", "studio/category/liner", "eyeLinersBtn"},
    {"Shadow", "studio/category/shadow", "eyeShadsBtn"},
    {"Lens", "studio/category/lens"},
    {"Lips", "studio/category/lips", "lipsticBtn"},
    {"Hair", "studio/category/hair"},
    // 18 to 20 frame like hair but have no styles of their own: the braids, the bun and the
    // curls are all in the hair strip.
    {},
    {},
    {},
    {"Earrings", "studio/category/earrings"},
    {"Necklace", "studio/category/necklace"},
    {"Side item", "studio/category/side-item"},
    {},
    {},
    {},
    {"Mask", "studio/category/mask"},
}};

// Rows of each half, top row first.
const std::initializer_list<std::initializer_list<int>> kDressRows = {{0, 1, 3}, {23, 8, 17}};
const std::initializer_list<std::initializer_list<int>> kMakeUpRows = {{9, 10, 11, 12, 13, 14, 15}, {16, 21, 22, 27, 6, 7}};

constexpr float kTabSize = 130;
constexpr float kTabStep = 148;
constexpr std::array<float, 2> kRowY = {72, -72};

const std::array<Color, 5> kSwatches = {palette::kPink, palette::kLilac, palette::kMint, palette::kSky, palette::kGold};

std::string indexed(std::string_view name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

GameObject& tab(GameObject& parent, DressUpTovel& studio, int number, engine::Vec3 position) {
    const Category& category = kCategories[number];
    auto& button = studio_widgets::button(parent, indexed("MainGridGlows", number), position, {kTabSize, kTabSize},
                                      Color::white(), studio_widgets::kTab);
    // First child: the mark the studio paints black or white.
    studio_widgets::picture(button, "Mark", {0, 16, 0}, {54, 54}, Color::black(),
                        category.icon.empty() ? shape::kRounded : category.icon);
    studio_widgets::label(button, "Label", {0, -40, 0}, std::string(category.label), 20, palette::kPlum);
    button.getComponent<engine::Button>()->addListener(studio, "MainSelectionButton", number);
    studio.MainGridGlows[number] = &button;
    return button;
}

GameObject& half(GameObject& mainGrid, std::string name, const std::initializer_list<std::initializer_list<int>>& rows,
          DressUpTovel& studio) {
    auto& holder = mainGrid.addChild(std::move(name));
    holder.size = mainGrid.size;
    int row = 0;
    for (auto& numbers : rows) {
        float left = -(static_cast<float>(numbers.size()) - 1) * kTabStep / 2;
        int column = 0;
        for (int number : numbers) tab(holder, studio, number, {left + kTabStep * column++, kRowY[row], 0});
        ++row;
    }
    return holder;
}

std::vector<engine::Ref<GameObject>>* colourButtons(DressUpTovel& studio, int category) {
    switch (category) {
    case 10: return &studio.painting().blushBtn;
    case 11: return &studio.painting().eyeBrowBtn;
    case 12: return &studio.painting().eyelayshesBtn;
    case 13: return &studio.painting().eyeLinersBtn;
    case 14: return &studio.painting().eyeShadsBtn;
    default: return nullptr;
    }
}

bool inDressHalf(int category) {
    for (auto& row : kDressRows)
        for (int number : row)
            if (number == category) return true;
    return false;
}

// Where a dress strip's content waits before it first slides in: just off the right edge.
constexpr engine::Vec3 kOffstage = {1080, 0, 0};

// Every showing of a strip shuffles its items; a make-up strip drops in from above each time,
// a dress strip slides in from the side when its category first opens.
void addStripMotion(GameObject& strip, int category) {
    auto& content = stripContent(strip);
    content.addComponent<PelmorContentRandomze>(); // before the slots, which lay out its order
    auto& slots = content.addComponent<StripSlots>();
    for (int i = 0; i < content.childCount(); ++i) slots.slots.push_back(content.child(i)->localPosition);
    if (inDressHalf(category)) {
        content.localPosition = kOffstage;
        strip.addComponent<ScrollerMovetovel>();
    } else {
        strip.addComponent<ScrollerMoveVerticelTovel>();
    }
}

} // namespace

GameObject& stripContent(GameObject& strip) { return *strip.child(0); }

void buildCategoryBar(GameObject& mainGrid, DressUpTovel& studio) {
    studio.MainGridGlows.assign(studio::kCategoryCount, {});
    studio.DressItem = &half(mainGrid, "DressItem", kDressRows, studio);
    auto& makeUp = half(mainGrid, "MakeUpItems", kMakeUpRows, studio);
    makeUp.setActive(false); // the dress half is up when the studio opens
    studio.MakeUpItems = &makeUp;

    // Numbers without a category still need a button to select; none of them is ever shown.
    auto& unused = mainGrid.addChild("UnusedCategories");
    unused.setActive(false);
    for (int number = 0; number < studio::kCategoryCount; ++number)
        if (kCategories[number].label.empty()) tab(unused, studio, number, {});

    auto& resources = mainGrid.engine().resources();
    studio.SelectedMainGridBtns = resources.sprite(studio_widgets::kTabSelected);
    studio.UnSelectedMainGridBtns = resources.sprite(studio_widgets::kTab);
}

void buildItemStrips(GameObject& scroller, DressUpTovel& studio) {
    constexpr int kItems = 5;
    for (int number = 0; number < studio::kCategoryCount; ++number) {
        const Category& category = kCategories[number];
        auto& strip = scroller.addChild(indexed("AllSubScrollers", number));
        strip.size = scroller.size;
        strip.setActive(false);
        strip.addChild(indexed("StripContent", number)).size = strip.size;
        studio.AllSubScrollers.push_back(&strip);
        if (category.label.empty()) continue;
        if (wardrobeFillsStrip(number, *scroller.scene())) continue;
        auto* colours = colourButtons(studio, number);
        for (int i = 0; i < kItems; ++i) {
            auto& item = studio_widgets::button(stripContent(strip), indexed(category.itemName, i), {-420.f + 210.f * i, 0, 0}, {170, 170},
                                            palette::kCream);
            studio_widgets::picture(item, "Swatch", {0, 0, 0}, {104, 104}, kSwatches[i], category.icon);
            if (colours) colours->push_back(&item);
        }
    }
    buildWardrobe(scroller, studio);
    for (int number = 0; number < studio::kCategoryCount; ++number) addStripMotion(*studio.AllSubScrollers[number], number);
}
