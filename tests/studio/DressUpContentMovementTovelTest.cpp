#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "studio/DressUpContentMovementTovel.h"
#include "studio/MakeUpContentMovementTovel.h"
#include "support/TestScene.h"

namespace {

// The category bar's two halves: each content object "Content" with two section buttons,
// "First" and "Second", whose content positions are -600 and -1000 across.
template <class Mover>
class ContentMove : public ::testing::Test {
protected:
    ContentMove() {
        testing_support::openScene(engine, [](engine::Scene& scene) {
            auto& content = scene.createObject("Content");
            for (auto [name, x] : {std::pair{"First", -600.f}, std::pair{"Second", -1000.f}}) {
                auto& mover = scene.createObject(name).template addComponent<Mover>();
                mover.ContentPos = {x, 37.5f, 0};
                if constexpr (requires { mover.DressGridContent; }) mover.DressGridContent = &content;
                else mover.MakeUpGridContent = &content;
            }
        });
    }
    void press(const char* button) { engine.find(button)->template getComponent<Mover>()->MoveContent(); }
    engine::Vec3 content() { return engine.find("Content")->localPosition; }
    void advance(double s) { testing_support::runSeconds(engine, s); }

    engine::Engine engine;
};

using Movers = ::testing::Types<DressUpContentMovementTovel, MakeUpContentMovementTovel>;
TYPED_TEST_SUITE(ContentMove, Movers);

TYPED_TEST(ContentMove, ASectionButtonScrollsTheContentThereInHalfASecond) {
    this->press("First");
    this->advance(0.25);
    EXPECT_GT(this->content().x, -600);
    EXPECT_LT(this->content().x, 0);
    this->advance(0.3);
    // The dress half lands on whole units; the make-up half goes exactly where it is told.
    const bool snaps = std::is_same_v<TypeParam, DressUpContentMovementTovel>;
    EXPECT_EQ(this->content().x, -600);
    EXPECT_EQ(this->content().y, snaps ? 38.f : 37.5f);
}

TYPED_TEST(ContentMove, APressDuringAMoveStartsAFreshMoveFromWhereTheContentIs) {
    this->press("First");
    this->advance(0.25);
    const float midway = this->content().x;
    this->press("Second");
    this->advance(0.3);
    EXPECT_GT(this->content().x, -1000);
    EXPECT_LT(this->content().x, midway);
    this->advance(0.25);
    EXPECT_EQ(this->content().x, -1000);
    // The first move's end, still to come on its own clock, does not pull it back.
    this->advance(0.5);
    EXPECT_EQ(this->content().x, -1000);
}

} // namespace
