#include "scenes/WardrobePictures.h"

#include <string>

#include "engine/Resources.h"

namespace wardrobe_pictures {

namespace {

// Pictures that would read as specks at a button's size (a pair of earrings spans the whole
// head, shoes and masks lie long and flat, a side item sits in a corner of its picture beside the
// hand, a short outfit's picture reaches down to the ankles for trousers), show only part of the
// item (a hair style's front layer) or cost too much to hold twenty at once (the long dresses)
// have a thumbnail of their own under this prefix, drawn from the same colours; every other item
// button shows the worn picture.
constexpr std::string_view kThumbnailPrefix = "thumb/";
constexpr std::string_view kOwnThumbnails[] = {"LongDress/",         "ShortDress/",         "wardrobe/Earrings/",
                                               "wardrobe/Blush/",    "wardrobe/EyeShade/",  "wardrobe/Shoes/",
                                               "wardrobe/Bangle/",   "wardrobe/Necklace/",  "wardrobe/Lips/",
                                               "wardrobe/SideItem/", "wardrobe/SideItem2/", "wardrobe/Mask/",
                                               "Hair/"};

} // namespace

std::string tablePath(std::string_view name, int n) { return "wardrobe/" + std::string(name) + "/" + std::to_string(n); }

std::string iconPath(std::string_view picturePath) {
    for (std::string_view family : kOwnThumbnails)
        if (picturePath.starts_with(family)) return std::string(kThumbnailPrefix) + std::string(picturePath);
    return std::string(picturePath);
}

std::vector<engine::Sprite> table(engine::Resources& resources, std::string_view name, int count) {
    std::vector<engine::Sprite> pictures;
    for (int n = 1; n <= count; ++n) pictures.push_back(resources.sprite(tablePath(name, n)));
    return pictures;
}

} // namespace wardrobe_pictures
