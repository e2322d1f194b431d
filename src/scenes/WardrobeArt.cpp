/*
 * Draws wardrobe pictures in code when their resource path is asked for. addWardrobeArt()
 * registers draw() under a set of path prefixes; draw() matches the path against the fixed names,
 * then against the numbered families, and calls the drawing function found. That function lays
 * shapes over one another on a Picture, later ones covering earlier ones, and turns the pixels
 * into a texture. Numbers start at 1 and are range-checked in draw(), so the drawing functions
 * index their colour tables without checking again.
 */
#include "scenes/WardrobeArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "scenes/DrawnOnce.h"
#include "scenes/PixelBlend.h"
#include "scenes/StudioArt.h"

namespace wardrobe_art {

namespace {

using engine::Color;
using engine::Rgba;
using engine::Sprite;
using engine::Vec2;
namespace palette = studio_art::palette;

// ---- Drawing: shapes are tests on points in the frame's units, painted with soft edges. ----

struct Picture {
    // The rectangle the picture covers, in the units that the shapes' coordinates use; the pixel
    // size follows from it and the density.
    Frame frame;
    // Members initialise in declaration order, so these must stay ahead of `pixels`, whose length
    // is computed from them.
    int width, height;
    std::vector<Rgba> pixels;

    // `maxSide`, when given, caps the longer side in pixels: the item strips' icons are drawn small.
    Picture(Frame f, float density, int maxSide = 0)
        : frame(f), width(pixelsFor(f.size.x, f, density, maxSide)), height(pixelsFor(f.size.y, f, density, maxSide)),
          pixels(static_cast<std::size_t>(width) * height) {}

    // Both sides go through the same density, so the cap keeps the proportions, and it can lower
    // the density but not raise it. A 220 x 390 frame at 0.6 gives 132 x 234 pixels; with a cap of
    // 110 the density drops to 110 / 390 and the result is 62 x 110. The floor of 2 keeps very
    // thin frames from vanishing.
    static int pixelsFor(float extent, const Frame& f, float density, int maxSide) {
        if (maxSide > 0) density = std::min(density, maxSide / std::max(f.size.x, f.size.y));
        return std::max(2, static_cast<int>(std::lround(extent * density)));
    }

    // The frame point at pixel coordinates (i, j), which grow rightward and upward.
    Vec2 at(float i, float j) const {
        // Coordinate 0 is the frame's left or bottom edge and `width` or `height` the opposite
        // edge, so whole numbers are pixel corners and a pixel's middle lies at a half.
        return {frame.centre.x + (i / width - 0.5f) * frame.size.x, frame.centre.y + (j / height - 0.5f) * frame.size.y};
    }
    // Moves the pixels out, so this has to be the last use of the picture.
    Sprite done() { return std::make_shared<engine::Texture>(width, height, std::move(pixels)); }
};

using pixel_blend::bytes;
using pixel_blend::over;

// A pixel whose corners disagree is sampled 4 x 4.
template <class Inside>
void paint(Picture& picture, Color color, Inside inside) {
    // Sixteen samples a pixel, so a soft edge has coverage in steps of 1/16.
    constexpr int kSamples = 4;
    // Coordinates here are in pixels; the shape itself sees frame units.
    auto in = [&](float i, float j) { return inside(picture.at(i, j)) ? 1 : 0; };
    // Each pixel corner is tested once and shared by the four pixels around it.
    const int columns = picture.width + 1;
    // One more row and column than there are pixels, since n pixels in a line have n + 1 corners.
    std::vector<std::uint8_t> corner(static_cast<std::size_t>(columns) * (picture.height + 1));
    for (int j = 0; j <= picture.height; ++j)
        for (int i = 0; i <= picture.width; ++i)
            corner[static_cast<std::size_t>(j) * columns + i] = static_cast<std::uint8_t>(in(i, j));
    // Converted once, as most shapes fill many pixels completely.
    const Rgba solid = bytes(color, 1);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            auto at = [&](int i, int j) { return corner[static_cast<std::size_t>(j) * columns + i]; };
            int corners = at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1);
            float coverage = corners / 4.f;
            // One to three corners inside means an edge crosses the pixel, which is worth
            // sampling. With none or all four inside, the pixel counts as empty or full, so a
            // detail that touches no corner does not show.
            if (corners % 4 != 0) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += in(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                coverage = hits / static_cast<float>(kSamples * kSamples);
            }
            if (coverage <= 0) continue;
            Rgba& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            // A fully covered pixel in an opaque colour needs no blending and simply replaces what
            // was there; soft edges and translucent colours are laid over the existing pixel.
            pixel = coverage >= 1 && solid.a == 255 ? solid : over(bytes(color, coverage), pixel);
        }
}

// Erases what a shape covers, for holes (the face under the hair, the eyes of a mask); the hole's
// edge is as soft as a painted one.
template <class Inside>
void cut(Picture& picture, Inside inside) {
    // Copying the picture gives the mask the same frame and pixel size, so the two line up index
    // by index.
    Picture hole = picture;
    std::fill(hole.pixels.begin(), hole.pixels.end(), Rgba{});
    // Painted in opaque white on cleared pixels, the mask's alpha serves as the coverage of the
    // hole.
    paint(hole, Color::white(), inside);
    // Alpha shrinks by the hole's share while the colour stays: 255 under a mask alpha of 255
    // becomes 0, and under 51 becomes 204. Anything painted after the cut would fill the hole
    // again, so cuts come last.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i].a = static_cast<std::uint8_t>(std::lround(picture.pixels[i].a * (1 - hole.pixels[i].a / 255.f)));
}

// `r` holds the half-width and half-height, neither of which may be zero because both are divided
// by. The centre and radii are captured by value, so the returned test can outlive the call.
auto ellipse(Vec2 c, Vec2 r) {
    return [=](Vec2 p) {
        float x = (p.x - c.x) / r.x, y = (p.y - c.y) / r.y;
        return x * x + y * y <= 1;
    };
}

// The band's thickness is the difference of the radii and may vary round the ring: the bangle's
// {27, 13} and {19, 7} give 8 at the sides and 6 at top and bottom.
auto ring(Vec2 c, Vec2 outer, Vec2 inner) {
    return [=](Vec2 p) { return ellipse(c, outer)(p) && !ellipse(c, inner)(p); };
}

// Everything within r of the segment from a to b.
auto capsule(Vec2 a, Vec2 b, float r) {
    return [=](Vec2 p) {
        Vec2 ab = b - a, ap = p - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        // Projects the point on the segment and clamps to its ends, which is what rounds them.
        // When a and b coincide the length is 0; t = 0 avoids the division and leaves a disc
        // around a.
        float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
        Vec2 d = p - (a + ab * t);
        return d.x * d.x + d.y * d.y <= r * r;
    };
}

auto box(Vec2 lo, Vec2 hi, float radius) {
    return [=](Vec2 p) {
        // x and y measure how far the point lies beyond the inner rectangle, which is the box
        // shrunk by the radius; both are 0 inside it. For a box from -44 to 44 with radius 18, the
        // point (44, 0) gives 18 and 0 and is inside, while the corner (44, 44) gives 18 and 18,
        // and 648 > 324 rounds it off.
        float x = std::max({lo.x + radius - p.x, 0.f, p.x - (hi.x - radius)});
        float y = std::max({lo.y + radius - p.y, 0.f, p.y - (hi.y - radius)});
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && x * x + y * y <= radius * radius;
    };
}

// `r` holds the half-diagonals, so the shape touches c.x ± r.x and c.y ± r.y.
auto diamond(Vec2 c, Vec2 r) {
    return [=](Vec2 p) { return std::abs(p.x - c.x) / r.x + std::abs(p.y - c.y) / r.y <= 1; };
}

// The whole frame, for shapes drawn over a part's own rectangle.
auto whole(const Frame& f, float roundness) {
    // The radius is a share of the shorter half-side: at roundness 1 the short ends become half
    // circles, and a 100 x 100 frame at 0.44 gets corners of radius 22.
    Vec2 half = f.size * 0.5f;
    return box(f.centre - half, f.centre + half, std::min(half.x, half.y) * roundness);
}

// Factors below 1 darken and those above 1 lighten; alpha is left alone.
Color shaded(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// ---- Colours of the items. ----

// Garments cycle through the palette; n and n + 10 share a colour and differ in their pattern.
const std::array<Color, 10>& fabrics() {
    static const std::array<Color, 10> colours = {palette::kPink,  palette::kSky,  palette::kGold, palette::kLilac,
                                                  palette::kMint,  palette::kBerry, palette::kRose, palette::kPlum,
                                                  palette::kCream, palette::kBlush};
    return colours;
}
// Needs n of at least 1: 1 and 11 both give index 0, but 0 would give a negative one.
Color fabric(int n) { return fabrics()[(n - 1) % 10]; }
// A trim that stands out on the fabric.
Color trim(int n) {
    Color base = fabric(n);
    // A weighted brightness in which green counts most and blue least. Fabrics above 0.7 take the
    // dark trim, the others the light one: white scores 1.0 and gets berry, pure green scores 0.6
    // and gets cream.
    float light = 0.3f * base.r + 0.6f * base.g + 0.1f * base.b;
    return light > 0.7f ? palette::kBerry : palette::kCream;
}

// Indexed by tone - 1. The length is tied to kSkinTones, so a new tone needs a colour here as well
// as a higher count.
const std::array<Color, kSkinTones>& tones() {
    static const std::array<Color, kSkinTones> colours = {
        palette::kSkin,           Color::rgb(0xf7dcc6), Color::rgb(0xeab792), Color::rgb(0xdca27a), Color::rgb(0xc98d63),
        Color::rgb(0xb07550),     Color::rgb(0x925f3f), Color::rgb(0x744a32), Color::rgb(0x563626)};
    return colours;
}

// ---- The figure's skin. ----

// Same joints as the first-cut figure (scenes/StudioModel.cpp): legs from the hips to the crossed
// feet, the neck, the head with its ears.
Sprite body(int tone, int maxSide) {
    Color skin = tones()[tone - 1], shade = shaded(skin, 0.9f);
    Picture p(kBodyFrame, 0.8f, maxSide);
    paint(p, skin, [](Vec2 q) {
        return capsule({-62, 110}, {-106, -324}, 23)(q) || capsule({-16, 110}, {-60, -320}, 23)(q) ||
               box({-78, 95}, {62, 372}, 40)(q) || box({-17, 350}, {27, 432}, 10)(q);
    });
    // The feet go over the lower ends of the legs, in the darker shade so that the crossed feet
    // stand out from them.
    paint(p, shade, [](Vec2 q) { return ellipse({-112, -342}, {36, 19})(q) || ellipse({-58, -338}, {36, 19})(q); });
    paint(p, shade, [](Vec2 q) { return ellipse({-60, 478}, {9, 15})(q) || ellipse({70, 478}, {9, 15})(q); });
    // Must follow the ears. Their centres sit at x = -60 and 70, exactly the sides of the head (5
    // ± 65), so the head hides the inner half of each ear.
    paint(p, skin, ellipse({5, 485}, {65, 78}));
    return p.done();
}

Sprite leftArm(int tone, int maxSide) {
    Color skin = tones()[tone - 1];
    Picture p(kLeftArmFrame, 1.5f, maxSide);
    paint(p, skin, [](Vec2 q) {
        // Upper arm and forearm share the point {-144, 300}, and the hand is centred on the
        // forearm's end, so the round caps close the joints without gaps.
        return capsule({-58, 352}, {-144, 300}, 15)(q) || capsule({-144, 300}, {-113, 244}, 14)(q) ||
               ellipse({-113, 244}, {18, 21})(q);
    });
    return p.done();
}

// Parts that keep the first-cut figure's rectangles: a limb bar (its lower end at the bottom),
// the hand, the chest.
Sprite limb(int tone, Vec2 size, int maxSide) {
    Frame f{{0, 0}, size};
    Picture p(f, 2.f, maxSide);
    float r = size.x / 2;
    // The segment stops r short of either end, so the round caps just touch the frame. For the 30
    // x 112 bar r is 15 and the segment runs from -41 to 41.
    paint(p, tones()[tone - 1], capsule({0, -size.y / 2 + r}, {0, size.y / 2 - r}, r));
    return p.done();
}

Sprite hand(int tone, int maxSide) {
    Frame f{{0, 0}, {36, 42}};
    Picture p(f, 2.f, maxSide);
    paint(p, tones()[tone - 1], ellipse({0, 0}, {18, 21}));
    return p.done();
}

Sprite chest(int tone, int maxSide) {
    Frame f{{0, 0}, {112, 150}};
    Picture p(f, 1.f, maxSide);
    paint(p, tones()[tone - 1], whole(f, 0.5f));
    return p.done();
}

// ---- Dresses. ----

// The bodice both dresses share, a little to the model's right like her pose.
auto bodice() { return box({-70, 225}, {55, 372}, 22); }

// A skirt from the waist down to `hem`, widening by `flare` units per unit of drop, leaning with
// the crossed legs.
auto skirt(float hem, float flare) {
    return [=](Vec2 q) {
        // The top at 238 reaches above the bodice's lower edge at 225, so the two overlap and
        // leave no gap at the waist. The lower limit is a quick rejection; the real hem is tested
        // below.
        if (q.y > 238 || q.y < hem - 20) return false;
        float centre = -8 + (q.y - 235) * 0.07f;
        // At y = 235 the half-width is 56 around x = -8. For a hem of -300 and a flare of 0.17 it
        // grows to about 147 around x = -45.
        float half = 56 + (235 - q.y) * flare;
        float dx = (q.x - centre) / half;
        // dx runs from -1 to 1 across the skirt, so the hem is a shallow curve, lowest in the
        // middle and 14 units higher at the sides.
        return std::abs(dx) <= 1 && q.y >= hem + 14 * dx * dx;
    };
}

// Patterns by style: 0 plain, 1 a band at the hem, 2 stripes, 3 dots.
template <class Inside>
void pattern(Picture& p, int style, Color color, float hem, Inside inside) {
    // Every style repeats the `inside` test, which keeps the pattern within the silhouette. `hem`
    // matters to the band alone.
    switch (style) {
    case 1:
        paint(p, color, [=](Vec2 q) { return inside(q) && q.y < hem + 60; });
        break;
    case 2:
        // Stripes are 22 units wide and stop below the waist. Adding 400 keeps the column number
        // positive across the dress, where a negative remainder would also count as true. Columns
        // 18 and 19 show the rhythm: x = 0 falls in 18 and stays plain, and the next stripe covers
        // x = 18 to 40.
        paint(p, color, [=](Vec2 q) { return inside(q) && q.y < 222 && static_cast<int>(std::floor((q.x + 400) / 22)) % 2; });
        break;
    case 3:
        paint(p, color, [=](Vec2 q) {
            // Each 40-unit cell holds one dot of radius 7 at its middle, for instance at x = -20,
            // 20 and 60. The offset of 400 keeps fmod from turning negative, which would shift the
            // dots.
            float gx = std::fmod(q.x + 400, 40.f) - 20, gy = std::fmod(q.y + 400, 40.f) - 20;
            return inside(q) && gx * gx + gy * gy <= 49;
        });
        break;
    default:
        break;
    }
}

Sprite longDress(int n, int maxSide) {
    Color base = fabric(n), accent = trim(n);
    constexpr float kHem = -300; // ankle length: the shoes show
    auto silhouette = [](Vec2 q) { return bodice()(q) || skirt(kHem, 0.17f)(q); };
    Picture p(kLongDressFrame, 0.7f, maxSide);
    paint(p, base, silhouette);
    // Four styles against ten colours: dress 1 is plain and dress 11, in the same colour, is
    // striped. A pairing comes back after 20 dresses.
    pattern(p, (n - 1) % 4, withAlpha(accent, 0.85f), kHem, silhouette);
    // Painted last because it spans 220 to 238, covering the seam between bodice and skirt and any
    // pattern that reaches it.
    paint(p, accent, [](Vec2 q) { return box({-72, 220}, {57, 238}, 6)(q); }); // sash
    return p.done();
}

// A train behind the figure, in a deeper shade of the dress.
Sprite longDressBack(int n, int maxSide) {
    Picture p(kDressBackFrame, 0.4f, maxSide);
    paint(p, shaded(fabric(n), 0.88f), [](Vec2 q) {
        if (q.y > 300 || q.y < -330) return false;
        // Follows the front skirt's lean but is wider and longer. At y = -300 it spans about -217
        // to 95 against the front's -192 to 102, so it shows on the left and below the hem.
        float centre = -25 + (q.y - 300) * 0.06f;
        float half = 60 + (300 - q.y) * 0.16f;
        float dx = (q.x - centre) / half;
        return std::abs(dx) <= 1 && q.y >= -330 + 18 * dx * dx;
    });
    return p.done();
}

// Puffed sleeves over both shoulders; `puff` sets their size.
Sprite sleeves(Color color, float puff, int maxSide) {
    Picture p(kSleevesFrame, 0.5f, maxSide);
    paint(p, color, [=](Vec2 q) {
        // `puff` scales the radii around fixed centres: 0.78 turns 34 x 30 into about 26.5 x 23.4.
        // The cuff lines drawn next keep their length whatever the puff.
        return ellipse({84, 334}, {34 * puff, 30 * puff})(q) || ellipse({-88, 336}, {34 * puff, 30 * puff})(q);
    });
    paint(p, shaded(color, 0.85f), [=](Vec2 q) {
        return capsule({60, 318}, {108, 306}, 3)(q) || capsule({-64, 320}, {-112, 310}, 3)(q);
    });
    return p.done();
}

Sprite scarf() {
    Picture p(kScarfFrame, 1.f);
    // Both tails start from the same point, which forms the knot; the cream line then runs down
    // the middle of the first.
    paint(p, palette::kGold, [](Vec2 q) { return capsule({-62, 360}, {78, 148}, 16)(q) || capsule({-62, 360}, {-118, 130}, 13)(q); });
    paint(p, palette::kCream, [](Vec2 q) { return capsule({-62, 360}, {78, 148}, 4)(q); });
    return p.done();
}

// Short dresses alternate a flared and a straight skirt over three styles: plain, belted, dotted.
Sprite shortDress(int n, int maxSide) {
    Color base = fabric(n), accent = trim(n);
    constexpr float kHem = -12;
    // Odd numbers get the wide skirt, even ones the narrow. Dress 11 shares colour and skirt with
    // dress 1, but its style index is 10 % 3 = 1, so it is belted where dress 1 has a neckline.
    float flare = (n - 1) % 2 ? 0.18f : 0.34f;
    auto silhouette = [flare](Vec2 q) { return bodice()(q) || skirt(kHem, flare)(q); };
    Picture p(kShortDressFrame, 0.8f, maxSide);
    paint(p, base, silhouette);
    switch ((n - 1) % 3) {
    case 1:
        paint(p, accent, [](Vec2 q) { return box({-72, 218}, {57, 240}, 6)(q); });
        paint(p, palette::kGold, [](Vec2 q) { return box({-14, 216}, {6, 242}, 4)(q); });
        break;
    case 2:
        // Passing the silhouette clips the dots to the dress; unlike stripes, they cover the
        // bodice too.
        pattern(p, 3, withAlpha(accent, 0.9f), kHem, silhouette);
        break;
    default:
        paint(p, accent, [](Vec2 q) { return capsule({-40, 372}, {25, 372}, 5)(q); }); // neckline
        break;
    }
    return p.done();
}

// ---- Accessories. ----

Sprite shoes(int n, int maxSide) {
    static const std::array<Color, kShoes> colours = {palette::kBerry, palette::kGold, palette::kPlum,
                                                      palette::kSky,   palette::kPink, palette::kMint};
    Color color = colours[n - 1];
    Picture p(kShoesFrame, 1.2f, maxSide);
    // These ellipses are slightly larger than the feet in body(), so no skin shows round them. The
    // second shoe is the first moved by (54, 4), and the details below use the same shift, so a
    // change to one shoe has to be repeated on the other.
    paint(p, color, [](Vec2 q) { return ellipse({-112, -343}, {39, 21})(q) || ellipse({-58, -339}, {39, 21})(q); });
    switch ((n - 1) % 3) {
    case 0: // heels
        paint(p, shaded(color, 0.7f), [](Vec2 q) { return box({-150, -378}, {-138, -350}, 3)(q) || box({-96, -374}, {-84, -346}, 3)(q); });
        break;
    case 1: // straps
        paint(p, palette::kCream, [](Vec2 q) { return box({-125, -336}, {-115, -322}, 2)(q) || box({-71, -332}, {-61, -318}, 2)(q); });
        break;
    default: // sneakers
        paint(p, Color::white(), [](Vec2 q) { return box({-152, -366}, {-72, -356}, 4)(q) || box({-98, -362}, {-18, -352}, 4)(q); });
        break;
    }
    return p.done();
}

Sprite bangle(int n, int maxSide) {
    static const std::array<Color, kBangles> colours = {palette::kGold, palette::kCream, palette::kRose, palette::kMint,
                                                        palette::kSky};
    Picture p(kBangleFrame, 3.f, maxSide);
    paint(p, colours[n - 1], ring({96, 252}, {27, 13}, {19, 7}));
    // Even numbers get a bead on the lower part of the band, which lies between y = 239 and 245.
    if (n % 2 == 0) paint(p, palette::kBerry, ellipse({96, 240}, {5, 5}));
    return p.done();
}

Sprite handbag(int n, int maxSide) {
    static const std::array<Color, kBags> colours = {palette::kBerry, palette::kGold, palette::kSky,
                                                     palette::kPlum,  palette::kMint, palette::kPink};
    Color color = colours[n - 1];
    Picture p(kBagFrame, 1.f, maxSide);
    switch ((n - 1) % 3) {
    case 0: // tote with a handle in the hand
        // The handle is a full ring centred at the bag's top edge, y = 196. The body is painted
        // over its lower half, leaving an arch.
        paint(p, shaded(color, 0.8f), ring({-118, 196}, {32, 44}, {24, 36}));
        paint(p, color, box({-178, 104}, {-62, 196}, 16));
        break;
    case 1: // round bag on a strap
        paint(p, shaded(color, 0.8f), capsule({-113, 240}, {-150, 160}, 3));
        paint(p, color, ellipse({-140, 145}, {46, 40}));
        break;
    default: // clutch
        paint(p, color, box({-170, 150}, {-70, 212}, 10));
        paint(p, shaded(color, 0.8f), box({-170, 188}, {-70, 212}, 10));
        break;
    }
    // One clasp position serves the three shapes, so each of them has to cover the point {-120,
    // 178}.
    paint(p, palette::kGold, ellipse({-120, 178}, {6, 6}));
    return p.done();
}

// Side item 1 is held in the right hand: parasol, fan, flowers, balloon, phone, lollipop, book, wand.
Sprite sideItem(int n, int maxSide) {
    // Starts two colours further on than the dresses, so item 1 takes the third fabric.
    Color color = fabric(n + 2);
    Picture p(kSideItemFrame, 0.8f, maxSide);
    // Sticks start at the hand, {98, 236}. Call this before painting what sits on top, so that the
    // top covers the stick's end.
    auto stick = [&](Vec2 top) { paint(p, palette::kPlum, capsule({98, 236}, top, 4)); };
    switch (n) {
    case 1:
        stick({170, 372});
        // Keeping the part above y = 340 turns the ellipse into a canopy with a flat lower edge.
        paint(p, color, [](Vec2 q) { return ellipse({170, 350}, {60, 38})(q) && q.y > 340; });
        break;
    case 2:
        // The upper right quarter of a circle, widened by 18 units to the left of its centre.
        paint(p, color, [](Vec2 q) { return ellipse({110, 250}, {62, 62})(q) && q.y > 250 && q.x > 92; });
        paint(p, palette::kPlum, ellipse({104, 252}, {6, 6}));
        break;
    case 3:
        stick({150, 330});
        // The position picks the colour: {150, 345} sums to 495 and takes fabric index 4, while
        // {172, 330} and {140, 362} both sum to 502 and share index 1. Moving a flower can
        // therefore recolour it.
        for (Vec2 c : {Vec2{150, 345}, Vec2{128, 330}, Vec2{172, 330}, Vec2{140, 362}, Vec2{162, 362}})
            paint(p, fabric(static_cast<int>(c.x + c.y)), ellipse(c, {13, 13}));
        break;
    case 4:
        paint(p, palette::kPlum, capsule({98, 236}, {178, 300}, 2));
        paint(p, color, ellipse({182, 340}, {40, 46}));
        break;
    case 5:
        paint(p, palette::kPlum, box({90, 222}, {128, 290}, 8));
        paint(p, palette::kSky, box({95, 230}, {123, 282}, 5));
        break;
    case 6:
        stick({160, 330});
        paint(p, color, ellipse({165, 345}, {34, 34}));
        paint(p, palette::kCream, ring({165, 345}, {22, 22}, {14, 14}));
        break;
    case 7:
        paint(p, color, box({96, 180}, {170, 276}, 6));
        paint(p, palette::kCream, box({102, 186}, {110, 270}, 2));
        break;
    // Numbers past the listed cases also land here, so a higher kSideItems needs a new case to
    // give a new picture.
    default:
        stick({190, 350});
        // Two diamonds on one centre, one broad and one narrow and tall, make the star.
        paint(p, palette::kGold, diamond({194, 358}, {24, 24}));
        paint(p, palette::kGold, diamond({194, 358}, {10, 30}));
        break;
    }
    return p.done();
}

// Side item 2 stands beside the feet: a puppy, a guitar, a gift.
Sprite sideItem2(int n, int maxSide) {
    Picture p(kSideItem2Frame, 1.f, maxSide);
    switch (n) {
    case 1:
        paint(p, palette::kGold, [](Vec2 q) { return ellipse({120, -320}, {50, 32})(q) || ellipse({160, -275}, {26, 24})(q); });
        paint(p, shaded(palette::kGold, 0.75f), ellipse({174, -268}, {9, 15}));
        paint(p, palette::kPlum, ellipse({166, -270}, {4, 4}));
        break;
    case 2:
        paint(p, palette::kPlum, box({114, -200}, {128, -70}, 4));
        paint(p, palette::kBerry, [](Vec2 q) { return ellipse({120, -300}, {52, 56})(q) || ellipse({120, -228}, {38, 40})(q); });
        paint(p, palette::kPlum, ellipse({120, -262}, {13, 13}));
        break;
    default:
        paint(p, palette::kSky, box({60, -370}, {180, -262}, 8));
        // The two ribbons cross over the box, so they follow it; the bow's loops rest on its top
        // edge at y = -262.
        paint(p, palette::kPink, [](Vec2 q) { return box({112, -370}, {128, -262}, 2)(q) || box({60, -324}, {180, -308}, 2)(q); });
        paint(p, palette::kPink, [](Vec2 q) { return ellipse({104, -252}, {18, 11})(q) || ellipse({136, -252}, {18, 11})(q); });
        break;
    }
    return p.done();
}

Sprite necklace(int n, int maxSide) {
    static const std::array<Color, kNecklaces> colours = {palette::kGold, palette::kCream, palette::kBerry,
                                                          palette::kSky,  palette::kMint};
    Color color = colours[n - 1];
    Picture p(kNecklaceFrame, 1.5f, maxSide);
    // Cutting the ring at its centre line leaves the half that hangs in front of the neck.
    paint(p, color, [](Vec2 q) { return ring({5, 372}, {38, 44}, {34, 40})(q) && q.y < 372; });
    switch ((n - 1) % 3) {
    case 0: paint(p, palette::kBerry, ellipse({5, 326}, {9, 9})); break;
    case 1: paint(p, palette::kSky, diamond({5, 327}, {9, 11})); break;
    default:
        // Eight beads, at a = 0.3 to 2.75. Adding half a turn moves them to the lower half, and
        // the radii 36 and 42 lie midway between the chain's inner and outer edges.
        for (float a = 0.3f; a < 2.9f; a += 0.35f) paint(p, palette::kCream, ellipse({5 + 36 * std::cos(a + 3.1416f), 372 + 42 * std::sin(a + 3.1416f)}, {5, 5}));
        break;
    }
    return p.done();
}

// ---- Hair: drawn over the head, with the face left open under the fringe. ----

const std::array<Color, kHairs>& hairColours() {
    static const std::array<Color, kHairs> colours = {palette::kHair,       Color::rgb(0xe3b868), Color::rgb(0x2b1d19),
                                                      Color::rgb(0x9b4a2a), palette::kPlum,       palette::kPink,
                                                      Color::rgb(0xd9c9a8)};
    return colours;
}

auto cap() { return ellipse({5, 515}, {78, 64}); }
// Slightly narrower than the head (58 against 65), so hair overlaps its sides. The straight limit
// at y = 528 is the lower edge of the fringe.
auto face() { return [](Vec2 q) { return ellipse({5, 478}, {58, 72})(q) && q.y < 528; }; }

template <class Inside>
Sprite hair(Color color, Inside style, int maxSide) {
    Picture p(kHairFrame, 1.5f, maxSide);
    paint(p, color, style);
    // The strand is painted without testing the style, so each style has to cover the area from
    // {-30, 560} to {40, 540}.
    paint(p, shaded(color, 0.85f), [](Vec2 q) { return capsule({-30, 560}, {40, 540}, 3)(q); });
    // After both paints, since hair painted later would close the face opening.
    cut(p, face());
    return p.done();
}

Sprite hairStyle(int n, int maxSide) {
    Color color = hairColours()[n - 1];
    switch (n) {
    // In the styles built from the cap and a box, the box's lower edge sets the length: 420 here,
    // 300 in the next one. It may cross the face, because hair() cuts that out.
    case 1: return hair(color, [](Vec2 q) { return cap()(q) || box({-78, 420}, {88, 520}, 22)(q); }, maxSide);
    case 2: return hair(color, [](Vec2 q) { return cap()(q) || box({-82, 300}, {92, 520}, 34)(q); }, maxSide);
    case 3: return hair(color, [](Vec2 q) { return cap()(q) || ellipse({5, 598}, {40, 34})(q) || box({-74, 460}, {84, 520}, 18)(q); }, maxSide);
    case 4: return hair(color, [](Vec2 q) { return cap()(q) || capsule({78, 540}, {112, 352}, 22)(q) || box({-72, 470}, {82, 520}, 16)(q); }, maxSide);
    case 5:
        return hair(color, [](Vec2 q) {
            if (cap()(q)) return true;
            for (int i = 0; i < 12; ++i) {
                // Twelve curls spread evenly from -0.35 to 1.35 half turns, that is from -63 to
                // 243 degrees, which leaves a gap under the chin.
                float a = 3.1416f * (-0.35f + 1.7f * i / 11.f);
                if (ellipse({5 + 84 * std::cos(a), 470 + 96 * std::sin(a)}, {26, 26})(q)) return true;
            }
            return false;
        }, maxSide);
    case 6: return hair(color, ellipse({5, 530}, {72, 52}), maxSide);
    default:
        return hair(color, [](Vec2 q) {
            if (cap()(q) || box({-74, 450}, {84, 520}, 16)(q)) return true;
            // Five beads a side, at y = 440, 414, 388, 362 and 336. They are 30 high and 26 apart,
            // so they overlap into a braid.
            for (float y = 440; y > 320; y -= 26)
                if (ellipse({-72, y}, {14, 15})(q) || ellipse({82, y}, {14, 15})(q)) return true;
            return false;
        }, maxSide);
    }
}

Sprite defaultHair() { return hair(palette::kHair, [](Vec2 q) { return cap()(q) || box({-76, 440}, {86, 520}, 20)(q); }, 0); }

// ---- The face's pictures, in the head's units. ----

Sprite blush(int n, int maxSide) {
    static const std::array<Color, kBlushes> colours = {palette::kRose, palette::kPink, palette::kBerry, Color::rgb(0xf0a27c)};
    Picture p(kBlushFrame, 3.f, maxSide);
    // The colour is translucent, so the skin tone below still shows through.
    paint(p, withAlpha(colours[n - 1], 0.65f), [](Vec2 q) { return ellipse({-40, -20}, {17, 9})(q) || ellipse({40, -20}, {17, 9})(q); });
    return p.done();
}

Sprite lens(Color iris, int maxSide) {
    // The iris is just 14 units across, hence the high density: 6 pixels a unit make it 84 pixels
    // wide.
    Picture p(kLensFrame, 6.f, maxSide);
    paint(p, iris, ellipse({0, 0}, {7, 7}));
    paint(p, shaded(palette::kPlum, 0.5f), ellipse({0, 0}, {3, 3}));
    paint(p, Color::white(), ellipse({2, 2.5f}, {1.5f, 1.5f}));
    return p.done();
}

Sprite lensColour(int n, int maxSide) {
    static const std::array<Color, kLenses> colours = {palette::kSky, palette::kMint, palette::kLilac, palette::kGold,
                                                       Color::rgb(0x7a5230)};
    return lens(colours[n - 1], maxSide);
}

auto lidShadow() {
    return [](Vec2 q) {
        for (float side : {-27.f, 27.f})
            if (ellipse({side, 15}, {16, 9})(q) && !ellipse({side, 8}, {11, 8})(q)) return true;
        return false;
    };
}

Sprite eyeShade(int n, int maxSide) {
    static const std::array<Color, kEyeShades> colours = {palette::kLilac, palette::kSky, palette::kGold, palette::kMint};
    Picture p(kEyeShadeFrame, 4.f, maxSide);
    paint(p, withAlpha(colours[n - 1], 0.85f), lidShadow());
    return p.done();
}

// No shade: the lids show through.
Sprite clearPicture() {
    // Nothing is painted, but the path still yields a sprite instead of the null that draw()
    // returns for unknown paths.
    Picture p({{0, 0}, {2, 2}}, 1.f);
    return p.done();
}

Sprite lips(Color color, int maxSide) {
    Picture p(kLipsFrame, 6.f, maxSide);
    // One wide ellipse for the mouth and two smaller ones side by side above it, whose dip between
    // them shapes the upper lip.
    paint(p, color, [](Vec2 q) { return ellipse({0, -44}, {17, 5.5f})(q) || ellipse({-6, -38.5f}, {10, 4.5f})(q) || ellipse({6, -38.5f}, {10, 4.5f})(q); });
    // The line between the lips; its radius of 0.7 stays under half its height of 1.5, as box()
    // needs for clean corners.
    paint(p, shaded(color, 0.7f), box({-14, -42.5f}, {14, -41}, 0.7f));
    return p.done();
}

Sprite lipstick(int n, int maxSide) {
    static const std::array<Color, kLipsticks> colours = {palette::kBerry, palette::kPink, palette::kRose, palette::kPlum,
                                                          Color::rgb(0xe8705a)};
    return lips(colours[n - 1], maxSide);
}

Sprite earrings(int n, int maxSide) {
    static const std::array<Color, kEarrings> colours = {palette::kGold, palette::kSky, palette::kBerry,
                                                         palette::kMint, palette::kCream, palette::kLilac};
    Color color = colours[n - 1];
    Picture p(kEarringsFrame, 0.4f, maxSide);
    for (float x : {-236.f, 236.f}) {
        // The stud comes first, so the pendant overlaps it. The hoop's top, 10 + 56 = 66, meets
        // the stud's centre.
        paint(p, palette::kGold, ellipse({x, 66}, {14, 14}));
        switch ((n - 1) % 3) {
        case 0: paint(p, color, [x](Vec2 q) { return capsule({x, 60}, {x, -20}, 5)(q) || ellipse({x, -40}, {28, 28})(q); }); break;
        case 1: paint(p, color, ring({x, 10}, {50, 56}, {38, 44})); break;
        default: paint(p, color, [x](Vec2 q) { return capsule({x, 60}, {x, 10}, 5)(q) || diamond({x, -30}, {26, 46})(q); }); break;
        }
    }
    return p.done();
}

Sprite faceMask(int n, int maxSide) {
    static const std::array<Color, kMasks> colours = {palette::kGold, palette::kPlum, palette::kMint, palette::kSky};
    Color color = colours[n - 1];
    Picture p(kMaskFrame, 1.6f, maxSide);
    auto shape = [](Vec2 q) {
        return ellipse({-30, 12}, {36, 20})(q) || ellipse({30, 12}, {36, 20})(q) || box({-10, 6}, {10, 22}, 4)(q);
    };
    paint(p, color, shape);
    // The rim is the mask minus a copy whose eye pieces are inset by 4 units and whose bridge is
    // inset by 3 above and below.
    paint(p, (n % 2) ? palette::kCream : palette::kBerry, [shape](Vec2 q) {
        return shape(q) && !(ellipse({-30, 12}, {32, 16})(q) || ellipse({30, 12}, {32, 16})(q) || box({-10, 9}, {10, 19}, 3)(q));
    });
    // Last, so that neither the fill nor the rim covers the eye holes.
    cut(p, [](Vec2 q) { return ellipse({-27, 8}, {12, 9})(q) || ellipse({27, 8}, {12, 9})(q); });
    return p.done();
}

// ---- Backgrounds, in the studio backdrop's proportions. ----

Sprite background(int n, int maxSide) {
    struct Look {
        Color wall, pattern, floor;
        int kind; // 0 stripes, 1 dots, 2 diamonds, 3 plain with a window
    };
    static const std::array<Look, kBackgrounds> looks = {{
        {palette::kSky, palette::kCream, palette::kPlum, 0},
        {palette::kMint, Color::white(), palette::kBerry, 1},
        {palette::kLilac, palette::kRose, palette::kPlum, 2},
        {palette::kCream, palette::kGold, palette::kHair, 0},
        {palette::kRose, palette::kBlush, palette::kBerry, 3},
        {palette::kGold, palette::kCream, palette::kPlum, 1},
    }};
    const Look& look = looks[n - 1];
    Frame f{{0, 0}, {220, 390}};
    Picture p(f, 0.6f, maxSide);
    paint(p, look.wall, [](Vec2) { return true; });
    // The pattern runs over the whole picture; the floor, painted next, hides its lower part.
    paint(p, look.pattern, [kind = look.kind](Vec2 q) {
        switch (kind) {
        // Stripes 20 units wide counted from the left edge at x = -110: the first stays wall, the
        // second, from -90 to -70, is patterned.
        case 0: return static_cast<int>(std::floor((q.x + 110) / 20)) % 2 == 1;
        case 1: {
            // The offsets exceed the frame's half-sizes of 110 and 195, so fmod gets positive
            // values. Dots of radius 4 repeat every 28 units.
            float gx = std::fmod(q.x + 220, 28.f) - 14, gy = std::fmod(q.y + 390, 28.f) - 14;
            return gx * gx + gy * gy <= 16;
        }
        case 2: {
            float gx = std::fmod(q.x + 220, 36.f) - 18, gy = std::fmod(q.y + 390, 36.f) - 18;
            return std::abs(gx) + std::abs(gy) <= 9;
        }
        default: return box({-60, 20}, {60, 150}, 50)(q);
        }
    });
    paint(p, look.floor, [](Vec2 q) { return q.y < -39; });
    // Starting 4 units lower leaves a strip of the darker floor colour as an edge along the wall.
    paint(p, shaded(look.floor, 1.15f), [](Vec2 q) { return q.y < -43; });
    paint(p, Color{1, 0.97f, 0.95f, 0.55f}, ellipse({-9, -43}, {53, 14}));
    return p.done();
}

// ---- Item-strip pieces. ----

Sprite itemFrame(Color fill, Color rim) {
    Frame f{{0, 0}, {100, 100}};
    Picture p(f, 1.4f);
    // The rim fills the frame and the fill is laid 6 units inside it, so what remains visible is a
    // border 6 units wide.
    paint(p, rim, whole(f, 0.44f));
    paint(p, fill, box({-44, -44}, {44, 44}, 18));
    return p.done();
}

Sprite tick() {
    Frame f{{0, 0}, {40, 40}};
    Picture p(f, 2.f);
    paint(p, palette::kMint, ellipse({0, 0}, {20, 20}));
    paint(p, Color::white(), [](Vec2 q) { return capsule({-10, 0}, {-3, -8}, 3.5f)(q) || capsule({-3, -8}, {11, 9}, 3.5f)(q); });
    return p.done();
}

Sprite removeSign() {
    Frame f{{0, 0}, {60, 60}};
    Picture p(f, 2.f);
    paint(p, palette::kBerry, ring({0, 0}, {26, 26}, {20, 20}));
    // The strokes end about 23 units from the centre, between the ring's radii of 20 and 26, so
    // the cross joins the ring.
    paint(p, palette::kBerry, [](Vec2 q) { return capsule({-14, -14}, {14, 14}, 3.5f)(q) || capsule({-14, 14}, {14, -14}, 3.5f)(q); });
    return p.done();
}

// ---- Paths. ----

int numberAfter(std::string_view path, std::string_view prefix) {
    // Returns 0 for no match, which no family accepts as a number. The digits must fill the rest
    // of the path: after "Hair/", "3" gives 3, while an empty rest, "3a" or a number too large for
    // int gives 0. A minus sign is parsed, and draw() rejects the negative result.
    if (!path.starts_with(prefix)) return 0;
    int n = 0;
    auto digits = path.substr(prefix.size());
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? n : 0;
}

// A family of numbered pictures, 1 to count, drawn at most `maxSide` pixels long when that is given.
struct Family {
    std::string_view prefix;
    int count;
    // A plain function pointer, so lambdas in the table below cannot capture anything.
    Sprite (*draw)(int n, int maxSide);
};

// The slash that ends most prefixes keeps "wardrobe/SideItem/" apart from "wardrobe/SideItem2/". A
// family whose prefix lies outside those registered in addWardrobeArt() is not reached until its
// prefix is added there too. Sleeves use fabric(n), so they match the dress of the same number.
const Family kFamilies[] = {
    {"LongDress/", kLongDresses, longDress},
    {"ShortDress/", kShortDresses, shortDress},
    {"Hair/", kHairs, hairStyle},
    {"ch/", kSkinTones, body},
    {"ArmRight/ch", kSkinTones, [](int n, int maxSide) { return limb(n, {30, 112}, maxSide); }},
    {"RightArmsHalf/", kSkinTones, [](int n, int maxSide) { return limb(n, {28, 86}, maxSide); }},
    {"ArmLeft/ch", kSkinTones, leftArm},
    {"rightHands/", kSkinTones, hand},
    {"wardrobe/LongDressBack/", kLongDresses, longDressBack},
    {"wardrobe/LongDressArm/", kLongDresses, [](int n, int maxSide) { return sleeves(fabric(n), 1.f, maxSide); }},
    {"wardrobe/SuitArm/", kShortDresses, [](int n, int maxSide) { return sleeves(fabric(n), 0.78f, maxSide); }},
    {"wardrobe/Shoes/", kShoes, shoes},
    {"wardrobe/Bangle/", kBangles, bangle},
    {"wardrobe/Bag/", kBags, handbag},
    {"wardrobe/Background/", kBackgrounds, background},
    {"wardrobe/Chest/", kSkinTones, chest},
    {"wardrobe/Blush/", kBlushes, blush},
    {"wardrobe/Lens/", kLenses, lensColour},
    {"wardrobe/Lips/", kLipsticks, lipstick},
    {"wardrobe/Earrings/", kEarrings, earrings},
    {"wardrobe/Necklace/", kNecklaces, necklace},
    {"wardrobe/SideItem/", kSideItems, sideItem},
    {"wardrobe/SideItem2/", kSideItems2, sideItem2},
    {"wardrobe/EyeShade/", kEyeShades, eyeShade},
    {"wardrobe/Mask/", kMasks, faceMask},
};

// Begins with "wardrobe/", so the registration of that prefix covers icons as well.
constexpr std::string_view kIconPrefix = "wardrobe/Icon/";
constexpr int kIconPixels = 110;

struct Fixed {
    std::string_view path;
    Sprite (*draw)();
};

const Fixed kFixed[] = {
    {kScarf, scarf},
    {kDefaultHair, defaultHair},
    {kDefaultLips, [] { return lips(palette::kBerry, 0); }},
    {kDefaultLens, [] { return lens(palette::kPlum, 0); }},
    {kDefaultEye, clearPicture},
    {kItemFrame, [] { return itemFrame(palette::kCream, palette::kRose); }},
    {kItemGlow, [] { return itemFrame(palette::kBlush, palette::kPink); }},
    {kTick, tick},
    {kRemove, removeSign},
};

Sprite draw(std::string_view path) {
    for (const Fixed& fixed : kFixed)
        if (fixed.path == path) return fixed.draw();
    // Fixed names were compared with the whole path, so the icon prefix matters to families alone.
    // For example, "wardrobe/Icon/Hair/2" becomes "Hair/2" and calls hairStyle(2, 110), while
    // plain "Hair/2" passes 0 and is drawn at full density.
    const bool icon = path.starts_with(kIconPrefix);
    if (icon) path.remove_prefix(kIconPrefix.size());
    for (const Family& family : kFamilies)
        if (int n = numberAfter(path, family.prefix); n >= 1 && n <= family.count)
            return family.draw(n, icon ? kIconPixels : 0);
    // Reached for an unknown name and for a number outside 1 to count.
    return nullptr;
}

} // namespace

// "Shoes" and 2 give "wardrobe/Shoes/2", the form the families' prefixes expect.
std::string tablePath(std::string_view name, int n) { return "wardrobe/" + std::string(name) + "/" + std::to_string(n); }

// Takes the complete picture path, so "wardrobe/" can occur twice: the icon of "wardrobe/Shoes/2"
// is "wardrobe/Icon/wardrobe/Shoes/2".
std::string iconPath(std::string_view picturePath) { return std::string(kIconPrefix) + std::string(picturePath); }

std::vector<engine::Sprite> table(engine::Resources& resources, std::string_view name, int count) {
    std::vector<engine::Sprite> pictures;
    // Picture n ends up at index n - 1. Sprites are requested through the resources, so the
    // generators should be registered before this is called; a count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n) pictures.push_back(resources.sprite(tablePath(name, n)));
    return pictures;
}

void addWardrobeArt(engine::Resources& resources) {
    // These are broader than some family prefixes ("ArmRight/" against "ArmRight/ch"); draw() does
    // the exact matching and returns null for the rest.
    for (std::string_view prefix : {"LongDress/", "ShortDress/", "Hair/", "ch/", "ArmRight/", "RightArmsHalf/", "ArmLeft/",
                                    "rightHands/", "wardrobe/"})
        resources.addGenerator(std::string(prefix), drawnOnce<draw>);
}

} // namespace wardrobe_art
