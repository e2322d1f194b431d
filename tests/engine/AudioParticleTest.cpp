/*
 * Audio tests play an AudioSource into a fake output that records plays and sounding voices;
 * particle tests tick the engine in fixed steps and compare particle counts, ages and velocities.
 * Boutique and Sparkles each own an engine, open a scene and run the caller's setup while that
 * scene is still being built, because play-on-awake settings take effect as the scene goes live.
 * Afterwards the tests act through raw pointers into the scene, so those pointers must not be used
 * once their object is destroyed or its scene is gone.
 */
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::ParticleSystem;

// Remembers every play; a voice sounds from its play until stopped or finished by the test.
class FakeAudio final : public engine::AudioOut {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
    };

    // The voice number is the play count after the push, so the first play returns 1 and the
    // second 2. Plays are not removed when a voice stops, which keeps the numbering valid for the
    // whole test.
    Voice play(std::string_view clip, float volume, bool loop) override {
        plays.push_back({std::string(clip), volume, loop});
        const Voice voice = static_cast<Voice>(plays.size());
        sounding.insert(voice);
        return voice;
    }
    void stop(Voice voice) override { sounding.erase(voice); }
    bool playing(Voice voice) const override { return sounding.count(voice) > 0; }
    void setMasterVolume(float volume) override { master_ = volume; }
    float masterVolume() const override { return master_; }

    std::vector<Play> plays; // voice n is plays[n - 1]
    std::set<Voice> sounding;

private:
    float master_ = 1;
};

// A boutique with a speaker on a shelf; the test sets the source up before the scene goes live.
struct Boutique {
    // The defaults are written before setUp runs, so a test can override any of them, including
    // playOnAwake.
    explicit Boutique(const std::function<void(AudioSource&)>& setUp) {
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            shelf = &scene.createObject("Shelf");
            speaker = &shelf->addChild("Speaker");
            source = &speaker->addComponent<AudioSource>();
            source->clip = "audio/runway.ogg";
            source->playOnAwake = false;
            setUp(*source);
        });
    }

    // Members are built top to bottom and destroyed in reverse, so the output exists before the
    // engine takes its address and is still there while the engine is torn down.
    FakeAudio audio;
    engine::Engine engine{engine::Services{.audio = &audio}};
    GameObject* shelf = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST(AudioSourceTest, PlayStartsTheClipAndPlayingAgainRestartsIt) {
    Boutique boutique([](AudioSource& s) {
        s.volume = 0.5f;
        s.loop = true;
    });
    FakeAudio& audio = boutique.audio;
    AudioSource& source = *boutique.source;
    EXPECT_FALSE(source.isPlaying());

    source.play();
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].clip, "audio/runway.ogg");
    EXPECT_FLOAT_EQ(audio.plays[0].volume, 0.5f);
    EXPECT_TRUE(audio.plays[0].loop);
    EXPECT_TRUE(source.isPlaying());

    source.play();
    // Voice 2 alone in the set proves two things at once: the second play reached the output, and
    // voice 1 was stopped.
    EXPECT_EQ(audio.sounding, std::set<engine::AudioOut::Voice>{2}) << "the first play was cut off";

    source.stop();
    EXPECT_TRUE(audio.sounding.empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceTest, IsPlayingAsksTheOutput) {
    Boutique boutique([](AudioSource&) {});
    boutique.source->play();

    // Emptying the set behind the source's back means a playing flag kept inside the source would
    // give the wrong answer here.
    boutique.audio.sounding.clear(); // the clip ran out

    EXPECT_FALSE(boutique.source->isPlaying());
}

TEST(AudioSourceTest, MutedSourcePlaysSilently) {
    Boutique boutique([](AudioSource& s) { s.mute = true; });

    boutique.source->play();

    // Muting does not skip the play: the output still receives it, at volume zero.
    ASSERT_EQ(boutique.audio.plays.size(), 1u);
    EXPECT_FLOAT_EQ(boutique.audio.plays[0].volume, 0.f);
}

TEST(AudioSourceTest, PlayOnAwakePlaysAtEachActivation) {
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake ? "play on awake" : "silent on awake");
        Boutique boutique([&](AudioSource& s) { s.playOnAwake = playOnAwake; });
        EXPECT_EQ(boutique.audio.plays.size(), playOnAwake ? 1u : 0u);
        EXPECT_EQ(boutique.source->isPlaying(), playOnAwake);

        // Toggling the parent rather than the speaker shows that activation arriving through the
        // hierarchy counts too. With playOnAwake the plays go from 1 at scene opening to 2;
        // without it they stay at 0.
        boutique.shelf->setActive(false);
        boutique.shelf->setActive(true);

        EXPECT_EQ(boutique.audio.plays.size(), playOnAwake ? 2u : 0u);
    }
}

struct SwitchOff {
    std::string how;
    std::function<void(Boutique&)> switchOff;
};

// The entries reach the source by different routes: its component, its object, its parent,
// destruction and a scene change. The last one needs the test to have registered a second scene,
// since index 1 is the next one after the boutique.
const SwitchOff kSwitchOffs[] = {
    {"disabled", [](Boutique& b) { b.source->setEnabled(false); }},
    {"deactivated", [](Boutique& b) { b.speaker->setActive(false); }},
    {"shelf deactivated", [](Boutique& b) { b.shelf->setActive(false); }},
    {"destroyed", [](Boutique& b) { b.speaker->destroy(); }},
    {"scene unloaded", [](Boutique& b) { b.engine.scenes().activateNow(1); }},
};

class AudioSourceSwitchOff : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(AudioSourceSwitchOff, SwitchingTheSourceOffStopsItsClipAndOneShots) {
    const SwitchOff& c = GetParam();
    SCOPED_TRACE(c.how);
    Boutique boutique([](AudioSource& s) { s.loop = true; });
    boutique.engine.scenes().add("Street", [](engine::Scene&) {});
    boutique.source->play();
    boutique.source->playOneShot("audio/camera.ogg");
    ASSERT_EQ(boutique.audio.sounding.size(), 2u);

    c.switchOff(boutique);
    // Destruction is completed at the end of a frame, so one tick is needed before the voices can
    // be checked for every case.
    boutique.engine.tick(0.1f);

    EXPECT_TRUE(boutique.audio.sounding.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceSwitchOff, ::testing::ValuesIn(kSwitchOffs));

TEST(AudioSourceTest, OneShotPlaysOverTheClipOnceAtTheSourcesVolume) {
    Boutique boutique([](AudioSource& s) {
        s.loop = true;
        s.volume = 0.8f;
    });
    FakeAudio& audio = boutique.audio;
    AudioSource& source = *boutique.source;
    source.play();

    source.playOneShot("audio/camera.ogg");

    ASSERT_EQ(audio.plays.size(), 2u);
    EXPECT_EQ(audio.plays[1].clip, "audio/camera.ogg");
    EXPECT_FALSE(audio.plays[1].loop);
    EXPECT_FLOAT_EQ(audio.plays[1].volume, 0.8f);
    EXPECT_EQ(audio.sounding.size(), 2u) << "the clip plays on";

    // Voice 1 is the looping clip and voice 2 the one-shot. Ending voice 1 directly in the fake
    // leaves 2 sounding, so isPlaying must take one-shots into account, and the stop below must
    // silence them as well.
    audio.stop(1); // the clip ends; the shutter still sounds
    EXPECT_TRUE(source.isPlaying());

    source.stop();
    EXPECT_TRUE(audio.sounding.empty());
}

TEST(AudioSourceTest, PlayingWhileInactiveIsRefused) {
    Boutique boutique([](AudioSource&) {});
    boutique.shelf->setActive(false);

    boutique.source->play();
    boutique.source->playOneShot("audio/camera.ogg");

    // A refused play never reaches the output. The log entry names the source by its full path,
    // parent first.
    EXPECT_TRUE(boutique.audio.plays.empty());
    EXPECT_TRUE(engine::log().contains("AudioSource on Shelf/Speaker: play while inactive"));
}

// A quarter is exact in binary, so ages add up without rounding: four frames make exactly one
// second, and 4 particles a second times 0.25 gives exactly one a frame.
constexpr float kFrame = 0.25f;

// A sparkle effect emitting four a second, each living a second: whole particles every frame.
struct Sparkles {
    explicit Sparkles(const std::function<void(ParticleSystem&)>& setUp = {}, std::uint64_t seed = 1) {
        // Seeding comes before the scene opens, so random numbers drawn from then on follow the
        // chosen seed.
        engine.random().seed(seed);
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            system = &scene.createObject("Sparkles").addComponent<ParticleSystem>();
            system->emissionRate = 4;
            system->startLifetime = 1;
            // The default setUp is an empty std::function, and calling that would throw.
            if (setUp) setUp(*system);
        });
    }
    // Particle counts after each of so many frames.
    std::vector<std::size_t> counts(int frames) {
        // Successive calls carry on from the engine's current state, so a test can change the
        // system between two calls and read how the counts continue.
        std::vector<std::size_t> seen;
        for (int i = 0; i < frames; ++i) {
            engine.tick(kFrame);
            seen.push_back(system->particles().size());
        }
        return seen;
    }

    engine::Engine engine;
    ParticleSystem* system = nullptr;
};

TEST(ParticleSystemTest, EmitsWhilePlayingAndParticlesDieAtTheirLifetime) {
    Sparkles sparkles;
    EXPECT_TRUE(sparkles.system->isPlaying());
    // A particle is born at age 0, so the one from frame 1 reaches age 1 in frame 5 and dies just
    // as the fifth is born. The count therefore settles at 4.
    EXPECT_EQ(sparkles.counts(6), (std::vector<std::size_t>{1, 2, 3, 4, 4, 4}));

    sparkles.system->stop();

    EXPECT_FALSE(sparkles.system->isPlaying());
    // The four survivors are aged 0.75, 0.5, 0.25 and 0, so one dies in each of the next four
    // frames with none replacing it.
    EXPECT_EQ(sparkles.counts(5), (std::vector<std::size_t>{3, 2, 1, 0, 0}));
}

TEST(ParticleSystemTest, NonLoopingSystemEmitsForItsDurationOnly) {
    Sparkles sparkles([](ParticleSystem& s) {
        s.loop = false;
        s.duration = 0.5f;
    });

    // A duration of 0.5 covers two frames, hence two particles. They live on after emission ends:
    // 2, 2, then 1 and 0 as each reaches one second. Playing again begins a fresh duration, with
    // the same two births.
    EXPECT_EQ(sparkles.counts(2), (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(sparkles.system->isPlaying());
    EXPECT_EQ(sparkles.counts(4), (std::vector<std::size_t>{2, 2, 1, 0}));

    sparkles.system->play();
    EXPECT_EQ(sparkles.counts(3), (std::vector<std::size_t>{1, 2, 2}));
}

TEST(ParticleSystemTest, ParticlesLeaveAtStartSpeedAndFallUnderGravity) {
    const engine::Color pink = engine::Color::rgb(0xff69b4);
    Sparkles sparkles([&](ParticleSystem& s) {
        s.emissionRate = 40;
        s.startSpeed = 100;
        s.startSize = 12;
        s.color = pink;
        s.gravity = {0, -400};
    });
    sparkles.counts(3);

    // 40 a second times 0.25 is 10 a frame, so three frames give 30; the oldest are 0.5 old and
    // none has died yet.
    ASSERT_EQ(sparkles.system->particles().size(), 30u);
    for (const engine::Particle& p : sparkles.system->particles()) {
        // Gravity adds gravity times age to the starting velocity, so taking that away must leave
        // a vector of length startSpeed, whatever its direction.
        EXPECT_NEAR((p.velocity - sparkles.system->gravity * p.age).length(), 100.f, 1e-3f);
        EXPECT_FLOAT_EQ(p.size, 12);
        EXPECT_EQ(p.color, pink);
        // Particles from the last frame have not moved yet. Those one frame old have moved by
        // their already accelerated velocity; moving by the velocity from before gravity would be
        // off by 400 x 0.25 x 0.25 = 25.
        if (p.age == 0) {
            EXPECT_EQ(p.position, engine::Vec2{});
        } else if (p.age == kFrame) {
            EXPECT_NEAR((p.position - p.velocity * kFrame).length(), 0.f, 1e-3f);
        }
    }
}

TEST(ParticleSystemTest, WaitsForPlayWhenNotPlayingOnAwake) {
    Sparkles sparkles([](ParticleSystem& s) { s.playOnAwake = false; });
    EXPECT_FALSE(sparkles.system->isPlaying());
    EXPECT_EQ(sparkles.counts(2), (std::vector<std::size_t>{0, 0}));

    sparkles.system->play();

    // The two waiting frames leave no emission owed: the first frame after play brings one
    // particle, not three.
    EXPECT_EQ(sparkles.counts(2), (std::vector<std::size_t>{1, 2}));
}

TEST(ParticleSystemTest, DeactivatedEffectComesBackWithoutStaleParticles) {
    Sparkles sparkles;
    sparkles.counts(3);
    GameObject& object = sparkles.system->gameObject();

    // Three particles are alive here. Had they survived the toggle, the next frame would show four
    // instead of one.
    object.setActive(false);
    object.setActive(true);

    EXPECT_TRUE(sparkles.system->particles().empty());
    EXPECT_EQ(sparkles.counts(1), std::vector<std::size_t>{1}) << "and starts over";
}

TEST(ParticleSystemTest, TheEnginesSeedRepeatsTheSparkles) {
    auto directions = [](std::uint64_t seed) {
        // Each call builds its own engine, so two runs have just the seed in common.
        Sparkles sparkles({}, seed);
        sparkles.counts(3);
        std::vector<engine::Vec2> velocities;
        for (const engine::Particle& p : sparkles.system->particles()) velocities.push_back(p.velocity);
        return velocities;
    };

    EXPECT_EQ(directions(7), directions(7));
    // Equal results for one seed would also come from a generator that ignores it; the differing
    // seeds rule that out.
    EXPECT_NE(directions(7), directions(8));
}

} // namespace
