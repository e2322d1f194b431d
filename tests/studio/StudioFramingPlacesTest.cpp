#include <algorithm>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "studio/StudioFixture.h"

namespace studio_test {
namespace {

// A rectangle on the canvas (its centre at the origin, y up).
struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    float centreX() const { return (left + right) / 2; }
    float centreY() const { return (bottom + top) / 2; }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.bottom << ") to (" << b.right << ", " << b.top << ")";
}

Box boxOf(const engine::GameObject& object) {
    const engine::Affine world = object.worldMatrix();
    const engine::Vec2 half = object.size * 0.5f;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y}, engine::Vec2{-half.x, half.y},
                                engine::Vec2{half.x, half.y}}) {
        const engine::Vec2 p = world.apply(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

// The stage: the canvas between the item strip's top edge and the top bar's bottom edge.
constexpr Box kStage{-540, -280, 540, 805};

// What a player can press, shown over the stage: the bars, the strip and every button.
std::vector<const engine::GameObject*> controls(engine::GameObject& canvas) {
    std::vector<const engine::GameObject*> found;
    auto walk = [&found](auto& self, const engine::GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (o.name() == "Bg3") return; // the stage itself, with the model on it
        if (o.getComponent<engine::Button>() || o.name() == "Scroller" || o.name() == "MainGrid" || o.name() == "CoinsPanel")
            found.push_back(&o);
        for (const auto& child : o.children()) self(self, *child);
    };
    walk(walk, canvas);
    return found;
}

struct PartShot {
    const char* name;
    bool makeUpHalf;
    int category;
    Box part;       // the body part this framing styles, in the model's units
    float minWidth; // its least width on the canvas
    std::vector<Box> shape = {part}; // what the art draws of it, where a box would take in empty corners
};

// Where the art draws each part on the model.
constexpr Box kWholeFigure{-160, -358, 140, 512};
constexpr Box kFeet{-142, -358, -42, -300};
constexpr Box kHeadAndShoulders{-60, 330, 70, 512};
constexpr Box kFace{-34, 402, 44, 504};
// The face in three bands narrowing to the chin.
const std::vector<Box> kFaceShape{{-34, 440, 44, 504}, {-24, 415, 34, 440}, {-10, 402, 20, 415}};
constexpr Box kRightWrist{60, 205, 130, 270};
constexpr Box kNecklace{-45, 315, 55, 389};

const PartShot kShots[] = {
    {"WholeFigure", false, 0, kWholeFigure, 300},
    {"Feet", false, 3, kFeet, 250},
    {"HairUpperBody", false, 17, kHeadAndShoulders, 450},
    {"Face", true, 9, kFace, 0.6f * 1080, kFaceShape},
    {"Hands", true, 6, kRightWrist, 200},
    {"Bag", true, 7, {-193, 100, -63, 240}, 300},
    {"NecklaceUpperBody", true, 22, kNecklace, 250},
};

// A box in the model's units as the canvas shows it.
Box onCanvas(const engine::GameObject& model, const Box& box) {
    const engine::Affine world = model.worldMatrix();
    const engine::Vec2 low = world.apply({box.left, box.bottom}), high = world.apply({box.right, box.top});
    return {low.x, low.y, high.x, high.y};
}

class StudioFramingPlaces : public StudioTest, public ::testing::WithParamInterface<PartShot> {
protected:
    void frame(const PartShot& c) {
        record().isAfterHairs = false;
        open();
        if (c.makeUpHalf) {
            tap("switchObj");
            settle();
        }
        tap("MainGridGlows[" + std::to_string(c.category) + "]");
        settle();
    }
};

// Each framing shows its part whole, in the stage, large enough to style, with no control over it.
TEST_P(StudioFramingPlaces, ThePartIsWholeInTheStageAndNoControlCoversIt) {
    const PartShot& c = GetParam();
    frame(c);
    const Box part = onCanvas(object("character"), c.part);
    EXPECT_TRUE(part.inside(kStage)) << part;
    EXPECT_GE(part.width(), c.minWidth) << part;
    for (const Box& band : c.shape) {
        const Box drawn = onCanvas(object("character"), band);
        for (const auto* control : controls(object("Canvas")))
            EXPECT_FALSE(boxOf(*control).overlaps(drawn)) << control->name() << " at " << boxOf(*control) << " covers " << drawn;
    }
}

INSTANTIATE_TEST_SUITE_P(Framings, StudioFramingPlaces, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

using StudioFramingSizes = StudioTest;

// Dressed, she stands tall on the stage: soles just above the strip, her head below the top bar.
TEST_F(StudioFramingSizes, TheWholeFigureStandsTallOnTheStripsEdge) {
    open();
    tap("longDressBtns[1]");
    settle();
    const Box body = onCanvas(object("character"), kWholeFigure);
    EXPECT_GE(body.height(), 950) << body;
    EXPECT_GE(body.width(), 300) << body;
    EXPECT_NEAR(body.bottom, kStage.bottom, 15) << body;
}

// The face close-up centres the face in the stage.
TEST_F(StudioFramingSizes, TheFaceCloseUpCentresHerFace) {
    open();
    tap("switchObj");
    settle();
    const Box face = onCanvas(object("character"), kFace);
    EXPECT_NEAR(face.centreX(), kStage.centreX(), 10) << face;
    EXPECT_NEAR(face.centreY(), kStage.centreY(), 60) << face;
}

// Under the feet close-up her face is off the screen, so neither the coins nor "+100" sit on it.
TEST_F(StudioFramingSizes, TheFeetCloseUpLeavesHerFaceClear) {
    open();
    tap("MainGridGlows[3]");
    settle();
    for (const Box& band : kFaceShape) {
        const Box face = onCanvas(object("character"), band);
        for (const auto* control : controls(object("Canvas")))
            EXPECT_FALSE(boxOf(*control).overlaps(face)) << control->name() << " covers her face at " << face;
    }
}

} // namespace
} // namespace studio_test
