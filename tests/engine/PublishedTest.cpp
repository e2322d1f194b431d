/*
 * Checks how a component type's static instance slot follows the life of its holder. Two small
 * components claim their slot in awake() by opposite rules, and the tests add, destroy or clear
 * holders in a set order and compare addresses. The slot belongs to the type and not to a scene,
 * so each test opens a scene before it adds anything.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Published.h"
#include "support/HeadlessRig.h"

using namespace engine;
using testing_support::openScene;
using testing_support::runFrames;

namespace {

// Two rules a published component may follow: the newest takes the place, or the first keeps it.
class Newest final : public Behaviour<Newest>, public Published<Newest> {
public:
    static constexpr std::string_view kTypeName = "Newest";
    void awake() override { publish(); }
};

class First final : public Behaviour<First>, public Published<First> {
public:
    static constexpr std::string_view kTypeName = "First";
    void awake() override { publishIfFirst(); }
};

struct PublishedTest : ::testing::Test, testing_support::HeadlessRig {
    template <class T>
    T& add(std::string name) {
        return engine.activeScene()->createObject(std::move(name)).template addComponent<T>();
    }
};

TEST_F(PublishedTest, TheNewestTakesThePlaceAndTheFirstKeepsIt) {
    openScene(engine);
    auto& newest1 = add<Newest>("N1");
    auto& first1 = add<First>("F1");
    auto& newest2 = add<Newest>("N2");
    add<First>("F2");
    EXPECT_EQ(Newest::instance, &newest2);
    EXPECT_EQ(First::instance, &first1);

    newest1.gameObject().destroy(); // not the published one: the place stays
    runFrames(engine, 1);
    EXPECT_EQ(Newest::instance, &newest2);
}

TEST_F(PublishedTest, ThePlaceClearsWhenItsHolderGoesWithItsObjectOrItsScene) {
    openScene(engine);
    // N is destroyed before F exists, so the next frame has to empty one type's slot and leave the
    // other's filled.
    add<Newest>("N").gameObject().destroy();
    add<First>("F");
    runFrames(engine, 1);
    EXPECT_EQ(Newest::instance, nullptr);
    ASSERT_NE(First::instance, nullptr);

    openScene(engine);
    EXPECT_EQ(First::instance, nullptr);
    auto& next = add<First>("Next"); // the place is free again for the next scene's first
    EXPECT_EQ(First::instance, &next);
}

TEST_F(PublishedTest, ClearingBetweenGamesEmptiesEveryPlace) {
    openScene(engine);
    add<Newest>("N");
    add<First>("F");
    // Both holders are still alive here, so it is this call that empties the slots, not a
    // component going away.
    clearPublished();
    EXPECT_EQ(Newest::instance, nullptr);
    EXPECT_EQ(First::instance, nullptr);
}

} // namespace
