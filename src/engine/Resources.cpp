#include "engine/Resources.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

Resources::~Resources() { settle(true); }

void Resources::decodeInBackground(Background run) { background_ = std::move(run); }

void Resources::settle(bool wait) {
    // Decodes start only now, after the frame that asked: a scene's hundreds of pictures are
    // read in its building frame, and workers waking one by one would slow it.
    for (auto& job : std::exchange(unstarted_, {}))
        background_([this, job] {
            auto decoded = Texture::decodePng(job->bytes);
            std::lock_guard lock(mutex_);
            job->decoded = std::move(decoded);
            job->bytes = {};
            job->finished = true;
            finished_.notify_all();
        });
    std::unique_lock lock(mutex_);
    if (wait) finished_.wait(lock, [this] { return std::ranges::all_of(decoding_, [](auto& d) { return d->finished; }); });
    std::erase_if(decoding_, [](const std::shared_ptr<Decoding>& d) {
        if (!d->finished) return false;
        if (d->decoded && d->decoded->width() == d->picture->width() && d->decoded->height() == d->picture->height()) {
            std::string name = std::move(d->picture->name);
            *d->picture = std::move(*d->decoded);
            d->picture->name = std::move(name);
        } else {
            log().write("Resources: cannot decode '" + d->picture->name + "'");
        }
        return true;
    });
}

Sprite Resources::decodeLater(std::string_view path, std::vector<std::uint8_t> bytes) {
    auto size = Texture::pictureSize(bytes);
    if (!size) return nullptr;
    auto job = std::make_shared<Decoding>();
    job->picture = std::make_shared<Texture>(Texture::awaitingPixels(size->first, size->second));
    job->picture->name = std::string(path);
    job->bytes = std::move(bytes);
    {
        std::lock_guard lock(mutex_);
        decoding_.push_back(job);
    }
    unstarted_.push_back(job);
    return job->picture;
}

void Resources::setLoader(Loader loader) {
    loader_ = std::move(loader);
    forgetMisses();
}

void Resources::addGenerator(std::string prefix, Generator generator) {
    generators_.insert_or_assign(std::move(prefix), std::move(generator));
    forgetMisses();
}

// Whatever was missing may be provided now.
void Resources::forgetMisses() {
    std::erase_if(cache_, [](const auto& entry) { return !entry.second; });
}

Sprite Resources::sprite(std::string_view path) {
    const Sprite& found = find(path);
    if (!found && reportedMissing_.emplace(path).second)
        log().write("Resources: no sprite at '" + std::string(path) + "'");
    return found;
}

const Sprite& Resources::find(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    Sprite made = make(path);
    if (made && made->name.empty()) made->name = std::string(path);
    return cache_.emplace(std::string(path), std::move(made)).first->second;
}

Sprite Resources::make(std::string_view path) {
    std::vector<const std::pair<const std::string, Generator>*> matching;
    for (auto& entry : generators_)
        if (path.starts_with(entry.first)) matching.push_back(&entry);
    std::sort(matching.begin(), matching.end(), [](auto* a, auto* b) { return a->first.size() > b->first.size(); });
    for (auto* entry : matching)
        if (Sprite sprite = entry->second(path)) return sprite;

    if (!loader_) return nullptr;
    auto bytes = loader_(std::string(path) + ".png");
    if (!bytes) return nullptr;
    if (background_) return decodeLater(path, std::move(*bytes));
    auto texture = Texture::decodePng(*bytes);
    if (!texture) return nullptr;
    return std::make_shared<Texture>(std::move(*texture));
}

} // namespace engine
