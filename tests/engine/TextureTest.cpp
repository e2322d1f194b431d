/*
 * Covers pictures from file bytes to shared sprites: encoding and decoding, the refusal of files
 * that are too large or damaged, the record of changed regions, and the lookup of sprites by path.
 * A texture counts versions, so a reader can ask what changed since the one it last saw. Resources
 * asks its generators first and its loader after that, remembers the answer, found or missing, and
 * at a scene change drops the pictures nothing holds any more.
 */
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/BombPng.h"

namespace engine {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kHalfWhite{255, 255, 255, 128};
// Fully transparent yet coloured, so a round trip that drops the colour of unseen pixels is
// noticed.
constexpr Rgba kClear{10, 20, 30, 0};
constexpr Rgba kGrey{90, 90, 90, 200};

// 3 x 2, every pixel different; red at the bottom-left.
Texture sample() { return Texture(3, 2, {kRed, kGreen, kBlue, kHalfWhite, kClear, kGrey}); }

// Matches the writer callback of stb, which may hand over a file in several pieces; each is added
// to the vector passed as context.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// Counts lines, not occurrences within a line. The log is not tied to one test, so the text should
// name a path that no other test uses.
int logLinesMentioning(const std::string& text) {
    int count = 0;
    for (auto& line : log().lines()) count += line.find(text) != std::string::npos;
    return count;
}

// ---- PNG

TEST(TexturePng, RoundTripKeepsEveryPixelWhereItWas) {
    Texture original = sample();
    auto decoded = Texture::decodePng(original.encodePng());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 3);
    ASSERT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixel(0, 0), kRed);
    EXPECT_EQ(decoded->pixels(), original.pixels());
}

TEST(TexturePng, FileStoresTheTopRowFirst) {
    auto png = sample().encodePng();
    int width = 0, height = 0, channels = 0;
    // Read with stb itself and not with Texture, since a wrong row order in both encoder and
    // decoder would cancel out. The last argument asks for four bytes a pixel.
    stbi_uc* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(raw, nullptr);
    // The file's first pixel is the texture's top-left (0, 1); its second row starts with red.
    EXPECT_EQ((Rgba{raw[0], raw[1], raw[2], raw[3]}), kHalfWhite);
    // Three pixels of four bytes fill the first row, so the second starts at byte 12.
    EXPECT_EQ((Rgba{raw[12], raw[13], raw[14], raw[15]}), kRed);
    stbi_image_free(raw);
}

TEST(TexturePng, DecodesJpegToo) {
    // Three bytes a pixel, and only the first of each is set, which makes the red.
    std::vector<std::uint8_t> rgb(16 * 8 * 3, 0);
    for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200; // a red picture
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(stbi_write_jpg_to_func(appendBytes, &jpeg, 16, 8, 3, rgb.data(), 95));
    auto decoded = Texture::decodePng(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 16);
    EXPECT_EQ(decoded->height(), 8);
    Rgba p = decoded->pixel(5, 5);
    // JPEG loses a little, hence the tolerances. It has no alpha, so the decoded pixels must come
    // out opaque.
    EXPECT_NEAR(p.r, 200, 8);
    EXPECT_LT(p.g, 10);
    EXPECT_EQ(p.a, 255);
}

TEST(TexturePng, GarbageDoesNotDecode) {
    auto png = sample().encodePng();
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20), // a PNG cut short after its header
        std::vector<std::uint8_t>(4096, 0xab),
    };
    for (auto& bytes : cases) EXPECT_FALSE(Texture::decodePng(bytes)) << bytes.size() << " bytes";
}

// ---- Pixels and changes

// A picture is judged by its header before anything is decoded: a 48 KB file claiming 20000 x
// 20000 pixels is refused, never decoded nor made a "transparent picture" of its claimed size.
TEST(TexturePng, APictureBeyondItsLimitIsRefusedFromItsHeader) {
    // As four-byte pixels this picture would take 20000 x 20000 x 4 bytes, or 1.6 GB, though the
    // file stays under 64 KB. The size of a file therefore says nothing about the memory it asks
    // for.
    const auto bomb = testing_support::onebitPng(20000, 20000);
    EXPECT_LT(bomb.size(), 64u * 1024);
    EXPECT_FALSE(Texture::fromFile(bomb));
    EXPECT_FALSE(Texture::decodePng(bomb));
    EXPECT_FALSE(Texture::decodePng(bomb, {.width = 1024, .height = 1024, .pngOnly = true}));
    EXPECT_TRUE(engine::log().contains("is 20000 x 20000, larger than"));

    // The limit is inclusive and holds for each side by itself: 1080 x 1920 passes, while 1081 x
    // 10 and 10 x 1921 are refused despite having far fewer pixels.
    struct Case {
        int width, height;
        bool asset;
    } cases[] = {{1080, 1920, true}, {1081, 10, false}, {10, 1921, false}};
    for (const auto& c : cases) {
        auto picture = Texture::fromFile(Texture(c.width, c.height).encodePng());
        EXPECT_EQ(picture.has_value(), c.asset) << c.width << " x " << c.height;
    }
    const auto jpeg = [] {
        std::vector<std::uint8_t> out;
        std::vector<std::uint8_t> pixels(4 * 4 * 3, 200);
        stbi_write_jpg_to_func([](void* to, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(to)->insert(static_cast<std::vector<std::uint8_t>*>(to)->end(), bytes, bytes + size);
        }, &out, 4, 4, 3, pixels.data(), 90);
        return out;
    }();
    // Shows that this JPEG decodes by default, so its refusal at the end of the test comes from
    // pngOnly alone.
    EXPECT_TRUE(Texture::decodePng(jpeg));
    // Found by the fuzzer: PNM headers whose width wraps round to a negative number, or whose
    // pixels stb reads past the end of the file. Only PNG and JPEG are pictures.
    for (const std::string& pnm : {std::string("P6666666666666666666466660\x0b" "0606000000000028297080341222740\x89NG\r\n\x1a\n"),
                                  std::string("P666\t56\t5666\t666\t5\r")})
        EXPECT_FALSE(Texture::fromFile({pnm.begin(), pnm.end()}));
    // And a PNG with a chunk claiming a gigabyte the file does not hold: refused before stb sizes
    // a buffer by it.
    auto claiming = Texture(8, 8).encodePng();
    // Eight bytes of signature and 25 of header chunk: length 4, type 4, content 13, checksum 4.
    claiming.resize(33); // the signature and the header chunk
    // Chunk lengths are stored with the highest byte first, so 0x40 followed by three zeros means
    // 1,073,741,824 bytes, while four follow the type.
    claiming.insert(claiming.end(), {0x40, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0});
    EXPECT_FALSE(Texture::decodePng(claiming));
    EXPECT_FALSE(Texture::decodePng(jpeg, {.width = 1024, .height = 1024, .pngOnly = true})) << "only a PNG may be an icon";
}

TEST(TextureChanges, NewTextureCountsAsChangedAllOver) {
    Texture t(4, 3);
    // Version 0 comes before any content, so asking from there yields the whole picture; asking
    // from the current version yields nothing.
    PixelRect all = t.changedSince(0);
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.width, 4);
    EXPECT_EQ(all.height, 3);
    EXPECT_TRUE(t.changedSince(t.version()).empty());
}

TEST(TextureChanges, WritesGrowTheRegionAndBumpTheVersion) {
    Texture t(10, 10);
    // The version last seen is the starting point for each question below, and it is taken again
    // before each new group of writes.
    auto version = t.version();

    t.setPixel(2, 3, kRed);
    EXPECT_EQ(t.pixel(2, 3), kRed);
    EXPECT_GT(t.version(), version);
    // The region is one rectangle around all the writes: pixel (2, 3) and the block at x 6 to 7, y
    // 1 to 2 also take in the untouched pixels between them.
    t.markChanged({6, 1, 2, 2});
    PixelRect r = t.changedSince(version);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.width, 6);  // 2..7
    EXPECT_EQ(r.height, 3); // 1..3

    version = t.version();
    // Would reach to 13 on both axes; the region ends at 10, the edge of the picture.
    t.markChanged({8, 8, 5, 5}); // partly outside: kept to the picture
    r = t.changedSince(version);
    EXPECT_EQ(r.x + r.width, 10);
    EXPECT_EQ(r.y + r.height, 10);
    EXPECT_GT(t.version(), version);

    version = t.version();
    t.markChanged({20, 20, 3, 3}); // wholly outside: nothing changed
    // A width of 0 makes this empty whatever its height, so the version must not move either.
    t.markChanged({1, 1, 0, 4});
    EXPECT_EQ(t.version(), version);
    EXPECT_TRUE(t.changedSince(version).empty());

    t.setPixels(std::vector<Rgba>(100, kBlue));
    // Replacing all pixels marks all 10 x 10 of them, even though the new ones were not compared
    // one by one here.
    r = t.changedSince(version);
    EXPECT_EQ(r.width * r.height, 100);
}

TEST(TextureChanges, PixelsOfTheWrongCountAreRefused) {
    // A 2 x 2 picture needs exactly four pixels; three are too few here and five too many below.
    EXPECT_THROW(Texture(2, 2, std::vector<Rgba>(3)), std::invalid_argument);
    Texture t(2, 2);
    EXPECT_THROW(t.setPixels(std::vector<Rgba>(5)), std::invalid_argument);
}

// Two rectangles and the one expected to cover both.
struct Union {
    PixelRect a, b;
    int x, y, width, height;
};

// In turn: apart, one inside the other, an empty first, an empty second and negative corners. In
// the first, columns 0 to 5 and rows 0 to 6 give 6 x 7. In the fourth, the rectangle at (9, 9) has
// no width, so it must not stretch the result.
const Union kUnions[] = {
    {{0, 0, 2, 2}, {5, 6, 1, 1}, 0, 0, 6, 7},
    {{3, 3, 4, 4}, {4, 4, 1, 1}, 3, 3, 4, 4},
    {{}, {2, 3, 4, 5}, 2, 3, 4, 5},
    {{2, 3, 4, 5}, {9, 9, 0, 3}, 2, 3, 4, 5},
    {{-2, -1, 3, 3}, {0, 0, 1, 1}, -2, -1, 3, 3},
};

class PixelRectUnion : public ::testing::TestWithParam<Union> {};

TEST_P(PixelRectUnion, UnitedCoversBothAndIgnoresEmpty) {
    const Union& c = GetParam();
    PixelRect u = c.a.united(c.b);
    EXPECT_EQ(u.x, c.x);
    EXPECT_EQ(u.y, c.y);
    EXPECT_EQ(u.width, c.width);
    EXPECT_EQ(u.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelRectUnion, ::testing::ValuesIn(kUnions));

// ---- Resources

Sprite named(std::string name) {
    // One pixel is enough: the name is what tells the tests which generator made the sprite.
    auto sprite = std::make_shared<Texture>(1, 1);
    sprite->name = std::move(name);
    return sprite;
}

TEST(Resources, GeneratorsServeTheirPrefixTheLongestFirst) {
    Resources resources;
    resources.addGenerator("ch/", [](std::string_view path) { return named("ch generator for " + std::string(path)); });
    // Added after the shorter prefix and still asked first for "ch/3", so the length of the prefix
    // decides and not the order of adding.
    resources.addGenerator("ch/3", [](std::string_view) { return named("ch/3 generator"); });
    // Returning null means the generator has nothing for this path, and the search goes on to the
    // loader.
    resources.addGenerator("bag/", [](std::string_view path) { return path == "bag/On" ? named("bag on") : nullptr; });

    ASSERT_TRUE(resources.sprite("ch/1"));
    EXPECT_EQ(resources.sprite("ch/1")->name, "ch generator for ch/1");
    EXPECT_EQ(resources.sprite("ch/3")->name, "ch/3 generator");
    EXPECT_EQ(resources.sprite("bag/On")->name, "bag on");
    EXPECT_FALSE(resources.has("bag/Off")); // the generator declined and there is no loader
    // No generator has a prefix that fits this path.
    EXPECT_FALSE(resources.has("LongDress/7"));
}

TEST(Resources, LoaderReadsPngsOnceAndTheSpriteIsShared) {
    Texture picture = sample();
    std::vector<std::string> asked;
    Resources resources;
    resources.setLoader([&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        asked.emplace_back(path);
        // The loader is asked with ".png" added, while the sprite keeps the path without it as its
        // name.
        if (path == "LongDress/7.png") return picture.encodePng();
        return std::nullopt;
    });

    Sprite first = resources.sprite("LongDress/7");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels(), picture.pixels());
    EXPECT_EQ(first->name, "LongDress/7");
    EXPECT_EQ(resources.sprite("LongDress/7"), first);
    EXPECT_TRUE(resources.has("LongDress/7"));
    // Two requests for the sprite and one has() led to a single read.
    EXPECT_EQ(asked, std::vector<std::string>{"LongDress/7.png"});
}

TEST(Resources, APictureFromAFileHasItsSizeAtOnceAndDecodesOnItsFirstRead) {
    Texture picture = sample();
    Resources resources;
    resources.setLoader([&](std::string_view) -> std::optional<std::vector<std::uint8_t>> { return picture.encodePng(); });

    Sprite dress = resources.sprite("LongDress/7");
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->width(), 3);
    EXPECT_EQ(dress->height(), 2);
    EXPECT_FALSE(dress->hasPixels());
    // Taken before the first read decodes the file, to show that decoding does not count as a
    // change.
    const auto version = dress->version();
    EXPECT_EQ(dress->pixel(0, 0), kRed);
    EXPECT_TRUE(dress->hasPixels());
    EXPECT_EQ(dress->pixels(), picture.pixels());
    EXPECT_EQ(dress->version(), version); // the file's pixels were its content all along

    // Another path, so this is a sprite of its own that has not been decoded yet, even though the
    // loader returns the same file.
    Sprite painted = resources.sprite("LongDress/8");
    painted->setPixel(1, 1, kBlue); // a write decodes first, so the rest is the file's
    EXPECT_EQ(painted->pixel(0, 0), kRed);
    EXPECT_EQ(painted->pixel(1, 1), kBlue);
}

TEST(Resources, AFileWhosePixelsWillNotDecodeGivesATransparentPictureOfItsSize) {
    // The signature and header chunk take 33 bytes, the length and type of the data chunk 8 more,
    // hence 41. The last 12 bytes are the closing chunk and stay whole too.
    auto png = sample().encodePng();
    // The header survives, the pixels do not: the first data chunk's bytes (after the signature,
    // the header chunk and its own length and type) are garbage.
    std::fill(png.begin() + 41, png.end() - 12, std::uint8_t{0xab});
    Resources resources;
    resources.setLoader([&](std::string_view) -> std::optional<std::vector<std::uint8_t>> { return png; });
    Sprite broken = resources.sprite("broken/2");
    ASSERT_TRUE(broken);
    // Six pixels for 3 x 2, all zero: the size came from the header, which could still be read.
    EXPECT_EQ(broken->pixels(), std::vector<Rgba>(6, Rgba{}));
    EXPECT_EQ(logLinesMentioning("cannot decode 'broken/2'"), 1);
}

TEST(Resources, GeneratorDecliningFallsBackToTheLoader) {
    Resources resources;
    // Fits the path but has nothing to give, so the loader must still be asked.
    resources.addGenerator("ch/", [](std::string_view) { return nullptr; });
    resources.setLoader([](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == "ch/3.png") return Texture(2, 2, kBlue).encodePng();
        return std::nullopt;
    });
    ASSERT_TRUE(resources.sprite("ch/3"));
    EXPECT_EQ(resources.sprite("ch/3")->pixel(1, 1), kBlue);
}

TEST(Resources, MissingSpriteIsNullLoggedOnceAndNotLookedForAgain) {
    int reads = 0;
    Resources resources;
    resources.setLoader([&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        ++reads;
        // Three bytes without a readable header: there is no size to make a transparent picture
        // of, so the result is null.
        if (path == "broken/1.png") return std::vector<std::uint8_t>{1, 2, 3};
        return std::nullopt;
    });

    EXPECT_FALSE(resources.has("nothing/here")); // asking is not a complaint
    EXPECT_EQ(logLinesMentioning("nothing/here"), 0);
    // Null each time, with one log line for the three requests.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(resources.sprite("nothing/here"), nullptr);
    EXPECT_EQ(logLinesMentioning("'nothing/here'"), 1);
    // The one read was made by has(); its answer was remembered, so the three requests after it
    // did not go to the loader.
    EXPECT_EQ(reads, 1);

    EXPECT_EQ(resources.sprite("broken/1"), nullptr); // a file that is not a picture
    EXPECT_EQ(logLinesMentioning("'broken/1'"), 1);
}

TEST(Resources, WithoutALoaderOnlyGeneratorsServe) {
    Resources resources;
    // This miss is remembered, so adding a generator has to forget it, or the next request would
    // still return null.
    EXPECT_EQ(resources.sprite("default/none"), nullptr);
    resources.addGenerator("default/", [](std::string_view) { return named("made"); });
    // A generator added later provides what was missing before.
    ASSERT_TRUE(resources.sprite("default/none"));
    EXPECT_EQ(resources.sprite("default/none")->name, "made");
}

// A scene change lets go of what only the last scene drew; what the next one draws stays, and a
// picture let go is made anew when asked for again. The platform hears of each change.
TEST(Resources, ASceneChangeLetsGoOfWhatOnlyTheLastSceneDrew) {
    Engine engine;
    std::vector<std::string> made;
    // Notes each run of the generator, which tells a picture made anew from one served again.
    engine.resources().addGenerator("pic/", [&](std::string_view path) {
        made.emplace_back(path);
        return named(std::string(path));
    });
    int changes = 0;
    engine.setSceneChangeHook([&] { ++changes; });
    // The image holds the sprite, so a picture stays in use for as long as an object in the scene
    // shows it.
    auto showing = [&](Scene& scene, const char* path) { scene.createObject(path).addComponent<Image>().sprite = engine.resources().sprite(path); };
    engine.scenes().add("First", [&](Scene& s) {
        showing(s, "pic/first");
        showing(s, "pic/shared");
    });
    engine.scenes().add("Second", [&](Scene& s) { showing(s, "pic/shared"); });

    engine.scenes().activateNow(0);
    // Weak pointers, because a Sprite kept here would hold the pictures alive through the change
    // and spoil the check.
    const std::weak_ptr<Texture> first = engine.resources().sprite("pic/first"), shared = engine.resources().sprite("pic/shared");
    engine.scenes().activateNow(1);
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(shared.expired());
    // One call for each of the two activations, the first scene included.
    EXPECT_EQ(changes, 2);
    // The shared picture appears once: the second scene got the one already made.
    EXPECT_EQ(made, (std::vector<std::string>{"pic/first", "pic/shared"}));
    EXPECT_TRUE(engine.resources().sprite("pic/first"));
    // The picture let go was generated a second time, which makes three runs in all.
    EXPECT_EQ(made.back(), "pic/first");
    EXPECT_EQ(made.size(), 3u);
}

} // namespace
} // namespace engine

