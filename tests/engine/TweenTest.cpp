/*
 * Starts tweens in an engine that is stepped by a counted number of frames, then compares the
 * properties they drive with values worked out for that moment. The easing curves come first and
 * are called directly; the later tests go through the engine, covering kinds of tween, timing,
 * takeover of a property, pausing, lifetime, paths and sequences. Frame steps are powers of two,
 * so moments such as "half way" or "the last frame" are hit exactly and many checks can use
 * equality instead of a tolerance. Two tables feed parameterised tests: one row per kind of tween,
 * and one per way of ending a sequence early.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "support/CaseNames.h"
#include "support/HeadlessRig.h"

namespace engine {
namespace {

// A frame of exactly 1/64 s, so that durations in quarters of a second end on a frame.
constexpr float kFrame = 1.f / 64;

// Runs a hook in its update, to start tweens from inside a frame.
class Probe final : public Behaviour<Probe> {
public:
    static constexpr std::string_view kTypeName = "Probe";
    std::function<void()> onUpdate;
    void update() override {
        // The hook is moved out and the member cleared before the call, so it runs in one frame
        // only. The moved-out function lives until the call returns, so the hook may even set
        // onUpdate again without destroying itself.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Gives each test a fresh engine with one active scene, so frame counts and leftover tweens do not
// pass from one test to another.
class TweenTest : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    TweenTest() {
        // "Walk" visits three corners of a square with sides of 100. Walked from the origin, the
        // straight legs add up to 300 units, which the path test relies on for its step size.
        engine.scenes().add("T", [](Scene& scene) { scene.paths["Walk"] = {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}}; });
        engine.scenes().activateNow(0);
    }

    GameObject& object(std::string name = "Object") { return engine.activeScene()->createObject(std::move(name)); }
    Tweens& tweens() { return engine.tweens(); }
    // Frames of 1/64 s unless told.
    void frames(int count, float step = kFrame) { HeadlessRig::frames(count, step); }
    // Rounds to the nearest whole frame rather than cutting off, so 0.375 s gives 24 frames and
    // 1.5 s less one frame gives 95. A duration that is not a multiple of 1/64 s would be rounded
    // without notice.
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

// ---- Eases

struct EasePoint {
    Ease ease;
    // Picked strictly between 0 and 1, since both ends are checked separately for each ease.
    float t;
    float expected;
};

// The rows can be checked against each other. InBounce at 0.8 is 1 - OutBounce at 0.2, so 1 -
// 0.3025 = 0.6975. From Sine to Expo, InOut at 0.25 is half of In at 0.5, as with Quad: 0.25 / 2 =
// 0.125. Back and Elastic do not follow that halving, because their InOut curves have constants of
// their own.
TEST(TweenEase, EndPointsAreExactAndCurvesHaveTheirShape) {
    // Values worked out by hand from each curve's definition.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},       {Ease::OutSine, 0.5f, 0.7071068f},     {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},            {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},         {Ease::OutQuart, 0.5f, 0.9375f},       {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},         {Ease::OutExpo, 0.5f, 0.96875f},       {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},     {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},    {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.8f, 0.6975f},        {Ease::OutBounce, 0.2f, 0.3025f},      {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    // Counts one linear row and three for each of eight families, 25 in all. This relies on
    // InOutBounce being the last enumerator and on the values running from 0 without gaps; an ease
    // added after it needs this line changed too.
    static_assert(std::extent_v<decltype(points)> == static_cast<std::size_t>(Ease::InOutBounce) + 1, "one row per ease");
    for (const auto& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        // Equality, not a tolerance: a tween has to begin and end on its exact values. The plain
        // exponential 2^(10t - 10), which gives 0.03125 at 0.5, would still be about 0.001 at 0,
        // so the ends cannot be left to the formula.
        EXPECT_EQ(applyEase(p.ease, 0), 0);
        EXPECT_EQ(applyEase(p.ease, 1), 1);
        EXPECT_NEAR(applyEase(p.ease, p.t), p.expected, 1e-5f);
    }
}

struct EaseFamily {
    const char* name;
    Ease in, out, inOut;
    bool overshoots; // leaves 0..1 on the way
    // When true, samples must not fall from one to the next. When false, nothing is checked about
    // the order, so it does not assert that the curve turns back.
    bool monotonic;
};

// Samples each curve at 199 inner points, from 0.005 to 0.995, and gathers its range and direction
// in one pass. The symmetry checks compare t with 1 - t, so a mistake in either half of a curve
// shows up.
TEST(TweenEase, FamiliesMirrorEachOtherAndKeepTheirRange) {
    const EaseFamily families[] = {
        {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, false, true},
        {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false, true},
        {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false, true},
        {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, false, true},
        {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, false, true},
        {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, true, false},
        {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true, false},
        {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false, false},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        for (Ease ease : {f.in, f.out, f.inOut}) {
            // Starting low and high at the ends of the range means they change only if a sample
            // leaves 0..1. Starting previous at 0 makes the first sample count towards the rising
            // check as well.
            float low = 0, high = 1, previous = 0;
            bool rises = true;
            for (int i = 1; i < 200; ++i) {
                float t = i / 200.f;
                float v = applyEase(ease, t);
                low = std::min(low, v);
                high = std::max(high, v);
                // Equal neighbours count as rising, so a stretch too flat for a float to tell
                // apart does not fail the test.
                rises = rises && v >= previous;
                previous = v;
                // Out is In played backwards; InOut is symmetric about its middle.
                if (ease == f.in) {
                    EXPECT_NEAR(v, 1 - applyEase(f.out, 1 - t), 1e-5f) << t;
                }
                if (ease == f.inOut) {
                    EXPECT_NEAR(v, 1 - applyEase(f.inOut, 1 - t), 1e-5f) << t;
                }
            }
            // Compared in both directions: a bounded curve must stay inside 0..1 with no
            // tolerance, and a curve marked as overshooting must really leave it in each of its
            // three forms.
            EXPECT_EQ(low < 0 || high > 1, f.overshoots) << static_cast<int>(ease);
            if (f.monotonic) {
                EXPECT_TRUE(rises) << static_cast<int>(ease);
            }
        }
        // Follows from the symmetry: at t = 0.5 the value equals 1 minus itself, which leaves 0.5
        // alone.
        EXPECT_NEAR(applyEase(f.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

// ---- Kinds

using Values = std::vector<float>;
using Reader = std::function<Values(const GameObject&, const Image&)>;

// One kind of tween: how to start it, what to read back and what to find at the end. Values are a
// list so that kinds driving one, three or four numbers share a single test body.
struct KindCase {
    const char* name;
    // Receives both the object and its image, and each case uses the one it animates. The duration
    // must be 0.5 s in each row, since the test looks half way and at the end of that time.
    std::function<void(Tweens&, GameObject&, Image&)> start;
    Reader read;
    // Includes the components the tween must leave alone. For moveX this is {300, 65, 1}, where 65
    // and 1 are the world y and z the object started with.
    Values end;
};

// Reads through the parent's transform, unlike kLocal, which reads the stored field. A tween that
// wrote to the wrong space would end on different numbers here.
const Reader kWorld = [](const GameObject& o, const Image&) {
    return Values{o.position().x, o.position().y, o.position().z};
};
const Reader kLocal = [](const GameObject& o, const Image&) {
    return Values{o.localPosition.x, o.localPosition.y, o.localPosition.z};
};
const Reader kScale = [](const GameObject& o, const Image&) {
    return Values{o.localScale.x, o.localScale.y, o.localScale.z};
};
const Reader kRotation = [](const GameObject& o, const Image&) { return Values{o.localRotation}; };
const Reader kFill = [](const GameObject&, const Image& i) { return Values{i.fillAmount}; };
// Reads the three colour channels along with alpha, so the alpha case also proves that the tween
// leaves the colour white.
const Reader kColor = [](const GameObject&, const Image& i) { return Values{i.color.r, i.color.g, i.color.b, i.color.a}; };

// The object starts at local (5, 7.5, 1), world (110, 65, 1).
const KindCase kKinds[] = {
    {"move", [](Tweens& t, GameObject& o, Image&) { t.move(o, {300, -200, 5}, 0.5f); }, kWorld, {300, -200, 5}},
    {"moveX", [](Tweens& t, GameObject& o, Image&) { t.moveX(o, 300, 0.5f); }, kWorld, {300, 65, 1}},
    {"moveY", [](Tweens& t, GameObject& o, Image&) { t.moveY(o, -200, 0.5f); }, kWorld, {110, -200, 1}},
    {"moveLocal", [](Tweens& t, GameObject& o, Image&) { t.moveLocal(o, {10, 20, 3}, 0.5f); }, kLocal, {10, 20, 3}},
    {"moveLocalX", [](Tweens& t, GameObject& o, Image&) { t.moveLocalX(o, -40, 0.5f); }, kLocal, {-40, 7.5f, 1}},
    {"moveLocalY", [](Tweens& t, GameObject& o, Image&) { t.moveLocalY(o, -40, 0.5f); }, kLocal, {5, -40, 1}},
    {"anchoredPosition", [](Tweens& t, GameObject& o, Image&) { t.anchoredPosition(o, {40, -60}, 0.5f); }, kLocal,
     {40, -60, 1}},
    {"anchoredY", [](Tweens& t, GameObject& o, Image&) { t.anchoredY(o, 80, 0.5f); }, kLocal, {5, 80, 1}},
    {"path", [](Tweens& t, GameObject& o, Image&) { t.path(o, {{200, 65, 0}, {250, 0, 2}}, 0.5f); }, kWorld,
     {250, 0, 2}},
    {"scale", [](Tweens& t, GameObject& o, Image&) { t.scale(o, Vec3{2, 3, 1}, 0.5f); }, kScale, {2, 3, 1}},
    {"uniform scale", [](Tweens& t, GameObject& o, Image&) { t.scale(o, 0.5f, 0.5f); }, kScale, {0.5f, 0.5f, 0.5f}},
    {"rotateZ", [](Tweens& t, GameObject& o, Image&) { t.rotateZ(o, 90, 0.5f); }, kRotation, {90}},
    {"fill", [](Tweens& t, GameObject&, Image& i) { t.fill(i, 0.25f, 0.5f); }, kFill, {0.25f}},
    {"color", [](Tweens& t, GameObject&, Image& i) { t.color(i, {0.2f, 0.4f, 0.6f, 0.8f}, 0.5f); }, kColor,
     {0.2f, 0.4f, 0.6f, 0.8f}},
    {"alpha", [](Tweens& t, GameObject&, Image& i) { t.alpha(i, 0.3f, 0.5f); }, kColor, {1, 1, 1, 0.3f}},
};

class TweenKinds : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

// Runs one row of kKinds for 32 frames and looks at it after 16 and after 32. The half-way checks
// ask only that the value has left its start and not reached its end, so they hold whatever ease a
// tween has by default.
TEST_P(TweenKinds, AnimatesAndEndsOnItsValue) {
    const KindCase& c = GetParam();
    // Under a moved and scaled parent, so world and local values differ.
    GameObject& parent = object("Parent");
    // The offset and the scale both matter: local (5, 7.5) becomes 100 + 2 * 5 = 110 and 50 + 2 *
    // 7.5 = 65. The other way round, the move case's world target (300, -200) needs local (100,
    // -125).
    parent.localPosition = {100, 50, 0};
    parent.localScale = {2, 2, 1};
    GameObject& o = parent.addChild("Child");
    o.localPosition = {5, 7.5f, 1};
    Image& image = o.addComponent<Image>();
    Values before = c.read(o, image);

    c.start(tweens(), o, image);
    run(0.25f);
    EXPECT_NE(c.read(o, image), before) << "moves on the way";
    EXPECT_NE(c.read(o, image), c.end) << "not there yet";
    run(0.25f);
    Values after = c.read(o, image);
    // Stops the test on a size mismatch, because the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(after.size(), c.end.size());
    // A small tolerance, because world values are worked out through the parent's scale and offset
    // and may pick up rounding.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.end[i], 1e-4f) << i;
    // A finished tween must also leave the system, not merely stop writing.
    EXPECT_EQ(tweens().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenKinds, ::testing::ValuesIn(kKinds), testing_support::NamedCases());

// Checks with plain equality that the last frame writes the given end value itself, not one
// computed from start, distance and ease. The eases include ones that overshoot or bounce near the
// end, where a computed value would most likely be slightly off.
TEST_F(TweenTest, EndsExactlyOnTheEndValueThenCompletes) {
    const Vec3 end{123.456f, -78.9f, 3.21f};
    const Color tint{0.1f, 0.7f, 0.33f, 0.9f};
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::OutElastic, Ease::InOutBounce, Ease::InOutExpo}) {
        SCOPED_TRACE(static_cast<int>(ease));
        GameObject& o = object();
        Image& image = o.addComponent<Image>();
        // The check inside the callback is reached only if the callback runs, so this counter
        // proves that it did, and just once.
        int completions = 0;
        // A duration that does not end on a frame: the last frame overshoots it.
        tweens().move(o, end, 0.37f).ease(ease).onComplete([&] {
            EXPECT_EQ(o.position(), end) << "the end value is written before the callback";
            ++completions;
        });
        tweens().color(image, tint, 0.37f).ease(ease);
        tweens().scale(o, 1.7f, 0.37f).ease(ease);
        // 0.37 s is 23.68 frames, so frame 24 is the first to pass the end, by 0.005 s.
        run(0.375f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(o.position(), end);
        EXPECT_EQ(image.color, tint);
        // A single number given to scale must reach the three axes alike.
        EXPECT_EQ(o.localScale, (Vec3{1.7f, 1.7f, 1.7f}));
        o.destroy();
        frames(1);
    }
}

// ---- Time

TEST_F(TweenTest, ScaledTweensAndDelaysStretchInSlowMotionButRealTimeOnesDoNot) {
    // Three separate objects, because tweens of x on the same object would take the property from
    // one another.
    GameObject& scaled = object();
    GameObject& delayed = object();
    GameObject& real = object();
    tweens().moveX(scaled, 100, 1).ease(Ease::Linear);
    tweens().moveX(delayed, 100, 1).ease(Ease::Linear).delay(1);
    tweens().moveX(real, 100, 1).ease(Ease::Linear).delay(0.5f).realTime();
    // Set after the tweens are made, so the scale must be applied as frames pass, not stored at
    // creation. Each 0.25 s frame now adds 0.0025 s of scaled time: six frames give 0.015 s, which
    // is 1.5 of the 100 units.
    engine.time().timeScale = 0.01f;

    frames(6, 0.25f); // 1.5 s of real time
    // The delay of 0.5 s and the duration of 1 s are both counted in real time, so they are used
    // up exactly here.
    EXPECT_EQ(real.position().x, 100);
    EXPECT_NEAR(scaled.position().x, 1.5f, 1e-3f);
    EXPECT_EQ(delayed.position().x, 0);

    frames(390, 0.25f); // 99 s
    EXPECT_NEAR(scaled.position().x, 99, 1e-2f);
    EXPECT_EQ(delayed.position().x, 0) << "its delay stretches too";
    // 404 frames so far make 1.01 s of scaled time: the first tween is past its end, and the
    // delayed one is 0.01 s into its run.
    frames(8, 0.25f); // 101 s
    EXPECT_EQ(scaled.position().x, 100);
    EXPECT_NEAR(delayed.position().x, 1, 1e-2f);
    frames(400, 0.25f); // 201 s
    EXPECT_EQ(delayed.position().x, 100);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    GameObject& scaled = object();
    GameObject& real = object();
    tweens().moveX(scaled, 100, 1);
    bool done = false;
    tweens().moveX(real, 100, 1).realTime().onComplete([&] { done = true; });
    // A scale of 0 stops scaled time altogether, while the frames still carry 1/64 s of real time
    // each.
    engine.time().timeScale = 0;
    run(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(real.position().x, 100);
    EXPECT_EQ(scaled.position().x, 0);
}

// The start value is read when the delay ends, not when the tween is made. After 1 s in all, the
// tween is 0.5 s into its run: from 50 that gives 75, whereas a start of 0 stored at creation
// would give 50.
TEST_F(TweenTest, StartsFromTheValueItFindsWhenItsDelayEnds) {
    GameObject& o = object();
    tweens().moveX(o, 100, 1).ease(Ease::Linear).delay(0.5f);
    run(0.25f);
    o.localPosition.x = 50; // someone else moves it during the delay
    run(0.75f);
    EXPECT_NEAR(o.position().x, 75, 1e-3f) << "half way from 50 to 100";
}

// With speedBased the third argument is units per second, and the duration is distance divided by
// it. The checks fall on the last frame before each expected end and on the end itself, so a
// duration one frame off is caught.
TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistanceAtTheStart) {
    GameObject& straight = object();
    GameObject& moved = object();
    GameObject& walker = object();
    TweenId a = tweens().move(straight, {300, 400, 0}, 100).speedBased().id(); // 500 units: 5 s
    // Measured at creation, this would take 1 s + 5 s. Measured when the delay ends, it takes 1 s
    // + 4 s and is gone at the 5 s mark together with the first one.
    TweenId b = tweens().move(moved, {300, 400, 0}, 100).speedBased().delay(1).id();
    // The length includes the stretch from the object to the first point. Without it there would
    // be 100 units, and the tween would be over after 1 s.
    TweenId c = tweens().path(walker, {{100, 0, 0}, {200, 0, 0}}, 100).speedBased().id(); // 200 units: 2 s
    run(0.5f);
    moved.localPosition = {300, 0, 0}; // now 400 units away: 4 s after its delay
    run(1.5f - kFrame);
    EXPECT_TRUE(tweens().isActive(c));
    frames(1);
    EXPECT_FALSE(tweens().isActive(c));
    EXPECT_EQ(walker.position(), (Vec3{200, 0, 0}));
    // Brings the total to one frame short of 5 s.
    run(3 - kFrame);
    EXPECT_TRUE(tweens().isActive(a));
    frames(1);
    EXPECT_FALSE(tweens().isActive(a));
    EXPECT_FALSE(tweens().isActive(b));
    EXPECT_EQ(moved.position(), (Vec3{300, 400, 0}));
}

// Rounding applies to the driven channel alone, and to its final value too: the tween ends on 10,
// not on the 10.4 it was given.
TEST_F(TweenTest, SnappingWritesWholeUnitsOnly) {
    GameObject& o = object();
    o.localPosition = {0, 0.3f, 0};
    tweens().moveX(o, 10.4f, 1).ease(Ease::Linear).snapping();
    std::vector<float> seen;
    for (int i = 0; i < 64; ++i) {
        frames(1);
        seen.push_back(o.position().x);
        EXPECT_EQ(o.position().x, std::round(o.position().x)) << i;
    }
    // Index 31 holds the 32nd frame, 0.5 s into the run.
    EXPECT_EQ(seen[31], 5) << "10.4 * 0.5 rounds to 5";
    EXPECT_EQ(o.position().x, 10);
    EXPECT_EQ(o.position().y, 0.3f) << "values it does not drive keep their fractions";
}

// ---- Override

TEST_F(TweenTest, ANewerTweenTakesThePropertyButTheOlderStillCompletesOnTime) {
    // A tween that loses its property keeps its clock and callback, so code waiting for it to
    // complete is not left hanging.
    GameObject& o = object();
    int olderDoneFrame = -1;
    tweens().scale(o, 2, 1).ease(Ease::Linear).onComplete([&] { olderDoneFrame = engine.time().frameCount; });
    run(0.5f);
    EXPECT_NEAR(o.localScale.x, 1.5f, 1e-4f);
    // The older tween has half of its second left, which is 32 frames from here.
    int start = engine.time().frameCount;
    tweens().scale(o, 3, 1).ease(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(olderDoneFrame, start + 32) << "the older one's clock and callback are untouched";
    // Half way from where the older one had got to (about 1.5) towards 3.
    EXPECT_NEAR(o.localScale.x, 2.25f, 0.01f) << "the older one no longer writes, not even its end value";
    // The older tween passed its end half way through this one's run. The final 3 shows that it
    // did not write its own 2 afterwards.
    run(0.5f);
    EXPECT_EQ(o.localScale, (Vec3{3, 3, 3}));
}

// Takeover happens when a tween begins to write, after its delay, and not when it is made. The two
// objects cover both orders of creation: in one the delayed tween is made first, in the other
// second.
TEST_F(TweenTest, TheTweenThatStartsLastWinsWhateverTheOrderMade) {
    GameObject& delayedFirst = object();
    tweens().scale(delayedFirst, 2, 1).delay(0.5f);
    tweens().scale(delayedFirst, 3, 0.25f);
    GameObject& delayedSecond = object();
    tweens().moveX(delayedSecond, 100, 1).ease(Ease::Linear);
    tweens().moveX(delayedSecond, -100, 1).ease(Ease::Linear).delay(0.5f);

    run(0.5f);
    EXPECT_EQ(delayedFirst.localScale.x, 3) << "the delayed one starts from where the other ended";
    EXPECT_NEAR(delayedSecond.position().x, 50, 1e-3f) << "the delayed one has not taken over yet";
    // Now 0.75 s in, so the delayed tween has run 0.25 s: 50 - 150 * 0.25 = 12.5. The first tween
    // is still under way and would have x at 75 if it could write.
    run(0.25f);
    EXPECT_NEAR(delayedSecond.position().x, 12.5f, 1e-3f) << "a quarter of the way from 50 to -100";
    run(0.75f);
    EXPECT_EQ(delayedFirst.localScale.x, 2);
    EXPECT_EQ(delayedSecond.position().x, -100);
}

TEST_F(TweenTest, TakingOverIsPerChannel) {
    GameObject& o = object();
    GameObject& other = object();
    tweens().move(o, {100, 200, 40}, 1).ease(Ease::Linear);
    tweens().move(other, {100, 200, 40}, 1).ease(Ease::Linear);
    run(0.25f);
    // Takes x from the move when the move is a quarter done. It ends at 0.5 s, well before the
    // move does, so the later checks also show that x is not handed back.
    tweens().moveX(o, -50, 0.25f).ease(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(o.position().x, -50);
    EXPECT_NEAR(o.position().y, 150, 1e-3f) << "the move keeps y and z";
    // The move ends here and writes its end value to y and z, but must not write its 100 to x.
    run(0.25f);
    EXPECT_EQ(o.position(), (Vec3{-50, 200, 40}));
    EXPECT_EQ(other.position(), (Vec3{100, 200, 40})) << "other objects are not touched";

    // Alpha is part of the colour: an alpha tween stops the colour tween's red, green and blue.
    Image& image = o.addComponent<Image>();
    tweens().color(image, Color::black(), 1).ease(Ease::Linear);
    run(0.5f);
    // Begins when the image is half way from white to black. The colour tween has 0.5 s left and
    // would reach black if it kept its other channels, as a move does.
    tweens().alpha(image, 0, 0.5f);
    run(1);
    // The tolerance leaves room for one more frame of the colour tween, which would change red by
    // 1/64, about 0.016.
    EXPECT_NEAR(image.color.r, 0.5f, 0.02f) << "red stopped half way";
    EXPECT_EQ(image.color.a, 0);
}

// ---- Frames

TEST_F(TweenTest, ATweenFirstAdvancesInTheFrameAfterItWasMade) {
    // Zero-length tweens complete on their first advance, so the frame in which their callback
    // runs shows when that advance took place. Three places of creation are tried: between frames,
    // inside a component's update and inside a completion callback.
    GameObject& o = object();
    int madeBetweenFrames = -1;
    int start = engine.time().frameCount;
    tweens().scale(o, 2, 0).onComplete([&] { madeBetweenFrames = engine.time().frameCount; });
    // Even with a duration of 0, making a tween neither writes nor calls back at once.
    EXPECT_EQ(madeBetweenFrames, -1);

    // Made in a component's update of frame N.
    int madeInUpdate = -1;
    auto& probe = o.addComponent<Probe>();
    probe.onUpdate = [&] {
        // 64 units in 1 s is one unit per frame, so x counts the frames in which this tween has
        // advanced.
        tweens().moveX(o, 64, 1).ease(Ease::Linear);
        // The hook is destroyed right after it runs, yet this callback stays valid: capturing by
        // reference inside a lambda that also captures by reference binds to the test's own
        // variable, not to the outer closure.
        tweens().rotateZ(o, 90, 0).onComplete([&] { madeInUpdate = engine.time().frameCount; });
    };
    // Made in a completion callback of frame N.
    int madeInCallback = -1;
    tweens().fill(o.addComponent<Image>(), 0, 0).onComplete([&] {
        // Made while the tweens are being advanced. It must wait for the next frame, or a callback
        // that keeps starting zero-length tweens could hold a single frame forever.
        tweens().fill(*o.getComponent<Image>(), 1, 0).onComplete([&] { madeInCallback = engine.time().frameCount; });
    });

    frames(1);
    EXPECT_EQ(madeBetweenFrames, start + 1);
    EXPECT_EQ(madeInUpdate, -1);
    EXPECT_EQ(o.position().x, 0);
    EXPECT_EQ(madeInCallback, -1);
    frames(1);
    EXPECT_EQ(madeInUpdate, start + 2);
    EXPECT_EQ(o.position().x, 1);
    EXPECT_EQ(madeInCallback, start + 2);
}

// ---- Pause

TEST_F(TweenTest, PausingHoldsClocksAndDelaysUntilResumed) {
    // Covers a tween part way through, one still in its delay and one made after the pause.
    GameObject& running = object();
    GameObject& waiting = object();
    GameObject& later = object();
    TweenId a = tweens().moveX(running, 100, 1).ease(Ease::Linear).id();
    tweens().moveX(waiting, 100, 0.25f).ease(Ease::Linear).delay(0.5f);
    run(0.25f);
    // Acts on the tweens that exist at this moment. It is not a mode of the whole system, and the
    // engine's frames and time go on.
    tweens().pauseAll();
    tweens().moveX(later, 100, 0.5f); // made while paused: runs
    run(2);
    EXPECT_EQ(running.position().x, 25);
    EXPECT_EQ(waiting.position().x, 0);
    EXPECT_EQ(later.position().x, 100);
    EXPECT_TRUE(tweens().isActive(a));

    tweens().resumeAll();
    // The waiting tween had used 0.25 s of its 0.5 s delay before the pause. This uses up the
    // rest, so the 2 s of pause counted for nothing.
    run(0.25f);
    EXPECT_EQ(running.position().x, 50);
    EXPECT_EQ(waiting.position().x, 0) << "its delay has only just run out";
    // Stops one frame before the running tween has had its full second, pauses left out.
    run(0.5f - kFrame);
    EXPECT_TRUE(tweens().isActive(a));
    frames(1);
    EXPECT_FALSE(tweens().isActive(a));
    EXPECT_EQ(running.position().x, 100);
    EXPECT_EQ(waiting.position().x, 100);
}

// ---- Lifetime

TEST_F(TweenTest, ATweenOfADestroyedObjectIsDroppedWithoutCompleting) {
    // The destroyed parent reaches two tweens indirectly: one through its child object, one
    // through its own image component. Both must go, or they would write to objects that are no
    // longer there.
    GameObject& parent = object("Parent");
    GameObject& child = parent.addChild("Child");
    Image& image = parent.addComponent<Image>();
    GameObject& survivor = object("Survivor");
    int completions = 0;
    tweens().move(child, {100, 0, 0}, 1).onComplete([&] { ++completions; });
    tweens().fill(image, 0, 1).onComplete([&] { ++completions; });
    TweenId kept = tweens().moveX(survivor, 100, 1).onComplete([&] { ++completions; }).id();
    run(0.5f);
    parent.destroy();
    run(1);
    // The single completion is the survivor's; the dropped tweens call nothing back.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens().isActive(kept));
    EXPECT_EQ(tweens().count(), 0u);
    EXPECT_EQ(survivor.position().x, 100);
}

// An owner governs the callback and not the motion. The two tweens drive different axes of one
// object, so neither takes over from the other and the owners are the only difference that
// matters.
TEST_F(TweenTest, CallbacksAreDroppedWhenTheirOwnerIsDestroyed) {
    GameObject& moving = object();
    GameObject& ownerObject = object();
    GameObject& keeper = object();
    auto& owner = ownerObject.addComponent<Probe>();
    bool orphanCalled = false, keptCalled = false;
    tweens().moveX(moving, 100, 1).owner(owner).onComplete([&] { orphanCalled = true; });
    tweens().moveY(moving, 100, 1).owner(keeper.addComponent<Probe>()).onComplete([&] { keptCalled = true; });
    run(0.5f);
    ownerObject.destroy();
    run(0.5f);
    EXPECT_EQ(moving.position(), (Vec3{100, 100, 0})) << "the tween itself runs to its end";
    EXPECT_FALSE(orphanCalled);
    EXPECT_TRUE(keptCalled);
}

// Without its second argument, kill leaves the value where it is and calls nothing. With true, it
// writes the end value and runs the callback before it returns, as the checks made with no frame
// in between show.
TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    GameObject& a = object();
    GameObject& b = object();
    int calls = 0;
    TweenId stopped = tweens().moveX(a, 100, 1).ease(Ease::Linear).onComplete([&] { ++calls; }).id();
    TweenId completed = tweens().moveY(a, 100, 1).onComplete([&] { ++calls; }).id();
    // Still in its 5 s delay when it is completed, so the end value must be written even though
    // the tween has never read a start value.
    TweenId notStarted = tweens().scale(b, 4, 1).delay(5).onComplete([&] { ++calls; }).id();
    tweens().rotateZ(b, 45, 1);
    tweens().rotateZ(a, 45, 1).onComplete([&] { ++calls; });
    run(0.5f);
    tweens().kill(stopped);
    tweens().kill(completed, true);
    EXPECT_EQ(a.position(), (Vec3{50, 100, 0}));
    EXPECT_EQ(calls, 1);
    tweens().kill(notStarted, true);
    EXPECT_EQ(b.localScale.x, 4);
    EXPECT_EQ(calls, 2);
    tweens().killAll(a);
    // What remains is the rotation of b: three tweens were killed by id, and killAll dropped the
    // rotation of a without its callback.
    EXPECT_EQ(tweens().count(), 1u);
    run(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.position(), (Vec3{50, 100, 0}));
    EXPECT_EQ(b.localRotation, 45);
}

// Callbacks change the set of tweens while that set may be in use, so anything held across a
// callback can move in memory or vanish. Making a hundred at a time is meant to force that
// movement.
TEST_F(TweenTest, CallbacksMayMakeAndKillTweensWhileTheyRun) {
    GameObject& o = object();
    GameObject& other = object();

    // Completing, from outside the update, a tween that is still waiting for its first frame;
    // its callback makes enough tweens to move every list.
    TweenId waiting = tweens().moveX(o, 5, 1).onComplete([&] {
        for (int i = 0; i < 100; ++i) tweens().moveY(other, static_cast<float>(i), 0);
    }).id();
    // No frame has passed yet, so the callback and its hundred new tweens run inside this call.
    tweens().kill(waiting, true);
    EXPECT_EQ(o.position().x, 5);
    frames(1);
    EXPECT_EQ(other.position().y, 99) << "the one made last wins";
    EXPECT_EQ(tweens().count(), 0u);

    int selfKilled = 0, killedCalls = 0, completedCalls = 0, made = 0;
    // Declared ahead because the callbacks refer to them before the ids exist. They are read when
    // the callbacks run, 0.25 s later, by which time the assignments below have been made.
    TweenId killed = 0, completed = 0, self = 0;
    std::vector<TweenId> spawned;
    tweens().scale(o, 2, 0.25f).onComplete([&] {
        // All four tweens end in the same frame, and this callback belongs to the one made first.
        // It removes a neighbour that is about to complete and completes another early, which must
        // then not complete a second time.
        tweens().kill(killed);
        tweens().kill(completed, true);
        for (int i = 0; i < 100; ++i)
            spawned.push_back(tweens().moveX(other, static_cast<float>(i), 0).onComplete([&] { ++made; }).id());
        // Killed before its first frame, so 99 of the hundred are left to call back.
        tweens().kill(spawned.front());
    });
    killed = tweens().rotateZ(o, 90, 0.25f).onComplete([&] { ++killedCalls; }).id();
    completed = tweens().fill(o.addComponent<Image>(), 0, 0.25f).onComplete([&] { ++completedCalls; }).id();
    self = tweens().moveY(o, 10, 0.25f).onComplete([&] {
        ++selfKilled;
        // Completing itself from within its own completion must do nothing; otherwise the callback
        // would call itself without end.
        tweens().kill(self, true);
    }).id();

    run(0.25f);
    EXPECT_EQ(killedCalls, 0);
    EXPECT_EQ(completedCalls, 1);
    EXPECT_EQ(o.getComponent<Image>()->fillAmount, 0);
    EXPECT_EQ(selfKilled, 1);
    // The tweens made by the callback wait for the next frame, even though they have no duration.
    EXPECT_EQ(made, 0);
    frames(1);
    EXPECT_EQ(made, 99);
    EXPECT_EQ(other.position().x, 99);
    EXPECT_EQ(tweens().count(), 0u);
}

// ---- Paths

TEST_F(TweenTest, APathPassesThroughEveryPointAndEndsOnTheLast) {
    // The delay is 16 frames. The object is moved after 8 of them, to show that the curve is built
    // from its position when the delay ends.
    GameObject& o = object();
    o.localPosition = {-50, -50, 0};
    tweens().path(o, "Walk", 2).ease(Ease::Linear).delay(0.25f);
    run(0.125f);
    o.localPosition = {0, 0, 0}; // the curve starts where the object is once the delay is over
    const std::vector<Vec3>& points = engine.activeScene()->paths["Walk"];
    std::vector<float> closest(points.size(), 1e9f);
    // Read after the object has been moved by hand, so that jump does not count as a step of the
    // path.
    Vec3 previous = o.position();
    float longestStep = 0;
    // Eight frames of delay are left, then 128 frames for the 2 s along the curve.
    for (int i = 0; i < 8 + 128; ++i) {
        frames(1);
        // Frames need not land on a point, but at about 2.5 units a step the nearest one should be
        // some 1.25 units away or closer, within the limit of 2 tested below.
        for (std::size_t p = 0; p < points.size(); ++p) closest[p] = std::min(closest[p], (o.position() - points[p]).length());
        longestStep = std::max(longestStep, (o.position() - previous).length());
        previous = o.position();
    }
    // About 300 units in 128 frames: a frame's step is some 2.5 units.
    for (std::size_t p = 0; p < points.size(); ++p) EXPECT_LT(closest[p], 2.f) << p;
    EXPECT_LT(longestStep, 4.f) << "an even pace, with no jumps";
    EXPECT_EQ(o.position(), points.back());
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, AMissingPathIsLoggedAndLeavesTheObjectWhereItIs) {
    GameObject& o = object();
    o.localPosition = {10, 20, 0};
    bool done = false;
    tweens().path(o, "Nowhere", 0.5f).onComplete([&] { done = true; });
    EXPECT_TRUE(logged("no path 'Nowhere'"));
    run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.position(), (Vec3{10, 20, 0}));
}

// ---- Sequences

TEST_F(TweenTest, ASequenceCarriesTheTimeAStepOverranIntoTheNext) {
    // Had each step started on a frame of its own, they would take 14 and 19 frames, 33 in all.
    // The leftover half frame must pass to the second step to reach 32.
    GameObject& o = object();
    int doneFrame = -1;
    // Neither step ends on a frame (13.5 and 18.5 frames), but together they take exactly 32.
    tweens()
        .sequence()
        .then(tweens().moveX(o, 100, 27.f / 128).ease(Ease::Linear))
        .then(tweens().moveX(o, 200, 37.f / 128).ease(Ease::Linear))
        .call([&] { doneFrame = engine.time().frameCount; });
    frames(14);
    EXPECT_NEAR(o.position().x, 100 + 100 * (1.f / 128) / (37.f / 128), 0.01f)
        << "the second step started in the frame the first ended, with the half frame left over";
    frames(18);
    EXPECT_EQ(o.position().x, 200);
    // Compared with the frame count itself and not with a difference, so this needs the count to
    // be 0 when the sequence is made.
    EXPECT_EQ(doneFrame, 32);
}

TEST_F(TweenTest, AnIntervalCarriesTheTimeItOverranIntoTheNextStep) {
    // Rounding each part up to whole frames would give 16 + 14 + 19 = 49 frames instead of 48.
    GameObject& o = object();
    int doneFrame = -1;
    // The interval ends half way through frame 30 (29.5 frames in); the step after it takes the
    // half frame left over, so the whole sequence still takes exactly 16 + 13.5 + 18.5 frames.
    tweens()
        .sequence()
        .then(tweens().moveX(o, 100, 0.25f).ease(Ease::Linear))
        .interval(27.f / 128)
        .then(tweens().moveX(o, 200, 37.f / 128).ease(Ease::Linear))
        .call([&] { doneFrame = engine.time().frameCount; });
    frames(29);
    EXPECT_EQ(o.position().x, 100) << "the interval still holds";
    frames(1);
    EXPECT_NEAR(o.position().x, 100 + 100 * (1.f / 128) / (37.f / 128), 0.01f)
        << "the step after the interval started with the half frame it overran";
    frames(18);
    EXPECT_EQ(o.position().x, 200);
    EXPECT_EQ(doneFrame, 48);
}

TEST_F(TweenTest, AnIntervalHoldsTheNextStepAndPauseHoldsTheSequence) {
    GameObject& o = object();
    bool done = false;
    tweens()
        .sequence()
        .then(tweens().moveX(o, 100, 0.25f).ease(Ease::Linear))
        .interval(0.125f)
        .then(tweens().moveX(o, 0, 0.25f).ease(Ease::Linear))
        .call([&] { done = true; });
    // Ends exactly when the interval does, with the last step due but not yet moving, so the pause
    // falls on the border between two steps.
    run(0.375f);
    EXPECT_EQ(o.position().x, 100);
    tweens().pauseAll();
    run(1);
    EXPECT_EQ(o.position().x, 100);
    tweens().resumeAll();
    // Half of the last step's 0.25 s: x is half way back from 100 to 0.
    run(0.125f);
    EXPECT_EQ(o.position().x, 50);
    EXPECT_FALSE(done);
    run(0.125f);
    EXPECT_EQ(o.position().x, 0);
    EXPECT_TRUE(done);
}

// A step drives nothing and takes nothing over until its turn. Until then the older tween on the
// same property keeps writing, and the step reads its start value only once it begins.
TEST_F(TweenTest, AStepStartsFromWhatItFindsAndTakesThePropertyOverWhenItsTurnComes) {
    GameObject& o = object();
    bool olderDone = false;
    tweens().scale(o, 3, 1).ease(Ease::Linear).onComplete([&] { olderDone = true; });
    tweens().sequence().interval(0.25f).then(tweens().scale(o, 0, 0.25f).ease(Ease::Linear));
    run(0.25f);
    EXPECT_NEAR(o.localScale.x, 1.5f, 1e-4f) << "the waiting step writes nothing";
    run(0.125f);
    EXPECT_NEAR(o.localScale.x, 0.75f, 1e-4f) << "half way from 1.5, where the older tween had got to";
    // The step reaches 0 at 0.5 s and is over, while the older tween runs on to 1 s. The property
    // stays with the step's end value and does not return to the older tween.
    run(0.625f);
    EXPECT_TRUE(olderDone) << "the older tween still completes on time";
    EXPECT_EQ(o.localScale.x, 0);
}

// The first step would end at 1 s by itself. Completed at 0.25 s, it lets the second begin there,
// which is 0.25 s into its 0.5 s at the end: x is 50.
TEST_F(TweenTest, CompletingAStepEarlyMovesTheSequenceOnAtOnce) {
    GameObject& a = object();
    GameObject& b = object();
    // Kept in a variable because the step's id is needed later, after the sequence has taken it.
    Tween first = tweens().moveX(a, 100, 1).ease(Ease::Linear);
    tweens().sequence().then(first).then(tweens().moveX(b, 100, 0.5f).ease(Ease::Linear));
    run(0.25f);
    tweens().kill(first.id(), true);
    run(0.25f);
    EXPECT_EQ(a.position().x, 100);
    EXPECT_EQ(b.position().x, 50);
}

// Whatever ends a sequence under way, its later steps never start, as a chain of completion
// callbacks stops at the one that does not run.
struct SequenceEnd {
    const char* name;
    // Does the one thing that ends the sequence, 0.25 s in. A plain function pointer is enough, as
    // the cases capture nothing and each picks the arguments it needs.
    void (*interrupt)(Tweens&, TweenId step, TweenId sequence, GameObject& moving, GameObject& owner);
    float firstStepEndsAt; // where the running step leaves its object, if it is still there
};

class SequenceEnds : public TweenTest, public ::testing::WithParamInterface<SequenceEnd> {};

// Interrupts the sequence half way through its first step, with x at 50, then runs 1.5 s. That is
// twice the 0.75 s the two steps still needed, so a later step that did start would be seen.
TEST_P(SequenceEnds, NoLaterStepStarts) {
    GameObject& a = object();
    GameObject& b = object();
    GameObject& ownerObject = object();
    // One case destroys this object, after which the plain reference must not be used. This handle
    // tells whether it still exists, and the position is read only then.
    Ref<GameObject> stillThere = &a;
    bool called = false;
    Tween first = tweens().moveX(a, 100, 0.5f).ease(Ease::Linear);
    Sequence sequence = tweens()
                            .sequence()
                            .then(first)
                            .then(tweens().moveX(b, 100, 0.5f))
                            .call([&] { called = true; })
                            .owner(ownerObject.addComponent<Probe>());
    run(0.25f);
    GetParam().interrupt(tweens(), first.id(), sequence.id(), a, ownerObject);
    run(1.5f);
    EXPECT_FALSE(tweens().isActive(sequence.id()));
    EXPECT_EQ(b.position().x, 0);
    EXPECT_FALSE(called);
    if (auto* moving = stillThere.get()) {
        EXPECT_EQ(moving->position().x, GetParam().firstStepEndsAt);
    }
}

// The expected positions tell the cases apart. 50 means that the running step stopped with the
// sequence, 100 that it ran on to its end, and the 0 of the destroyed object is not compared with
// anything.
INSTANTIATE_TEST_SUITE_P(
    TweenTest, SequenceEnds,
    ::testing::Values(
        SequenceEnd{"StepKilled", [](Tweens& t, TweenId step, TweenId, GameObject&, GameObject&) { t.kill(step); }, 50},
        SequenceEnd{"StepObjectDestroyed", [](Tweens&, TweenId, TweenId, GameObject& moving, GameObject&) { moving.destroy(); }, 0},
        SequenceEnd{"SequenceKilled", [](Tweens& t, TweenId, TweenId sequence, GameObject&, GameObject&) { t.kill(sequence); }, 50},
        // The step under way still runs to its end, as a tween whose callback is dropped does.
        SequenceEnd{"OwnerDestroyed", [](Tweens&, TweenId, TweenId, GameObject&, GameObject& owner) { owner.destroy(); }, 100}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
