#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace engine {

// Pictures by resource path ("LongDress/7", "ch/3"): drawn by a registered generator, or read
// as "<path>.png" through the platform's loader. Each is made once and shared; a path that
// nothing provides is remembered too, so asking for it every frame costs no file reads.
class Resources {
public:
    using Generator = std::function<Sprite(std::string_view path)>;
    using Loader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view relativePath)>;
    using Background = std::function<void(std::function<void()> work)>;

    ~Resources();

    void setLoader(Loader loader);
    // Serves every path that starts with the prefix (an exact path is a prefix of itself). The
    // longest matching prefix is asked first; one that returns null passes the path on.
    void addGenerator(std::string prefix, Generator generator);

    // Pictures read from files come at once at their size and decode when first drawn or read
    // (see Texture::fromFile). With work sent off the main loop, a picture about to be drawn
    // decodes on a worker instead, and settle() puts its pixels in.
    void decodeInBackground(Background run);
    // A picture about to be drawn: decoded now, or on a worker when work goes off the main loop.
    void prepare(const Sprite& picture);
    // On the main loop: puts in the pictures decoded so far; with `wait`, all of them, waiting
    // for those still decoding (before a scene shows, before a capture).
    void settle(bool wait);

    // Lets go of the pictures nothing holds any more (the last scene's, once it is gone); asked
    // for again, they are read anew.
    void releaseUnused();

    // Null, with one log line per path, when nothing provides it.
    Sprite sprite(std::string_view path);
    bool has(std::string_view path) { return find(path) != nullptr; }

private:
    const Sprite& find(std::string_view path);
    Sprite make(std::string_view path);
    void forgetMisses();

    // A decode on a worker: `decoded` is filled there, and settle() hands it to the picture.
    struct Decoding {
        Sprite picture;
        std::optional<Texture> decoded;
        bool finished = false;
    };

    Loader loader_;
    Background background_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::shared_ptr<Decoding>> decoding_;
    std::map<std::string, Generator, std::less<>> generators_;
    std::map<std::string, Sprite, std::less<>> cache_; // null for paths found missing
    std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace engine
