#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "scenes/PaintShades.h"
#include "studio/Drawable.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintTools.h"
#include "studio/StudioFixture.h"
#include "studio/painting/Painting.h"
#include "support/CaseNames.h"

namespace paint_test {

// One make-up kind as the player finds it in the paint studio.
struct Kind {
    studio::MakeUp kind;
    int category;
    int section;         // of the make-up half's bar, which holds the category's tab
    const char* buttons; // colour buttons, "name[i]"
    const char* tool;
    const char* layer;
    const char* glows;   // the colour buttons' highlights, "name[i]"
    engine::Vec2 onFace; // where on the head (its own units) its feature's mask is opaque
};

inline constexpr Kind kKinds[] = {
    {studio::MakeUp::Blush, 10, 0, "blushBtn", "blushToll", "BlushPaint", "BlushGlow", {40, -20}},
    {studio::MakeUp::Lipstick, 16, 1, "lipsticBtn", "lipsticktoo", "Lipspainted", "LipsGlow", {0, -42}},
    {studio::MakeUp::Eyebrow, 11, 0, "eyeBrowBtn", "eyeBowTool", "EyeBrowPaint", "EyeBrowGlow", {-28, 33}},
    {studio::MakeUp::Eyelashes, 12, 0, "eyelayshesBtn", "eyeLashesTool", "EyeLashesPaint", "EyeLashesGlow", {27, 16}},
    {studio::MakeUp::EyeShadow, 14, 0, "eyeShadsBtn", "eyeShadTool", "EyeShadePaint", "EyeShadsGlow", {-27, 19}},
    {studio::MakeUp::Eyeliner, 13, 0, "eyeLinersBtn", "eyeLinerTool", "EyeLinerpanit", "eyeLinerGlow", {27, 16}},
};

// Names a case over the kinds after its tool.
struct KindNames {
    std::string operator()(const ::testing::TestParamInfo<Kind>& info) const {
        return testing_support::caseName(info.param.tool);
    }
};

inline std::string indexed(std::string_view name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// The paint studio on its make-up half, zoomed onto the face, with a finger to hold the tools.
class PaintStudioTest : public studio_test::StudioTest {
protected:
    DressUpTovel& openMakeUp(StudioMode which = StudioMode::FreePaint) {
        DressUpTovel& s = open(which);
        // The studio's controls come up once its event description has closed.
        for (int wait = 0; wait < 10 && !shown("switchObj"); ++wait) advance(0.5);
        tap("switchObj");
        settle();
        return s;
    }

    // Opens the kind's strip and taps colour n (1-based).
    void choose(const Kind& kind, int n) {
        tap(indexed("MakeUpSectionBtn", kind.section));
        settle();
        tap(indexed("MainGridGlows", kind.category));
        settle();
        tap(indexed(kind.buttons, n - 1));
        frames(1);
    }

    // A point of the head, in world units, where the model stands now.
    engine::Vec2 onHead(engine::Vec2 local) { return object("Head").worldMatrix().apply(local); }

    // Takes the tool by its tip and carries the tip to a world point: the tool rides 150 units
    // above the finger.
    void pickUp(std::string_view tool) {
        finger_ = object(tool).position().xy();
        engine.input().pressPointer(finger_);
        frames(1);
    }
    void carryTipTo(engine::Vec2 tip) {
        finger_ = tip - engine::Vec2{0, 150};
        engine.input().movePointer(finger_);
        frames(3); // a few physics steps: arriving, then staying
    }
    void letGo() {
        engine.input().releasePointer(finger_);
        frames(1);
    }
    void paintAt(std::string_view tool, engine::Vec2 tip) {
        pickUp(tool);
        carryTipTo(tip);
        letGo();
    }

    engine::Texture& layerPixels(std::string_view layer) { return *image(layer).sprite; }

    // A highlighted colour button shows its glow in place of its plain swatch.
    bool lit(std::string_view glow) { return shown(glow) && !object(glow).parent()->child(0)->activeSelf(); }

    engine::Vec2 finger_;
};

} // namespace paint_test
