/*
 * Looks pictures up in a cache and, on a miss, makes them from a matching generator or a loaded
 * file. Decoding can go to a worker: prepare queues a job, the worker fills it, and settle moves
 * the result into the picture on its caller's thread. mutex_ covers the job list and the results;
 * the cache and generators are used without it, so they belong to one thread.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

// Queued work captures this, so it must finish before the members go.
Resources::~Resources() { settle(true); }

void Resources::decodeInBackground(Background run) { background_ = std::move(run); }

void Resources::prepare(const Sprite& picture) {
    if (picture->hasPixels()) return;
    auto file = picture->undecodedFile();
    if (!background_) {
        (void)picture->pixels(); // the first read decodes it
        return;
    }
    std::shared_ptr<Decoding> job;
    {
        std::lock_guard lock(mutex_);
        // A picture stays listed until settle takes its job out, so asking again in between queues
        // no second decode.
        if (std::ranges::any_of(decoding_, [&](auto& asked) { return asked->picture == picture; })) return;
        job = decoding_.emplace_back(std::make_shared<Decoding>());
        job->picture = picture;
    }
    // Outside the lock: a pool without helpers runs the job at once.
    background_([this, job, file = std::move(file)] {
        auto decoded = Texture::decodePng(*file);
        std::lock_guard lock(mutex_);
        job->decoded = std::move(decoded);
        job->finished = true;
        // Notified under the lock, so a waiting destructor cannot go on and destroy finished_
        // during the call.
        finished_.notify_all();
    });
}

void Resources::settle(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) finished_.wait(lock, [this] { return std::ranges::all_of(decoding_, [](auto& job) { return job->finished; }); });
    std::erase_if(decoding_, [](const std::shared_ptr<Decoding>& job) {
        if (job->finished) job->picture->putDecoded(std::move(job->decoded));
        return job->finished;
    });
}

void Resources::releaseUnused() {
    // A count of 1 is the cache's own; a queued decode also holds its picture, which keeps it
    // here. Null entries stay as known misses.
    std::erase_if(cache_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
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
    // For "ch/3", a generator under "ch/3" (4 characters) is asked before one under "ch/" (3).
    std::sort(matching.begin(), matching.end(), [](auto* a, auto* b) { return a->first.size() > b->first.size(); });
    for (auto* entry : matching)
        if (Sprite sprite = entry->second(path)) return sprite;

    if (!loader_) return nullptr;
    auto bytes = loader_(std::string(path) + ".png");
    if (!bytes) return nullptr;
    auto texture = Texture::fromFile(std::move(*bytes));
    if (!texture) return nullptr;
    return std::make_shared<Texture>(std::move(*texture));
}

} // namespace engine
