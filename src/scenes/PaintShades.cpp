/*
 * Three lookups keyed by the numeric value of a make-up kind. That number is the only link between
 * a tool name, a row of colours and a mask, so all three tables keep one order: blush, lipstick,
 * eyebrow, eyelashes, eyeshadow, eyeliner. A kind must lie in 0 to 5, because it is used as an
 * index with no check.
 */
#include "scenes/PaintShades.h"

namespace paint_shades {

namespace {

using engine::Color;
using studio::MakeUp;

constexpr std::array<std::string_view, 6> kToolNames{"blush", "lipstick", "eyebrow", "eyelashes", "eyeshadow",
                                                     "eyeliner"};

} // namespace

const std::array<Color, kShadesPerKind>& shades(MakeUp kind) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // after the call.
    static const std::array<std::array<Color, kShadesPerKind>, 6> table = {{
        // Blush and eye shadow are sheer so the skin shows through.
        {Color::rgb(0xf28fa6, 0.5f), Color::rgb(0xf7a07c, 0.5f), Color::rgb(0xe86a7f, 0.5f),
         Color::rgb(0xc75b8a, 0.5f), Color::rgb(0xd98cb3, 0.5f)},
        {Color::rgb(0xd6243f), Color::rgb(0xe0559a), Color::rgb(0xf07b5a), Color::rgb(0xa0284f), Color::rgb(0xc98b7a)},
        {Color::rgb(0x4a2f25, 0.85f), Color::rgb(0x6e4a36, 0.85f), Color::rgb(0x8a5a3c, 0.85f),
         Color::rgb(0xb89466, 0.85f), Color::rgb(0x2a2226, 0.85f)},
        {Color::rgb(0x1f1a1d), Color::rgb(0x4a2f25), Color::rgb(0x2b3a67), Color::rgb(0x5b2a6b), Color::rgb(0x2f5d50)},
        {Color::rgb(0xb9a2e0, 0.6f), Color::rgb(0xf2b84b, 0.6f), Color::rgb(0x9cc9ee, 0.6f),
         Color::rgb(0x8fd3c1, 0.6f), Color::rgb(0xe88bb5, 0.6f)},
        {Color::rgb(0x1f1a1d), Color::rgb(0x4a2f25), Color::rgb(0x1f3f8a), Color::rgb(0x1b7f7a), Color::rgb(0x6b2a8f)},
    }};
    return table[static_cast<std::size_t>(kind)];
}

std::string toolPicture(MakeUp kind, int n) {
    std::string path = "paint/tool/" + std::string(kToolNames[static_cast<std::size_t>(kind)]);
    // Kind 0 with n = 3 gives "paint/tool/blush/3"; the eyelashes give "paint/tool/eyelashes"
    // whatever n is.
    return kind == MakeUp::Eyelashes ? path : path + "/" + std::to_string(n);
}

std::string_view maskPicture(MakeUp kind) {
    static constexpr std::array<std::string_view, 6> masks{"paint/mask/blush", kLipsLayer,        "paint/mask/brows",
                                                           "paint/mask/lashes", "paint/mask/lids", "paint/mask/liner"};
    return masks[static_cast<std::size_t>(kind)];
}

} // namespace paint_shades
