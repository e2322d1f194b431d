// What a player's frames cost at the full 1080 x 1920 canvas, drawing only what changed: the
// studio with a dressed model and sparkles, a frame where nothing changed, the results board's
// reveal, a screenshot and a photo. CPU time counts every thread of the process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "GameRig.h"
#include "app/WindowCanvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "photo/GeneralScript.h"
#include "platform/PngFiles.h"
#include "platform/WorkerPool.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"

namespace {

constexpr const char* kRevealingBoard = R"(
set GameManager.FreeMode false
load "Multi-Zevevurirorar Erodidoza Events"
advance 4
tap Startbtn
advance 2
call DressUpTovel LahngaChange 1
call DressUpTovel ShoesChange 1
call DressUpTovel LipsStickChange 1
set DressUpTovel.oppotime 1
advance 2
tap submitBtn
advance 3.5
)";

// A game brought to a scene, with the window's renderer caught up with it.
struct Shown {
    explicit Shown(const char* script) : renderer(canvas, platform::gameFonts()) {
        rig.play(script);
        renderer.render(rig.game().engine());
    }
    std::int64_t frame() {
        rig.frame();
        std::int64_t area = 0;
        for (const auto& r : renderer.render(rig.game().engine())) area += r.area();
        return area;
    }
    // From the next frame on drawn within each frame as the window draws it, as the shown frame.
    void drawLikeTheWindow() {
        engine::Engine& engine = rig.game().engine();
        engine.setDrawHook([this, &engine] {
            renderer.render(engine);
            rig.game().shownFrame().drawn(engine, canvas);
        });
        frame();
    }

    GameRig rig;
    engine::Texture canvas{1080, 1920};
    platform::FrameRenderer renderer;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void playFrames(benchmark::State& state, const char* script) {
    Shown shown(script);
    std::int64_t redrawn = 0;
    for (auto _ : state) redrawn += shown.frame();
    state.counters["redrawn_px"] = benchmark::Counter(double(redrawn), benchmark::Counter::kAvgIterations);
}

void BM_StudioFrame(benchmark::State& state) { playFrames(state, kDressedStudio); }
BENCHMARK(BM_StudioFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ResultsReveal(benchmark::State& state) { playFrames(state, kRevealingBoard); }
BENCHMARK(BM_ResultsReveal)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(240);

// The paint studio with the lipstick in hand, its tutorial gone, as studio_paint_lips.fss leaves it.
constexpr const char* kLipstickInHand = R"(
set GameManager.FreeMode true
load "Zevevurirorar Erodidoza Paint"
advance 4
tap switchObj
advance 1.5
tap MakeUpSectionBtn[1]
advance 0.6
tap MainGridGlows[16]
advance 1.2
tap lipsticBtn[0]
advance 0.5
drag lipsticktoo 120 -100 0.4
)";

// One frame of a lipstick stroke swept back and forth across the lips (the tool's tip rides
// 150 units above the finger): the painted layer changes every frame, the rest of the studio not.
void BM_PaintingFrame(benchmark::State& state) {
    Shown shown(kLipstickInHand);
    engine::Input& input = shown.rig.game().engine().input();
    const engine::GameObject* tool = shown.rig.game().engine().find("lipsticktoo");
    if (!tool) return state.SkipWithError("no lipstick in this studio");
    input.pressPointer(tool->position().xy());
    shown.frame();
    constexpr int kStepsAcross = 30;
    int step = 0;
    std::int64_t redrawn = 0;
    for (auto _ : state) {
        const int along = step++ % (2 * kStepsAcross);
        const float x = -90 + 180.f * float(along < kStepsAcross ? along : 2 * kStepsAcross - along) / kStepsAcross;
        input.movePointer({x, -140 + 8.f * float(step % 3)});
        redrawn += shown.frame();
    }
    input.releasePointer({0, -140});
    state.counters["redrawn_px"] = benchmark::Counter(double(redrawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintingFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The renderer's part of a frame in which nothing moved.
void BM_UnchangedFrame(benchmark::State& state) {
    Shown shown(kDressedStudio);
    for (auto _ : state) benchmark::DoNotOptimize(shown.renderer.render(shown.rig.game().engine()).size());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The first full drawing of the studio, as a screenshot or a scene's first frame makes it.
void BM_FullRender(benchmark::State& state) {
    Shown shown(kDressedStudio);
    engine::Texture target(1080, 1920);
    for (auto _ : state) platform::renderFrame(shown.rig.game().engine(), target);
}
BENCHMARK(BM_FullRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same drawing where nothing was drawn at this size before, its pictures decoded: every
// picture is filtered, none copied.
void BM_FirstFullRender(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        GameRig rig;
        rig.play(kDressedStudio);
        engine::Texture decoding(540, 960), target(1080, 1920);
        platform::renderFrame(rig.game().engine(), decoding);
        state.ResumeTiming();
        platform::renderFrame(rig.game().engine(), target);
    }
}
BENCHMARK(BM_FirstFullRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(5);

void BM_Screenshot(benchmark::State& state) {
    Shown shown(kDressedStudio);
    const auto file = shown.rig.game().dataDir() / "bench.png";
    for (auto _ : state)
        if (!shown.rig.game().screenshot(file)) state.SkipWithError("the screenshot failed");
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// A photo as the player takes one in the window, from the ask to the file written: the frame's
// picture copied from the window's canvas, then encoded and written off the main loop.
void BM_PhotoEndToEnd(benchmark::State& state) {
    Shown shown(kDressedStudio);
    shown.drawLikeTheWindow();
    const auto file = shown.rig.game().dataDir() / "photo.png";
    for (auto _ : state) {
        engine::Texture photo(1080, 1920);
        shown.rig.game().render(photo);
        if (!platform::writePngAsync(std::move(photo), file).get()) state.SkipWithError("the photo was not written");
    }
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(BM_PhotoEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

// The photo button's own path at 60 frames a second: the frame that asks reads the screen at
// its end; the frames after run while a worker encodes and writes it, until the game has it.
// The time is the asking frame; the longest frame after is reported too.
void BM_PhotoFrames(benchmark::State& state) {
    Shown shown(kDressedStudio);
    shown.drawLikeTheWindow();
    auto* photos = GeneralScript::_instance;
    if (!photos) return state.SkipWithError("no photos in this game");
    double longestAfter = 0;
    for (auto _ : state) {
        photos->imageFinalPath.clear();
        photos->TakeScreenShot(nullptr, nullptr);
        auto start = std::chrono::steady_clock::now();
        shown.rig.frame();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        for (int frames = 0; photos->imageFinalPath.empty() && frames < 600; ++frames) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
            start = std::chrono::steady_clock::now();
            shown.rig.frame();
            longestAfter = std::max(longestAfter, millisecondsSince(start));
        }
        if (photos->imageFinalPath.empty()) state.SkipWithError("the photo was never written");
    }
    state.counters["longest_frame_after_ms"] = longestAfter;
}
BENCHMARK(BM_PhotoFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The same where the window shows the game at half size, as it opens on most desktops: the
// photo's full-size frame is drawn on demand in the asking frame.
void BM_PhotoFramesAtWindowSize(benchmark::State& state) {
    GameRig rig;
    rig.play(kDressedStudio);
    WindowCanvas window(rig.game());
    rig.game().engine().setDrawHook([&] { window.draw(540, 960); });
    rig.frame();
    auto* photos = GeneralScript::_instance;
    if (!photos) return state.SkipWithError("no photos in this game");
    for (auto _ : state) {
        photos->imageFinalPath.clear();
        photos->TakeScreenShot(nullptr, nullptr);
        const auto start = std::chrono::steady_clock::now();
        rig.frame();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        for (int frames = 0; photos->imageFinalPath.empty() && frames < 600; ++frames) {
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            rig.frame();
        }
        if (photos->imageFinalPath.empty()) state.SkipWithError("the photo was never written");
    }
    rig.game().engine().setDrawHook({});
}
BENCHMARK(BM_PhotoFramesAtWindowSize)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The longest frame (update and drawing, pictures decoding on workers as in the window) from
// leaving the choice screen through the loader to three seconds into a studio seen for the
// first time; `prepare` sets the game up untimed, `leave` starts the trip as the game does.
// Drawn at the full canvas, or as the window draws at half size with what it keeps.
void firstVisit(benchmark::State& state, const char* prepare, const std::function<void(engine::Engine&)>& leave,
                bool throughLoader = true, bool likeTheWindow = false) {
    for (auto _ : state) {
        GameRig rig;
        engine::Engine& engine = rig.game().engine();
        engine.resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
        engine::Texture canvas(1080, 1920);
        platform::FrameRenderer renderer(canvas, platform::gameFonts());
        WindowCanvas window(rig.game());
        auto draw = [&] { likeTheWindow ? window.draw(540, 960) : (void)renderer.render(engine); };
        rig.play(std::string("load EventSelection\nadvance 1\n") + prepare);
        draw();
        double longest = 0;
        auto frame = [&](const std::function<void()>& before) {
            const auto start = std::chrono::steady_clock::now();
            before();
            rig.frame();
            draw();
            longest = std::max(longest, millisecondsSince(start));
        };
        frame([&] { leave(engine); });
        if (throughLoader) {
            for (int i = 0; i < 8 * 60; ++i) frame([] {});
            frame([&] { engine.findComponent("LoadingHandeler_CB")->call("LoadNextScene"); });
        }
        for (int i = 0; i < 3 * 60; ++i) frame([] {});
        if (!engine.activeScene() || engine.activeScene()->name().find("Zevevurirorar") == std::string::npos)
            state.SkipWithError("the trip did not reach the studio");
        state.SetIterationTime(longest / 1000);
        state.counters["longest_ms"] = longest;
    }
}

void chooseDressUp(engine::Engine& engine) { engine.findComponent("DressAndMakeUpSelection")->call("FirstDressUpSelection"); }

void BM_FirstVisitFreeStudio(benchmark::State& state) { firstVisit(state, "", chooseDressUp); }
void BM_FirstVisitPaintStudio(benchmark::State& state) { firstVisit(state, "pref-set GameLaunch int 1\n", chooseDressUp); }
void BM_FirstVisitCompetitionStudio(benchmark::State& state) {
    firstVisit(state, "set GameManager.FreeMode false\nset GameManager.ScenetoLoad \"Multi-Zevevurirorar Erodidoza Events\"\n",
               [](engine::Engine& engine) { engine.scenes().load("Loading2"); });
}
// From the free event list straight into the paint studio, with no loader to decode behind:
// the press on the event's button, its release (which opens the studio) and the frames after,
// drawn as the window draws.
void BM_FirstVisitPaintStudioFromEventList(benchmark::State& state) {
    firstVisit(state, "load SelectionFreeMode\nadvance 1.1\n", [](engine::Engine& engine) {
        const engine::Vec2 at = engine.find("FreeModeEvents_ButtonArray[0]")->position().xy();
        engine.input().pressPointer(at);
        engine.input().releasePointer(at);
    }, false, true);
}
BENCHMARK(BM_FirstVisitFreeStudio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstVisitPaintStudio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstVisitCompetitionStudio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstVisitPaintStudioFromEventList)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
