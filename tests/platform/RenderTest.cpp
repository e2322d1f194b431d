/*
 * Checks drawing from single triangles up to whole screenshots by counting and reading pixels. The
 * rasterizer tests fill a DrawList and draw it straight into a small texture, while the scene
 * tests build objects in an engine and render the frame at a quarter of the canvas's size. Both
 * end in a Picture, which translates between canvas coordinates and pixels, so expectations can be
 * written in canvas units. The font tests measure and wrap text without drawing, and the
 * screenshot tests go on to the PNG file. Where a count is exact, the shapes are chosen so that
 * the covered pixel centres can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "platform/DataFolder.h"
#include "platform/Screenshot.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/SoftwareRasterizer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rgba;
using engine::Texture;
using engine::Vec2;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Loads both weights on the first call and keeps them for the tests that follow. A file that
// cannot be read becomes a null pointer here and not a failure, so tests that dereference a member
// rely on the assets being in place.
const FontFamily& fonts() {
    static const FontFamily family = [] {
        auto load = [](const char* file) {
            auto bytes = readFile(std::filesystem::path(FS_ASSET_DIR) / "fonts" / file);
            return bytes ? Font::fromTtf(std::move(*bytes)) : nullptr;
        };
        return FontFamily{load("Quicksand-Regular.ttf"), load("Quicksand-Bold.ttf")};
    }();
    return family;
}

// The channels are promoted to int before the subtraction, so a negative difference does not wrap.
// The default tolerance leaves room for rounding in blending and filtering.
bool near(Rgba a, Rgba b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

std::string str(Rgba p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " + std::to_string(p.a) + ")";
}

// An axis-aligned rectangle on the canvas, by its corners.
struct Box {
    float left, bottom, right, top;
    // All four edges count as inside, so a pixel whose centre lies right on the border belongs to
    // the box.
    bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// A rendered picture, read in canvas coordinates (origin at the centre, y up).
struct Picture {
    Texture pixels;
    // Pixels per canvas unit, which must match the scale the picture was drawn at, or at() and
    // canvasOf() read the wrong places.
    float scale;

    Rgba at(float x, float y) const {
        // With a width of 270 and a scale of 0.25, x = -390 gives 135 - 97.5 = 37.5 and so column
        // 37. Nothing is clamped, so the point has to lie on the picture.
        return pixels.pixel(static_cast<int>(std::floor(pixels.width() / 2.f + x * scale)),
                            static_cast<int>(std::floor(pixels.height() / 2.f + y * scale)));
    }
    // Gives the canvas position of a pixel's centre, hence the added half: in a picture 270 wide
    // at scale 0.25, column 135 is at (135.5 - 135) / 0.25 = 2, not 0.
    Vec2 canvasOf(int px, int py) const {
        return {(px + 0.5f - pixels.width() / 2.f) / scale, (py + 0.5f - pixels.height() / 2.f) / scale};
    }
    // Pixels for which the test holds, with where they are on the canvas.
    int count(const std::function<bool(Rgba, Vec2)>& test) const {
        int n = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) n += test(pixels.pixel(x, y), canvasOf(x, y));
        return n;
    }
    // For the same box, this and countNotOutside() split the pixels that differ from the
    // background between them. The comparison is exact, so even a faint edge pixel counts.
    int countNot(Rgba background, const Box& where) const {
        return count([&](Rgba p, Vec2 c) { return p != background && where.contains(c); });
    }
    int countNotOutside(Rgba background, const Box& where) const {
        return count([&](Rgba p, Vec2 c) { return p != background && !where.contains(c); });
    }
};

// The whole frame at a quarter of the canvas's size: 270 x 480.
Picture renderQuarter(engine::Engine& engine) {
    // 270 / 1080 and 480 / 1920 are both 0.25, so the canvas fills the picture without bars. The
    // scale stored here serves the reading helpers, as renderFrame is given nothing but the
    // texture.
    Picture picture{Texture(270, 480), 0.25f};
    renderFrame(engine, picture.pixels, Color::black());
    return picture;
}

class SceneRender : public ::testing::Test {
protected:
    SceneRender() : scene(testing_support::openScene(engine)) {}

    // The position is relative to the parent if there is one and to the canvas centre otherwise.
    // The object is returned so that a test can still turn, scale or hide it before render().
    GameObject& rect(const std::string& name, engine::Vec3 position, Vec2 size, Color color, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->addChild(name) : scene.createObject(name);
        o.localPosition = position;
        o.size = size;
        o.addComponent<Image>().color = color;
        return o;
    }
    engine::Text& text(const std::string& name, Vec2 size, std::string content, float fontSize = 48) {
        GameObject& o = scene.createObject(name);
        o.size = size;
        auto& t = o.addComponent<engine::Text>();
        t.text = std::move(content);
        t.fontSize = fontSize;
        return t;
    }
    Picture render() { return renderQuarter(engine); }

    // Has to stay declared before scene: members are built in the order of declaration, and the
    // constructor opens the scene on this engine.
    engine::Engine engine;
    engine::Scene& scene;
};

// ---- The rasterizer on its own

Vertex corner(float x, float y, float u, float v, Color color = Color::white()) { return {{x, y}, {u, v}, color}; }

// Corners go round from the bottom left, with v growing upward like y, so the texture's row 0
// lands on the bottom edge of the box.
void addRect(DrawList& list, const Texture* texture, Box box, Color color) {
    list.addQuad(texture, corner(box.left, box.bottom, 0, 0, color), corner(box.right, box.bottom, 1, 0, color),
                 corner(box.right, box.top, 1, 1, color), corner(box.left, box.top, 0, 1, color));
}

// The canvas origin falls on the middle of the target: at scale 1 in a picture 40 wide, a box from
// 0 to 10 covers columns 20 to 29.
Picture rasterize(const DrawList& list, int width, int height, float scale, Color background = Color::black()) {
    Picture picture{Texture(width, height), scale};
    SoftwareRasterizer rasterizer(picture.pixels, scale);
    rasterizer.clear(background);
    rasterizer.draw(list);
    return picture;
}

TEST(SoftwareRasterizer, QuadCoversExactlyThePixelsWhoseCentresItHolds) {
    struct Case {
        int size;
        float scale;
        Box box;
        int left, bottom, right, top; // pixel columns and rows covered, inclusive
    };
    // In the third case the right edge is at 20 - 15.4 = 4.6, so the centre at 4.5 is still inside
    // and column 4 is the last one covered.
    const Case cases[] = {
        {40, 1, {0, 0, 10, 10}, 20, 20, 29, 29},
        {40, 0.5f, {0, 0, 10, 10}, 20, 20, 24, 24},
        {40, 1, {-20, -20, -15.4f, -19}, 0, 0, 4, 0},       // up to the picture's corner
        {40, 1, {10.6f, 3.4f, 12.4f, 5.6f}, 31, 23, 31, 25}, // off the grid: centres 31.5 and 23.5..25.5
        {40, 1, {-100, -5, 100, 5}, 0, 15, 39, 24},          // clipped to the picture
    };
    for (auto& c : cases) {
        DrawList list;
        addRect(list, nullptr, c.box, Color{1, 0, 0, 1});
        Picture p = rasterize(list, c.size, c.size, c.scale);
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                // Pixels outside are compared as well, so a quad that spills over by one row or
                // column fails just like one that falls short.
                bool inside = x >= c.left && x <= c.right && y >= c.bottom && y <= c.top;
                ASSERT_EQ(p.pixels.pixel(x, y), inside ? kRed : kBlack) << "pixel " << x << "," << y << " of box " << c.box.left;
            }
    }
}

TEST(SoftwareRasterizer, EdgesSharedByTrianglesAreDrawnOnce) {
    // A fan of thin triangles around an off-grid centre, and two quads meeting along a seam:
    // a pixel drawn twice at half alpha would come out brighter than once.
    DrawList list;
    // White at half alpha over black gives 128 when drawn once and about 191 when drawn twice, so
    // a value other than 0 and 128 gives a mistake away.
    const Color half{1, 1, 1, 0.5f};
    const Vec2 centre{3.3f, -2.7f};
    for (int i = 0; i < 7; ++i) {
        auto rim = [&](int k) {
            // rim(7) comes round to the angle of rim(0), which closes the fan.
            float a = 6.2831853f * static_cast<float>(k) / 7;
            return Vertex{{centre.x + 17 * std::cos(a), centre.y + 17 * std::sin(a)}, {}, half};
        };
        list.add(nullptr, Vertex{centre, {}, half}, rim(i), rim(i + 1));
    }
    Picture fan = rasterize(list, 48, 48, 1);
    // The seven-sided shape has an area of about 790 pixels, so 600 proves that it was really
    // filled without depending on its exact outline.
    EXPECT_GT(fan.count([](Rgba p, Vec2) { return p.r == 128; }), 600);
    EXPECT_EQ(fan.count([](Rgba p, Vec2) { return p.r != 0 && p.r != 128; }), 0);

    DrawList seam;
    // In a picture 32 wide the seam at x = 1.5 falls on 17.5, right on the centres of column 17.
    // Both quads touch these centres, and just one of them may fill them.
    addRect(seam, nullptr, {-10.25f, -8, 1.5f, 8}, half);
    addRect(seam, nullptr, {1.5f, -8, 10.75f, 8}, half);
    Picture quads = rasterize(seam, 32, 32, 1);
    // The outer edges fall on 5.75 and 26.75, so columns 6 to 26 are covered, which makes 21, over
    // rows 8 to 23, which makes 16.
    EXPECT_EQ(quads.count([](Rgba p, Vec2) { return p.r == 128; }), 21 * 16);
    EXPECT_EQ(quads.count([](Rgba p, Vec2) { return p.r != 0 && p.r != 128; }), 0);
}

TEST(SoftwareRasterizer, BlendsOverWhatIsThere) {
    struct Case {
        Color background;
        Color drawn;
        Rgba expected;
    };
    // In the last case the alpha becomes 0.5 + 0.5 * 0.5 = 0.75, or 191. Red supplies 0.5 / 0.75
    // of the colour, or 170, and blue the remaining third, or 85. Channels are thus stored
    // undimmed by their alpha.
    const Case cases[] = {
        {Color{0, 0, 1, 1}, Color{1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        {Color{0, 0, 1, 1}, Color{1, 0, 0, 1}, kRed},
        {Color{0, 0, 1, 1}, Color{1, 0, 0, 0}, kBlue},
        {Color{0, 0, 0, 0}, Color{1, 0, 0, 0.5f}, {255, 0, 0, 128}}, // over nothing: the colour, half there
        {Color{0, 0, 1, 0.5f}, Color{1, 0, 0, 0.5f}, {170, 0, 85, 191}},
    };
    for (auto& c : cases) {
        DrawList list;
        addRect(list, nullptr, {-4, -4, 4, 4}, c.drawn);
        Picture p = rasterize(list, 8, 8, 1, c.background);
        EXPECT_TRUE(near(p.at(0, 0), c.expected)) << str(p.at(0, 0)) << " expected " << str(c.expected);
    }
}

TEST(SoftwareRasterizer, CornerColoursBlendAcrossTheTriangle) {
    DrawList list;
    const Color black = Color::black(), white = Color::white();
    list.addQuad(nullptr, corner(-8, -2, 0, 0, black), corner(8, -2, 0, 0, white), corner(8, 2, 0, 0, white),
                 corner(-8, 2, 0, 0, black));
    Picture p = rasterize(list, 16, 4, 1);
    // The brightness must rise at every step, including where the row crosses the diagonal between
    // the quad's two triangles.
    for (int x = 1; x < 16; ++x) EXPECT_GT(p.pixels.pixel(x, 1).r, p.pixels.pixel(x - 1, 1).r) << x;
    // Colours are taken at pixel centres: the first is 0.5 / 16 of the way across, which gives 8,
    // and the last 15.5 / 16, which gives 247.
    EXPECT_TRUE(near(p.pixels.pixel(0, 1), {8, 8, 8, 255}));
    EXPECT_TRUE(near(p.pixels.pixel(15, 1), {247, 247, 247, 255}));
}

TEST(SoftwareRasterizer, TexturesAtTheirOwnSizeArePixelExact) {
    Texture picture(3, 2, {kRed, kGreen, kBlue, {10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}});
    DrawList list;
    // The box is as large as the texture at scale 1, so each pixel centre meets a texel centre and
    // filtering has nothing to blend.
    addRect(list, &picture, {-1.5f, -1, 1.5f, 1}, Color::white());
    Picture p = rasterize(list, 3, 2, 1);
    EXPECT_EQ(p.pixels.pixels(), picture.pixels());
}

TEST(SoftwareRasterizer, StretchedTexturesAreFilteredBilinearly) {
    Texture ramp(2, 1, {kBlack, {255, 255, 255, 255}});
    DrawList list;
    addRect(list, &ramp, {-2, -0.5f, 2, 0.5f}, Color::white());
    Picture p = rasterize(list, 4, 1, 1);
    // Texel centres fall at pixels 0.5 and 2.5: the ends are clamped, the middle blended.
    const int expected[] = {0, 64, 191, 255};
    // The centre of pixel 1 lies a quarter of the way from the first texel's centre to the
    // second's, so it gets 0.25 * 255 = 64, and pixel 2 gets three quarters, 191.
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(p.pixels.pixel(x, 0).r, expected[x], 2) << x;
}

TEST(SoftwareRasterizer, TransparentTexelsLendNoColourWhenFiltered) {
    Texture edge(2, 1, {kRed, {0, 255, 0, 0}});
    DrawList list;
    addRect(list, &edge, {-2, -0.5f, 2, 0.5f}, Color::white());
    // The clear background leaves the filtered texel itself in the picture, with its alpha.
    Picture p = rasterize(list, 4, 1, 1, Color::clear());
    Rgba middle = p.pixels.pixel(1, 0); // three quarters red, a quarter nothing
    EXPECT_NEAR(middle.a, 191, 2);
    // Averaging the channels without weighting them by alpha would give a red of 191 and a green
    // of 64 here, which shows as a dark or greenish fringe around cut-out sprites.
    EXPECT_GE(middle.r, 253);
    EXPECT_LE(middle.g, 2);
}

TEST(SoftwareRasterizer, TextureIsTintedByTheVertexColour) {
    Texture white(4, 4, {255, 255, 255, 255});
    Texture halfRed(4, 4, {255, 0, 0, 128});
    struct Case {
        const Texture* texture;
        Color tint;
        Rgba expected;
    };
    // Tint and texture multiply in alpha too: 128 / 255 * 0.5 is about 0.25, so the last case
    // leaves a red of 64 over black. The alpha stays 255 because the background is opaque.
    const Case cases[] = {
        {&white, Color{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {&white, Color{0, 1, 0, 0.5f}, {0, 128, 0, 255}},
        {&halfRed, Color::white(), {128, 0, 0, 255}},
        {&halfRed, Color{1, 1, 1, 0.5f}, {64, 0, 0, 255}},
    };
    for (auto& c : cases) {
        DrawList list;
        addRect(list, c.texture, {-4, -4, 4, 4}, c.tint); // and stretched, to filter too
        addRect(list, c.texture, {4, -4, 20, 12}, c.tint);
        Picture p = rasterize(list, 40, 40, 1);
        EXPECT_TRUE(near(p.at(0, 0), c.expected)) << str(p.at(0, 0)) << " expected " << str(c.expected);
        EXPECT_TRUE(near(p.at(10, 5), c.expected)) << str(p.at(10, 5)) << " expected " << str(c.expected);
    }
}

TEST(SoftwareRasterizer, MarksOnlyWhatItDrewAsChanged) {
    Texture target(64, 64);
    SoftwareRasterizer rasterizer(target, 1);
    rasterizer.clear(Color::black());
    DrawList list;
    addRect(list, nullptr, {-4, -4, 4, 4}, Color::white());
    list.add(nullptr, corner(1, 1, 0, 0), corner(2, 2, 0, 0), corner(3, 3, 0, 0));           // no area
    list.add(nullptr, corner(NAN, 1, 0, 0), corner(2, 2, 0, 0), corner(3, 9, 0, 0));         // not a place
    list.add(nullptr, corner(500, 500, 0, 0), corner(600, 500, 0, 0), corner(500, 600, 0, 0)); // off the picture
    // Taken after clear(), which touches the whole picture, so that the changes asked for below
    // are those of draw() alone.
    auto version = target.version();
    rasterizer.draw(list);
    EXPECT_GT(target.version(), version);
    engine::PixelRect changed = target.changedSince(version);
    // The box from -4 to 4 around the centre at 32 covers pixels 28 to 35. The three triangles
    // that draw nothing must not widen this rectangle, or more would be reported than was changed.
    EXPECT_EQ(changed.x, 28);
    EXPECT_EQ(changed.y, 28);
    EXPECT_EQ(changed.width, 8);
    EXPECT_EQ(changed.height, 8);
    const Picture drawn{target, 1};
    EXPECT_EQ(drawn.count([](Rgba p, Vec2) { return p != kBlack; }), 64);
}

// ---- Scenes

TEST_F(SceneRender, ObjectsLandWhereTheCanvasPutsThem) {
    rect("High", {0, 800, 0}, {200, 100}, Color{1, 0, 0, 1});
    rect("LowLeft", {-400, -800, 0}, {100, 100}, Color{0, 1, 0, 1});
    Picture p = render();
    // Row 0 is the bottom, so the object at y = 800 is near the top of the picture.
    EXPECT_EQ(p.pixels.pixel(135, 440), kRed);
    EXPECT_EQ(p.pixels.pixel(35, 40), kGreen);
    // The edges at y = 750 and 850 fall on 427.5 and 452.5, the centres of rows 427 and 452. One
    // of these two rows is filled and the other is not, which gives 25 rows and not 26.
    EXPECT_EQ(p.countNot(kBlack, {-100, 750, 100, 850}), 50 * 25);
    // What lies outside the upper box is the other rectangle, 100 x 100 units or 25 x 25 pixels,
    // and nothing else.
    EXPECT_EQ(p.countNotOutside(kBlack, {-100, 750, 100, 850}), 25 * 25);
}

TEST_F(SceneRender, TransformsOfObjectsAndTheirParentsApply) {
    rect("Rotated", {0, 400, 0}, {400, 40}, Color{1, 0, 0, 1}).localRotation = 90;
    rect("Scaled", {-300, -400, 0}, {100, 100}, Color{0, 1, 0, 1}).localScale = {2, 1, 1};
    GameObject& parent = scene.createObject("Parent");
    parent.localPosition = {300, -400, 0};
    parent.localRotation = 90;
    // The parent's quarter turn is counterclockwise and takes the child's offset (100, 0) to (0,
    // 100), so the child lands at (300, -300). Without the turn it would be at (400, -400), which
    // is checked to be black.
    rect("Child", {100, 0, 0}, {40, 40}, Color{0, 0, 1, 1}, &parent);
    Picture p = render();
    EXPECT_EQ(p.at(0, 550), kRed); // stood upright
    EXPECT_EQ(p.at(150, 400), kBlack);
    EXPECT_EQ(p.at(-390, -400), kGreen); // twice as wide
    EXPECT_EQ(p.at(-300, -460), kBlack);
    EXPECT_EQ(p.at(300, -300), kBlue); // turned with its parent
    EXPECT_EQ(p.at(400, -400), kBlack);
}

TEST_F(SceneRender, TiltedQuadCoversItsDiamond) {
    rect("Tilted", {}, {400, 400}, Color{1, 0, 0, 1}).localRotation = 45;
    Picture p = render();
    EXPECT_EQ(p.at(270, 0), kRed);   // a corner now points right, 283 out
    // The diamond holds the points with |x| + |y| up to 283, and here the sum is 380.
    EXPECT_EQ(p.at(190, 190), kBlack); // and the old corner is cut off
    int covered = p.count([](Rgba c, Vec2) { return c == kRed; });
    // Turning keeps the area of 400 x 400 units, or 100 x 100 pixels. The slanted edges pass
    // between pixel centres, so the count may be off by a few per cent of nothing more than the
    // outline.
    EXPECT_NEAR(covered, 100 * 100, 150);
}

TEST_F(SceneRender, FillsCutTheImage) {
    struct Case {
        engine::FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        const char* covered; // quadrants in order bottom-left, bottom-right, top-left, top-right
    };
    using engine::FillMethod;
    // The cases fix the meaning of the origin: 0 is left or bottom and 1 right or top for the
    // straight fills. A radial fill starts at the bottom for 0, right for 1, top for 2 and left
    // for 3. From the bottom, a clockwise quarter therefore covers the bottom left.
    // FillMethod::None ignores the amount, so 0 still draws the whole image.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, 0, true, "X.X."},  {FillMethod::Horizontal, 0.5f, 1, true, ".X.X"},
        {FillMethod::Vertical, 0.5f, 0, true, "XX.."},    {FillMethod::Vertical, 0.5f, 1, true, "..XX"},
        {FillMethod::Radial360, 0.25f, 0, true, "X..."},  {FillMethod::Radial360, 0.25f, 0, false, ".X.."},
        {FillMethod::Radial360, 0.25f, 2, true, "...X"},  {FillMethod::Radial360, 0.25f, 1, true, ".X.."},
        {FillMethod::Radial360, 0.5f, 3, true, "..XX"},   {FillMethod::Radial360, 0.75f, 0, true, "X.XX"},
        {FillMethod::Radial360, 1, 0, true, "XXXX"},      {FillMethod::Radial360, 0, 0, true, "...."},
        {FillMethod::Horizontal, 0, 0, true, "...."},     {FillMethod::None, 0, 0, true, "XXXX"},
    };
    // One image is changed from case to case, so all four fill settings must be set each time or
    // the previous case would leak into the next.
    Image& image = *rect("Fill", {}, {400, 400}, Color{1, 0, 0, 1}).getComponent<Image>();
    const Vec2 quadrants[] = {{-100, -100}, {100, -100}, {-100, 100}, {100, 100}};
    for (auto& c : cases) {
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        Picture p = render();
        std::string covered;
        for (Vec2 q : quadrants) covered += p.at(q.x, q.y) == kRed ? 'X' : '.';
        EXPECT_EQ(covered, c.covered) << "method " << static_cast<int>(c.method) << " amount " << c.amount << " origin " << c.origin;
        const int quarters = static_cast<int>(std::count(covered.begin(), covered.end(), 'X'));
        // The samples alone would miss a cut that is slightly off. The cuts run through the canvas
        // centre, which lies on a pixel border, so each quadrant is a full 50 x 50 pixels.
        EXPECT_EQ(p.count([](Rgba px, Vec2) { return px == kRed; }), quarters * 50 * 50) << "exactly that much is drawn";
    }
}

TEST_F(SceneRender, HalfHorizontalFillShowsTheLeftHalfOfThePicture) {
    // Green on the left half of the picture, blue on the right.
    auto sprite = std::make_shared<Texture>(8, 1, std::vector<Rgba>{kGreen, kGreen, kGreen, kGreen, kBlue, kBlue, kBlue, kBlue});
    Image& image = *rect("Bar", {}, {400, 100}, Color::white()).getComponent<Image>();
    image.sprite = sprite;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    Picture p = render();
    // With eight texels across 400 units, green and blue mix only within 25 units of the middle,
    // so these points can be compared exactly.
    EXPECT_EQ(p.at(-150, 0), kGreen);
    EXPECT_EQ(p.at(-40, 0), kGreen); // the picture is cut with the quad, not squeezed into it
    EXPECT_EQ(p.at(10, 0), kBlack);
}

TEST_F(SceneRender, SpritesAreUprightSizedAndTinted) {
    // Red at the sprite's bottom-left, as texture rows go up.
    auto sprite = std::make_shared<Texture>(2, 2, std::vector<Rgba>{kRed, kGreen, kBlue, {255, 255, 255, 255}});
    Image& big = *rect("Big", {-200, 0, 0}, {400, 400}, Color::white()).getComponent<Image>();
    big.sprite = sprite;
    GameObject& native = scene.createObject("Native"); // no size: the sprite's own 40 x 20
    native.localPosition = {300, 600, 0};
    auto wide = std::make_shared<Texture>(40, 20, Rgba{255, 255, 255, 255});
    native.addComponent<Image>().sprite = wide;
    Image& tinted = *rect("Tinted", {300, -600, 0}, {80, 80}, Color{1, 0.5f, 0, 1}).getComponent<Image>();
    tinted.sprite = wide;

    Picture p = render();
    // The pixel that is read has its centre 2 units away from the texel's centre on each axis, so
    // a little of the neighbours is filtered in and the tolerance is 4.
    EXPECT_TRUE(near(p.at(-300, -100), kRed, 4)) << str(p.at(-300, -100));
    EXPECT_TRUE(near(p.at(-100, -100), kGreen, 4)) << str(p.at(-100, -100));
    EXPECT_TRUE(near(p.at(-300, 100), kBlue, 4)) << str(p.at(-300, 100));
    EXPECT_EQ(p.countNot(kBlack, {280, 590, 320, 610}), 10 * 5);
    // The same count in a wider box shows that nothing is drawn beyond the sprite's own 40 x 20
    // units.
    EXPECT_EQ(p.countNot(kBlack, {250, 550, 350, 650}), 10 * 5);
    EXPECT_TRUE(near(p.at(300, -600), {255, 128, 0, 255})) << str(p.at(300, -600));
}

TEST_F(SceneRender, PreserveAspectFitsThePictureInsideItsRectangle) {
    Image& image = *rect("Fitted", {}, {400, 400}, Color::white()).getComponent<Image>();
    image.sprite = std::make_shared<Texture>(2, 1, Rgba{255, 0, 0, 255});
    image.preserveAspect = true;
    Picture p = render();
    EXPECT_EQ(p.at(190, 0), kRed);
    EXPECT_EQ(p.at(0, 90), kRed);
    EXPECT_EQ(p.at(0, 110), kBlack);
    // A 2 x 1 picture in a 400 x 400 rectangle becomes 400 x 200 units, centred, which is 100 x 50
    // pixels.
    EXPECT_EQ(p.count([](Rgba c, Vec2) { return c == kRed; }), 100 * 50);
}

TEST_F(SceneRender, LaterDrawsOnTopAndHiddenThingsDoNotDraw) {
    GameObject& parent = rect("Parent", {-300, 0, 0}, {200, 200}, Color{1, 0, 0, 1});
    rect("Child", {0, 0, 0}, {100, 100}, Color{0, 1, 0, 1}, &parent); // children over their parent
    rect("First", {0, 0, 0}, {200, 200}, Color{1, 0, 0, 1});
    rect("Second", {0, 0, 0}, {200, 200}, Color{0, 0, 1, 1}); // later siblings over earlier
    rect("Off", {300, 0, 0}, {200, 200}, Color{1, 1, 1, 1}).setActive(false);
    GameObject& hiddenParent = scene.createObject("HiddenParent");
    rect("UnderHidden", {300, 400, 0}, {200, 200}, Color{1, 1, 1, 1}, &hiddenParent);
    hiddenParent.setActive(false);
    rect("Disabled", {300, -400, 0}, {200, 200}, Color{1, 1, 1, 1}).getComponent<Image>()->setEnabled(false);

    Picture p = render();
    EXPECT_EQ(p.at(-300, 0), kGreen);
    EXPECT_EQ(p.at(-380, 0), kRed);
    EXPECT_EQ(p.at(0, 0), kBlue);
    // The three hidden objects all stand at x = 300, so one empty strip covers an inactive object,
    // a child of an inactive parent and a disabled image.
    EXPECT_EQ(p.countNot(kBlack, {200, -1000, 400, 1000}), 0);
}

TEST_F(SceneRender, KeptObjectsDrawOverTheActiveScene) {
    GameObject& kept = rect("Kept", {}, {200, 200}, Color{0, 1, 0, 1});
    engine.keepAcrossScenes(kept);
    rect("Scene", {}, {400, 400}, Color{1, 0, 0, 1}); // made later, yet under the kept object
    Picture p = render();
    EXPECT_EQ(p.at(0, 0), kGreen);
    // At x = 150 the kept rectangle has ended, so the scene must still show around it and not be
    // replaced.
    EXPECT_EQ(p.at(150, 0), kRed);
}

TEST_F(SceneRender, ParticlesAreSoftDotsAroundTheirObject) {
    GameObject& sparkles = scene.createObject("Sparkles");
    sparkles.localPosition = {200, 300, 0};
    auto& system = sparkles.addComponent<engine::ParticleSystem>();
    system.startSpeed = 0; // they stay where they are born, on the object
    system.startSize = 120;
    system.color = Color{1, 1, 0, 1};
    // Particles are born as time passes, so the system needs some frames before there is anything
    // to draw.
    testing_support::runFrames(engine, 10);
    ASSERT_FALSE(system.particles().empty());

    Picture p = render();
    EXPECT_TRUE(near(p.at(200, 300), {255, 255, 0, 255}));
    Rgba rim = p.at(200 + 50, 300); // near the dot's edge: fading
    EXPECT_GT(rim.r, 0);
    EXPECT_LT(rim.r, 250);
    // A size of 120 is the dot's diameter, so nothing may be drawn more than 60 units from the
    // object on either axis.
    EXPECT_EQ(p.countNotOutside(kBlack, {140, 240, 260, 360}), 0);
}

// ---- Text

TEST_F(SceneRender, TextInksInsideItsRectangleOnly) {
    text("Title", {600, 100}, "Hello Studio");
    Picture p = render();
    // The exact count depends on the letter shapes, so this asks for just enough ink to prove that
    // there is text. The check that nothing falls outside is exact.
    EXPECT_GT(p.countNot(kBlack, {-300, -50, 300, 50}), 150);
    EXPECT_EQ(p.countNotOutside(kBlack, {-300, -50, 300, 50}), 0);
}

TEST_F(SceneRender, TextIsUprightAndCentredOnItsObject) {
    // "T" is widest at its top bar; upside down it would be widest at the bottom.
    engine::Text& t = text("T", {400, 200}, "T", 160);
    t.gameObject().localPosition = {0, 200, 0};
    Picture p = render();
    // lowest starts above any row and highest below any, so the first row with ink sets both.
    int widestRow = -1, widest = 0, lowest = 1 << 30, highest = -1;
    for (int y = 0; y < p.pixels.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < p.pixels.width(); ++x) ink += p.pixels.pixel(x, y).r > 128;
        // Rows are read from the bottom up and equal widths do not replace the first, so widestRow
        // is the lowest of the widest rows. Even that one must be above the middle of the letter.
        if (ink > widest) widest = ink, widestRow = y;
        if (ink) lowest = std::min(lowest, y), highest = std::max(highest, y);
    }
    ASSERT_GT(widest, 0);
    EXPECT_GT(widestRow, (lowest + highest) / 2);
    // Cap height sits roughly on the object's centre, in the picture's upper half.
    EXPECT_NEAR(p.canvasOf(0, (lowest + highest) / 2).y, 200, 40);
}

TEST_F(SceneRender, TextAlignsWithinItsRectangle) {
    engine::Text& t = text("Label", {800, 100}, "Hi");
    const Box box{-400, -50, 400, 50};
    struct Case {
        engine::TextAlign align;
        Box side; // where all the ink must be
    };
    // The sides do not overlap, so ink placed by a wrong alignment fails the check for ink
    // outside.
    const Case cases[] = {
        {engine::TextAlign::Left, {-400, -50, -250, 50}},
        {engine::TextAlign::Center, {-75, -50, 75, 50}},
        {engine::TextAlign::Right, {250, -50, 400, 50}},
    };
    for (auto& c : cases) {
        // Set on the same component between renders, so the layout must follow the current
        // alignment and not one kept from an earlier frame.
        t.align = c.align;
        Picture p = render();
        EXPECT_GT(p.countNot(kBlack, c.side), 20) << static_cast<int>(c.align);
        EXPECT_EQ(p.countNotOutside(kBlack, c.side), 0) << static_cast<int>(c.align);
        EXPECT_EQ(p.countNotOutside(kBlack, box), 0);
    }
}

TEST_F(SceneRender, LongTextWrapsToItsWidth) {
    text("Copy", {400, 600}, "Dress the model in the studio and win the competition");
    Picture p = render();
    EXPECT_EQ(p.countNotOutside(kBlack, {-200, -300, 200, 300}), 0);
    // More than one line of ink: some far above the centre line and some far below.
    EXPECT_GT(p.countNot(kBlack, {-200, 60, 200, 300}), 20);
    // A single centred line of 48-unit text would not reach 60 units from the middle, so both
    // bands need lines of their own.
    EXPECT_GT(p.countNot(kBlack, {-200, -300, 200, -60}), 20);
}

TEST_F(SceneRender, BoldTextCarriesMoreInk) {
    engine::Text& t = text("Name", {800, 100}, "Fashion Studio");
    t.color = Color{1, 0, 0, 1};
    // Renders anew at each call, so the regular weight has to be counted before bold is switched
    // on.
    auto ink = [&] { return render().count([](Rgba c, Vec2) { return c.r > 128; }); };
    int regular = ink();
    t.bold = true;
    int bold = ink();
    EXPECT_GT(regular, 100);
    // Multiplying before dividing keeps the integer arithmetic from losing the fifth: 100 regular
    // pixels call for more than 120 bold ones.
    EXPECT_GT(bold, regular * 6 / 5);
}

// ---- Fonts

TEST(Font, MeasuresLinearlyInSizeAndLength) {
    const Font& font = *fonts().regular;
    EXPECT_NEAR(font.measure("Studio", 96), 2 * font.measure("Studio", 48), 0.01);
    // The longer text also holds a space, which must have a width of its own.
    EXPECT_GT(font.measure("Studio Studio", 48), 2 * font.measure("Studio", 48));
    EXPECT_GT(font.lineHeight(48), font.ascent(48));
    EXPECT_GT(font.ascent(48), font.descent(48));
    EXPECT_GT(fonts().bold->measure("Studio", 48), font.measure("Studio", 48));
}

TEST(Font, ReadsUtf8AndSkipsWhatItCannotShow) {
    const Font& font = *fonts().regular;
    EXPECT_GT(font.measure("\xc3\xa9", 48), 0);                                  // é
    EXPECT_GT(font.measure("\xe2\x80\x9c\xe2\x80\x9d", 48), 0);                  // “ ”
    // The literal is split before the b because b is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    EXPECT_FLOAT_EQ(font.measure("a\xe4\xb8\xad" "b", 48), font.measure("ab", 48)); // a CJK character
    // Neither byte makes a character: 0xff does not occur in UTF-8, and 0xc3 needs a continuation
    // byte that b is not. The b must survive and not be swallowed as the missing half.
    EXPECT_FLOAT_EQ(font.measure("a\xff\xc3" "b", 48), font.measure("ab", 48));     // broken bytes
    EXPECT_FLOAT_EQ(font.measure("", 48), 0);
}

TEST(Font, WrapsAtSpacesAndNewlines) {
    const Font& font = *fonts().regular;
    // Widths are given as multiples of a measured word, so the cases do not depend on the font's
    // actual metrics.
    const float word = font.measure("wear", 40);
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 means no limit, though newlines still break. At 2.6 words two words and their
    // space fit but a third does not. Empty text yields one empty line, not none.
    const std::vector<Case> cases = {
        {"wear wear wear", 0, {"wear wear wear"}},
        {"wear wear wear", word * 2.6f, {"wear wear", "wear"}},
        {"wear wear wear", word * 1.2f, {"wear", "wear", "wear"}},
        {"wear\nwear", 0, {"wear", "wear"}},
        {"wearwearwear wear", word * 1.5f, {"wearwearwear", "wear"}}, // a long word keeps a line of its own
        {"", 100, {""}},
    };
    for (auto& c : cases) {
        auto lines = font.wrap(c.text, 40, c.width);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.text << " in " << c.width;
    }
}

TEST(Font, GarbageIsNotAFont) {
    EXPECT_EQ(Font::fromTtf({}), nullptr);
    // Enough bytes to look like a file but without a font's structure, so the loader has to refuse
    // by content and not merely by length.
    EXPECT_EQ(Font::fromTtf(std::vector<std::uint8_t>(1000, 7)), nullptr);
    // fonts() turns a file it cannot load into a null pointer, so the real fonts are checked
    // beside the garbage: a loader that refused everything would pass the first two lines.
    ASSERT_NE(fonts().regular, nullptr);
    ASSERT_NE(fonts().bold, nullptr);
}

// ---- Screenshots

TEST(Screenshot, WritesTheFrameAsAPngTopRowFirst) {
    engine::Engine engine;
    engine::Scene& scene = testing_support::openScene(engine);
    GameObject& band = scene.createObject("TopBand");
    // The band reaches from y = 840 to the canvas's top edge at 960, so it fills the first 120
    // rows of the file.
    band.localPosition = {0, 900, 0};
    band.size = {1080, 120};
    band.addComponent<Image>().color = Color{1, 0, 0, 1};

    // The process id keeps test runs that share the temporary folder from writing to the same
    // file.
    auto file = std::filesystem::temp_directory_path() / ("fs-screenshot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(writeScreenshot(engine, file, &error, Color{0, 0, 1, 1})) << error;
    auto bytes = readFile(file);
    // Removed before the contents are checked, so a failing expectation below leaves no file
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes);

    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which filePixel relies on
    // when it steps by 4. stb_image gives the top row first, unlike Texture, so a picture written
    // upside down would show here.
    stbi_uc* raw = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    auto filePixel = [&](int x, int row) {
        const stbi_uc* p = raw + (static_cast<std::size_t>(row) * width + x) * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(filePixel(540, 0), kRed);
    EXPECT_EQ(filePixel(540, 1919), kBlue);
    // filePixel reads this memory, so it must not be called after this point.
    stbi_image_free(raw);
}

TEST(Screenshot, ReportsWhyItCouldNotWrite) {
    engine::Engine engine;
    testing_support::openScene(engine);
    auto blocker = std::filesystem::temp_directory_path() / ("fs-not-a-folder-" + std::to_string(::getpid()));
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user running the test has.
    ASSERT_TRUE(writeFile(blocker, {1}));
    std::string error;
    EXPECT_FALSE(writeScreenshot(engine, blocker / "shot.png", &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(blocker);
}

TEST(Screenshot, FrameFitsATargetOfAnySize) {
    engine::Engine engine;
    engine::Scene& scene = testing_support::openScene(engine);
    GameObject& full = scene.createObject("Full");
    full.size = {1080, 1920};
    full.addComponent<Image>().color = Color{0, 1, 0, 1};
    Picture wide{Texture(200, 100), 100.f / 1920}; // a landscape target: the portrait canvas centred
    renderFrame(engine, wide.pixels, Color::black());
    EXPECT_EQ(wide.pixels.pixel(100, 50), kGreen);
    EXPECT_EQ(wide.pixels.pixel(100, 0), kGreen);
    EXPECT_EQ(wide.pixels.pixel(10, 50), kBlack);
    // The height limits the scale, which makes the canvas 1080 * 100 / 1920 = 56.25 pixels wide.
    // Centred on 100, it runs from 71.875 to 128.125 and holds the centres of columns 72 to 127,
    // which makes 56.
    EXPECT_EQ(wide.count([](Rgba c, Vec2) { return c == kGreen; }), 56 * 100);
}

} // namespace
} // namespace platform
