#include "scenes/StudioCategories.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/BarSections.h"
#include "scenes/Palette.h"
#include "scenes/StripSlots.h"
#include "scenes/StudioWidgets.h"
#include "scenes/WardrobeScene.h"
#include "scenes/ui/Kit.h"
#include "studio/DressUpContentMovementTovel.h"
#include "studio/DressUpTovel.h"
#include "studio/MakeUpContentMovementTovel.h"
#include "studio/PelmorContentRandomze.h"
#include "studio/ScrollerMoveVerticelTovel.h"
#include "studio/ScrollerMovetovel.h"
#include "studio/StripDrag.h"
#include "studio/painting/Painting.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace shape = studio_widgets::shape;

struct Category {
    std::string_view label; // empty: no category has this number
    std::string_view icon;
    std::string_view itemName = "Item"; // the item buttons' name in the strip
};

// Indexed by category number.
constexpr std::array<Category, studio::kCategoryCount> kCategories = {{
    {"Gowns", "studio/category/long-dress", "longDressBtns"},
    {"Outfits", "studio/category/short-dress", "shortdresbtn"},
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

// Each half shows one section at a time: its section buttons above one row of tabs. The sections
// lie side by side, one screen apart, in the half's content, which the buttons scroll.
struct Section {
    std::string_view label;
    // Category numbers in the order their tabs appear, left to right.
    std::vector<int> categories;
};
struct Half {
    std::string_view name, content, sectionButton;
    std::vector<Section> sections;
};
// Each labelled category belongs in exactly one section of the two halves. One that is left out
// gets no tab, because the spare buttons cover only the numbers without a label. This half's list
// also decides which strips move sideways.
const Half kDressHalf = {"DressItem", "DressGridContent", "DressSectionBtn",
                         {{"Clothes", {0, 1, 3, 23, 8}}, {"Hair", {17}}}};
const Half kMakeUpHalf = {"MakeUpItems", "MakeUpGridContent", "MakeUpSectionBtn",
                          {{"Face", {9, 10, 11, 12, 13, 14, 15}}, {"Lips & more", {16, 21, 22, 27, 6, 7}}}};

// Tabs share the width of the bar, as wide as their section leaves room for; labels stay big
// enough to read on a phone.
constexpr float kBarWidth = 1060;
constexpr float kTabMostStep = 200;
constexpr float kTabGap = 8;
constexpr float kTabHeight = 150;
constexpr float kLabelSize = 36;
constexpr float kTabY = -35;
constexpr float kSectionY = 100;
constexpr engine::Vec2 kSectionButton = {300, 66};
constexpr float kSectionStep = 330;
// One screen's width: the distance between neighbouring sections, and so how far the content moves
// for each.
constexpr float kPage = 1080;

const std::array<Color, 5> kSwatches = {palette::kRose, palette::kWisteria, palette::kMint, palette::kPowderBlue, palette::kGold};


GameObject& tab(GameObject& parent, DressUpTovel& studio, int number, engine::Vec3 position, float width) {
    const Category& category = kCategories[number];
    auto& tap = ui::pictureButton(parent, ui::indexed("MainGridGlows", number), position, {width, kTabHeight}, Color::white(),
                                  studio_widgets::kTab);
    auto& button = tap.gameObject();
    // First child: the mark the studio paints black or white.
    studio_widgets::picture(button, "Mark", {0, 40, 0}, {48, 48}, Color::black(),
                        category.icon.empty() ? shape::kRounded : category.icon);
    ui::label(button, "Label", {0, -28, 0}, std::string(category.label), kLabelSize, palette::kPlum, false, width);
    tap.addListener(studio, "MainSelectionButton", number);
    studio.MainGridGlows[number] = &button;
    return button;
}

template <class Mover>
GameObject& half(GameObject& mainGrid, DressUpTovel& studio, const Half& layout, engine::Ref<GameObject> Mover::*moves) {
    auto& holder = mainGrid.addChild(std::string(layout.name));
    holder.size = mainGrid.size;
    auto& content = holder.addChild(std::string(layout.content));
    content.size = holder.size;
    auto& sections = holder.addComponent<BarSections>();
    sections.marked = palette::kBerry;
    sections.markedText = Color::white();
    sections.unmarked = Color::white();
    sections.unmarkedText = palette::kPlum;

    const auto count = static_cast<int>(layout.sections.size());
    for (int k = 0; k < count; ++k) {
        const Section& section = layout.sections[k];
        const float tabs = static_cast<float>(section.categories.size());
        const float step = std::min(kTabMostStep, kBarWidth / tabs);
        const float left = k * kPage - (tabs - 1) * step / 2;
        int column = 0;
        for (int number : section.categories) tab(content, studio, number, {left + step * column++, kTabY, 0}, step - kTabGap);

        const engine::Vec3 at = {(k - (count - 1) / 2.f) * kSectionStep, kSectionY, 0};
        const auto captioned = ui::captionedButton(holder, ui::indexed(layout.sectionButton, k), at, kSectionButton,
                                                   Color::white(), std::string(section.label), palette::kPlum);
        auto& button = captioned.button;
        auto& mover = button.gameObject().addComponent<Mover>();
        mover.ContentPos = {-k * kPage, 0, 0};
        mover.*moves = &content;
        button.addListener(mover, "MoveContent");
        button.addListener([shown = engine::Ref<BarSections>(&sections), k] {
            if (shown) shown->mark(k);
        });
        // The strip under the bar belongs to the section in view: a tap on another section's
        // button opens that section's first category.
        button.addListener([&studio, categories = section.categories] {
            if (std::ranges::find(categories, GameManager::instance().SelectedState) == categories.end())
                studio.MainSelectionButton(categories.front());
        });
        sections.sections.push_back({&button.gameObject(), &captioned.caption, section.categories});
    }
    sections.mark(0);
    return holder;
}

// The studio list that collects a category's colour buttons, or null for a category whose buttons
// need no collecting.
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

// False for the make-up half and also for numbers that have no category; addStripMotion gives all
// of those the vertical motion.
bool inDressHalf(int category) {
    for (auto& section : kDressHalf.sections)
        if (std::ranges::find(section.categories, category) != section.categories.end()) return true;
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
    float farthest = 0;
    for (auto& item : content.children()) farthest = std::max(farthest, item->localPosition.x);
    const float lastShown = (kStripSlotsShown - 1) * kStripStep / 2;
    if (farthest > lastShown + 1) {
        auto& drag = strip.addComponent<StripDrag>();
        drag.step = kStripStep;
        drag.reach = farthest - lastShown;
    }
    if (inDressHalf(category)) {
        content.localPosition = kOffstage;
        strip.addComponent<ScrollerMovetovel>();
    } else {
        strip.addComponent<ScrollerMoveVerticelTovel>();
    }
}

} // namespace

// The content must stay the strip's first child, and the strip must have one; buildItemStrips adds
// it right after making the strip.
GameObject& stripContent(GameObject& strip) { return *strip.child(0); }

void buildCategoryBar(GameObject& mainGrid, DressUpTovel& studio) {
    studio.MainGridGlows.assign(studio::kCategoryCount, {});
    studio.DressItem = &half(mainGrid, studio, kDressHalf, &DressUpContentMovementTovel::DressGridContent);
    auto& makeUp = half(mainGrid, studio, kMakeUpHalf, &MakeUpContentMovementTovel::MakeUpGridContent);
    makeUp.setActive(false); // the dress half is up when the studio opens
    studio.MakeUpItems = &makeUp;

    // Numbers without a category still need a button to select; none of them is ever shown.
    auto& unused = mainGrid.addChild("UnusedCategories");
    unused.setActive(false);
    for (int number = 0; number < studio::kCategoryCount; ++number)
        if (kCategories[number].label.empty()) tab(unused, studio, number, {}, kTabMostStep - kTabGap);

    auto& resources = mainGrid.engine().resources();
    studio.SelectedMainGridBtns = resources.sprite(studio_widgets::kTabSelected);
    studio.UnSelectedMainGridBtns = resources.sprite(studio_widgets::kTab);
}

void buildItemStrips(GameObject& scroller, DressUpTovel& studio) {
    constexpr int kItems = 5;
    for (int number = 0; number < studio::kCategoryCount; ++number) {
        const Category& category = kCategories[number];
        auto& strip = scroller.addChild(ui::indexed("AllSubScrollers", number));
        strip.size = scroller.size;
        strip.setActive(false);
        strip.addChild(ui::indexed("StripContent", number)).size = strip.size;
        studio.AllSubScrollers.push_back(&strip);
        if (category.label.empty()) continue;
        if (wardrobeFillsStrip(number, studio.mode())) continue;
        auto* colours = colourButtons(studio, number);
        for (int i = 0; i < kItems; ++i) {
            auto& item = ui::pictureButton(stripContent(strip), ui::indexed(category.itemName, i),
                                           {(i - (kItems - 1) / 2.f) * kStripStep, 0, 0},
                                           {170, 170}, palette::kCream, shape::kRounded)
                             .gameObject();
            studio_widgets::picture(item, "Swatch", {0, 0, 0}, {104, 104}, kSwatches[i], category.icon);
            if (colours) colours->push_back(&item);
        }
    }
    buildWardrobe(scroller, studio);
    for (int number = 0; number < studio::kCategoryCount; ++number) addStripMotion(*studio.AllSubScrollers[number], number);
}
