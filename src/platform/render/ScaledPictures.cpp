#include "platform/render/ScaledPictures.h"

#include <algorithm>
#include <utility>

#include "platform/SceneMemory.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {

// About two seconds of frames that draw something.
constexpr std::uint64_t kKeepFrames = 120;
// Six full canvases: the backdrops and the model's layers of a zoomed studio, the painted one kept
// scaled; more only holds what the next scene no longer draws.
constexpr std::size_t kMostWords = 6 * 1080 * 1920;

// A pixel filters the texel its coordinate falls in and the next one, edges clamped: those
// over changed texels [first, end) are the pixels from where the coordinate reaches first - 1
// to where it reaches end, all of them beyond a changed edge texel.
ScaledPicture::Span pixelsOver(int first, int end, int texels, std::int64_t at, std::int64_t step, int pixels) {
    using G = PixelGrid;
    const std::int64_t from = first <= 0 ? 0 : G::floorDiv((std::int64_t{first - 1} << 16) - at, step);
    const std::int64_t to = end >= texels ? pixels : G::ceilDiv((std::int64_t{end} << 16) - at, step) + 1;
    return {int(std::clamp<std::int64_t>(from, 0, pixels)), int(std::clamp<std::int64_t>(to, 0, pixels))};
}

} // namespace

const pixels::Word* ScaledPicture::row(int y, const pixels::Sampler& sampler, const ScaleKey& key) {
    pixels::Word* out = words.get() + static_cast<std::size_t>(y) * width;
    Span& again = stale[y];
    if (!rowFilled[y]) {
        sampler.row(out, width, key.u + y * key.duUp, key.du, key.v + y * key.dv, key.dvAlong);
    } else if (again.from < again.to) {
        sampler.row(out + again.from, again.to - again.from, key.u + y * key.duUp + again.from * key.du, key.du,
                    key.v + y * key.dv + again.from * key.dvAlong, key.dvAlong);
    } else {
        return out;
    }
    rowOpaque[y] = std::all_of(out, out + width, [](pixels::Word w) { return pixels::alphaOf(w) == 255; });
    rowFilled[y] = 1;
    again = {};
    return out;
}

void ScaledPicture::follow(const engine::Texture& picture, const ScaleKey& key) {
    if (picture.version() == version) return;
    const engine::PixelRect changed = picture.changedSince(version);
    version = picture.version();
    if (changed.empty()) return;
    const int height = static_cast<int>(rowFilled.size());
    if (key.du <= 0 || key.dv <= 0 || key.dvAlong != 0 || key.duUp != 0) {
        std::fill(rowFilled.begin(), rowFilled.end(), 0);
        return;
    }
    const Span columns = pixelsOver(changed.x, changed.x + changed.width, picture.width(), key.u, key.du, width);
    const Span rows = pixelsOver(changed.y, changed.y + changed.height, picture.height(), key.v, key.dv, height);
    if (columns.from >= columns.to) return;
    for (int y = rows.from; y < rows.to; ++y) {
        Span& again = stale[y];
        again = again.from < again.to ? Span{std::min(again.from, columns.from), std::max(again.to, columns.to)} : columns;
    }
}

std::size_t ScaledPictures::KeyHash::operator()(const ScaleKey& k) const {
    std::size_t h = reinterpret_cast<std::uintptr_t>(k.picture);
    for (std::int64_t part : {k.u, k.du, k.v, k.dv, std::int64_t{k.width} << 32 | k.height, k.dvAlong, k.duUp})
        h = (h ^ static_cast<std::size_t>(part)) * 0x100000001b3ull;
    return h;
}

ScaledPicture* ScaledPictures::find(const ScaleKey& key) {
    std::lock_guard lock(mutex_);
    auto [it, isNew] = entries_.try_emplace(key);
    Entry& entry = it->second;
    const bool seenBefore = !isNew && entry.lastFrame < frame_;
    entry.lastFrame = frame_;
    if (!entry.picture && seenBefore) {
        const std::size_t size = static_cast<std::size_t>(key.width) * key.height;
        if (words_ + size > kMostWords) return nullptr;
        auto picture = std::make_unique<ScaledPicture>();
        picture->width = key.width;
        picture->words.reset(new pixels::Word[size]);
        picture->size = size;
        picture->rowFilled.assign(key.height, 0);
        picture->rowOpaque.assign(key.height, 0);
        picture->stale.assign(key.height, {});
        picture->version = key.picture->version();
        words_ += size;
        entry.picture = std::move(picture);
    }
    if (entry.picture) entry.picture->follow(*key.picture, key);
    return entry.picture.get();
}

ScaledPictures& ScaledPictures::shared() {
    static ScaledPictures pictures;
    return pictures;
}

void ScaledPictures::keepOnlyNextFrame() {
    std::lock_guard lock(mutex_);
    keepOnlyNext_ = true;
}

void ScaledPictures::endFrame() {
    std::lock_guard lock(mutex_);
    const bool sceneChanged = std::exchange(keepOnlyNext_, false);
    const std::uint64_t oldest = sceneChanged ? frame_ : frame_ + 1 - std::min(frame_ + 1, kKeepFrames);
    ++frame_;
    std::erase_if(entries_, [this, oldest](const auto& item) {
        const Entry& entry = item.second;
        if (entry.lastFrame >= oldest) return false;
        if (entry.picture) words_ -= entry.picture->size;
        return true;
    });
    // The last scene's copies were the bulk of what its change gave back.
    if (sceneChanged) trimHeap();
}

} // namespace platform
