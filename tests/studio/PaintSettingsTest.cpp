/*
 * Checks that the marker settings reach the pen and the layers it paints on. The fixture builds a
 * scene with one settings object and two 4 by 4 layers, then puts the pen in a known state. Pen
 * colour, width and colour mode are static on Drawable, so the tests call a setter on the settings
 * object and read the result from the class. The last test paints on both layers to see that a
 * pattern choice arrives there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "studio/Drawable.h"
#include "studio/DrawingSettings.h"
#include "studio/PaintFixture.h"
#include "support/CaseNames.h"
#include "support/HeadlessRig.h"

namespace paint_test {
namespace {

using engine::Color;

class PaintSettings : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    // The pen is set after the first frame and for each test anew, since its static state outlives
    // a scene. No row of kPenCases expects opaque red, so an act that leaves the pen alone fails.
    PaintSettings() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            settings = &scene.createObject("drawingSetting").addComponent<DrawingSettings>();
            for (int i = 0; i < 2; ++i) {
                auto& layer = scene.createObject("Layer" + std::to_string(i));
                layer.size = {4, 4};
                layer.addComponent<engine::Image>().sprite = std::make_shared<engine::Texture>(4, 4);
                layers[i] = &layer.addComponent<Drawable>();
                // The patterns differ, black at index 0 and {1, 2, 3} at index 1, so a painted
                // pixel tells which one was used.
                layers[i]->referenceImage = {std::make_shared<engine::Texture>(4, 4, engine::Rgba{0, 0, 0, 255}),
                                             std::make_shared<engine::Texture>(4, 4, engine::Rgba{1, 2, 3, 255})};
                settings->drawables.push_back(layers[i]);
            }
        });
        frames(1);
        Drawable::Pen_Colour() = {1, 0, 0, 1};
        Drawable::isColor() = true;
    }

    DrawingSettings* settings = nullptr;
    Drawable* layers[2] = {};
};

struct PenCase {
    const char* name;
    std::function<void(DrawingSettings&)> act;
    Color pen;
};

const PenCase kPenCases[] = {
    {"a colour",
     [](DrawingSettings& s) {
         s.SetMarkerColour({0.2f, 0.4f, 0.6f, 0.8f});
     },
     {0.2f, 0.4f, 0.6f, 0.8f}},
    {"see-through red",
     [](DrawingSettings& s) {
         s.SetTransparency(0.3f);
         s.SetMarkerRed();
     },
     {1, 0, 0, 0.3f}},
    {"see-through green",
     [](DrawingSettings& s) {
         s.SetTransparency(0.5f);
         s.SetMarkerGreen();
     },
     {0, 1, 0, 0.5f}},
    {"blue", [](DrawingSettings& s) { s.SetMarkerBlue(); }, {0, 0, 1, 1}},
    {"transparency alone",
     [](DrawingSettings& s) {
         // The colour comes first, since the later transparency must change only the alpha: {0, 1,
         // 1, 1} becomes {0, 1, 1, 0.25}.
         s.SetMarkerColour({0, 1, 1, 1});
         s.SetTransparency(0.25f);
     },
     {0, 1, 1, 0.25f}},
    {"eraser",
     [](DrawingSettings& s) {
         s.SetTransparency(0.5f);
         s.SetEraser();
     },
     Color::white()},
    {"partial eraser", [](DrawingSettings& s) { s.PartialSetEraser(); }, Color::white()},
};

class PaintSettingsPens : public PaintSettings, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PaintSettingsPens, ThePenTakesTheColourAndSeeThroughnessItIsGiven) {
    const PenCase& c = GetParam();
    // The blue row sets no transparency of its own and relies on this for its alpha of 1.
    settings->Transparency = 1;
    c.act(*settings);
    EXPECT_EQ(Drawable::Pen_Colour(), c.pen);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintSettingsPens, ::testing::ValuesIn(kPenCases), testing_support::NamedCases{});

struct WidthCase {
    const char* name;
    float given;
    int width;
};

const WidthCase kWidthCases[] = {{"rounds up", 7.6f, 8}, {"rounds down", 7.4f, 7}, {"whole", 12.f, 12}};

class PaintSettingsWidths : public PaintSettings, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PaintSettingsWidths, AWidthGivenAsARealNumberRoundsToTheNearestPixel) {
    const WidthCase& c = GetParam();
    settings->SetMarkerWidth(c.given);
    EXPECT_EQ(Drawable::Pen_Width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintSettingsWidths, ::testing::ValuesIn(kWidthCases), testing_support::NamedCases{});

TEST_F(PaintSettings, APatternChoiceSwitchesEveryListedLayerToThatPattern) {
    settings->SetPattern(1);

    EXPECT_FALSE(Drawable::isColor());
    // The width is static too and may still be 7, 8 or 12 from the width cases.
    Drawable::Pen_Width() = 1;
    for (Drawable* layer : layers) {
        layer->paintAt({2, 2});
        EXPECT_EQ(layer->drawable_texture->pixel(2, 2), (engine::Rgba{1, 2, 3, 255}));
    }
}

} // namespace
} // namespace paint_test
