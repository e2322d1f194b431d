#include "platform/render/ScaledPictures.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// About two seconds of frames that draw something.
constexpr std::uint64_t kKeepFrames = 120;
// Eight full canvases: the backdrops and the model's layers of a zoomed studio, with room.
constexpr std::size_t kMostWords = 8 * 1080 * 1920;

} // namespace

const pixels::Word* ScaledPicture::row(int y, const pixels::Sampler& sampler, const ScaleKey& key) {
    pixels::Word* out = words.data() + static_cast<std::size_t>(y) * width;
    if (!rowFilled[y]) {
        sampler.uprightRow(out, width, key.u, key.du, key.v + y * key.dv);
        rowOpaque[y] = std::all_of(out, out + width, [](pixels::Word w) { return pixels::alphaOf(w) == 255; });
        rowFilled[y] = 1;
    }
    return out;
}

std::size_t ScaledPictures::KeyHash::operator()(const ScaleKey& k) const {
    std::size_t h = k.version;
    for (std::int64_t part : {k.u, k.du, k.v, k.dv, std::int64_t{k.width} << 32 | k.height})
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
        picture->words.resize(size);
        picture->rowFilled.assign(key.height, 0);
        picture->rowOpaque.assign(key.height, 0);
        words_ += size;
        entry.picture = std::move(picture);
    }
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
    const std::uint64_t oldest = std::exchange(keepOnlyNext_, false) ? frame_ : frame_ + 1 - std::min(frame_ + 1, kKeepFrames);
    ++frame_;
    std::erase_if(entries_, [this, oldest](const auto& item) {
        const Entry& entry = item.second;
        if (entry.lastFrame >= oldest) return false;
        if (entry.picture) words_ -= entry.picture->words.size();
        return true;
    });
}

} // namespace platform
