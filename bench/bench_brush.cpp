// One brush step of the make-up tools on a 512 x 512 face layer at the blush's width: the layer's
// own step, which writes and marks only the rectangle it covers, against the same step done by
// copying every pixel out, marking the copy and writing the whole texture back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "studio/Drawable.h"

namespace {

constexpr int kSide = 512;
constexpr int kBlushWidth = 12;
// A finger moving across the cheek: 8 pixels between physics steps, back and forth.
constexpr int kStride = 8;

PaintPixel contactAt(int step) {
    const int span = (kSide - 4 * kBlushWidth) / kStride;
    const int along = step % (2 * span);
    const int x = 2 * kBlushWidth + kStride * (along < span ? along : 2 * span - along);
    return {x, kSide / 2 + (step / (2 * span)) % 64};
}

// A layer in a live scene, as the studio builds one.
class Layer {
public:
    Layer() {
        const int index = engine_.scenes().add("Bench", [this](engine::Scene& scene) {
            auto& layer = scene.createObject("BlushPaint");
            layer.size = {kSide, kSide};
            texture_ = std::make_shared<engine::Texture>(kSide, kSide);
            layer.addComponent<engine::Image>().sprite = texture_;
            drawable_ = &layer.addComponent<Drawable>();
            drawable_->defaultImage = std::make_shared<engine::Texture>(kSide, kSide);
        });
        engine_.scenes().activateNow(index);
        engine_.tick(1.f / 60);
        Drawable::Pen_Width() = kBlushWidth;
        Drawable::Pen_Colour() = {0.95f, 0.56f, 0.65f, 0.5f};
    }
    Drawable& drawable() { return *drawable_; }
    engine::Texture& texture() { return *texture_; }

private:
    GameSession session_; // the pen lives in the game's session
    engine::Engine engine_;
    std::shared_ptr<engine::Texture> texture_;
    Drawable* drawable_ = nullptr;
};

void BM_BrushStep(benchmark::State& state) {
    Layer layer;
    int step = 0;
    for (auto _ : state) {
        layer.drawable().paintAt(contactAt(step++));
        benchmark::DoNotOptimize(layer.texture().data());
    }
}

// The same marks on a full copy of the pixels, written back whole.
void markLine(std::vector<engine::Rgba>& pixels, PaintPixel from, PaintPixel to, engine::Rgba pen) {
    const double dx = to.x - from.x, dy = to.y - from.y, distance = std::sqrt(dx * dx + dy * dy);
    const int steps = static_cast<int>(distance);
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : i / distance;
        const int cx = static_cast<int>(std::lround(from.x + dx * t));
        const int cy = static_cast<int>(std::lround(from.y + dy * t));
        for (int x = std::max(cx - kBlushWidth, 0); x <= std::min(cx + kBlushWidth, kSide - 1); ++x)
            for (int y = cy - kBlushWidth; y <= cy + kBlushWidth; ++y) {
                const long index = static_cast<long>(y) * kSide + x;
                if (index >= 0 && index < static_cast<long>(pixels.size()))
                    pixels[static_cast<std::size_t>(index)] = pen;
            }
    }
}

void BM_BrushStepFullTexture(benchmark::State& state) {
    Layer layer;
    const engine::Rgba pen = toPixel(Drawable::Pen_Colour());
    std::vector<engine::Rgba> copy;
    PaintPixel previous;
    int step = 0;
    for (auto _ : state) {
        const PaintPixel contact = contactAt(step++);
        copy = layer.texture().pixels();
        markLine(copy, previous == PaintPixel{} ? contact : previous, contact, pen);
        layer.texture().setPixels(copy);
        previous = contact;
        benchmark::DoNotOptimize(layer.texture().data());
    }
}

BENCHMARK(BM_BrushStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushStepFullTexture)->Unit(benchmark::kMicrosecond);

} // namespace
