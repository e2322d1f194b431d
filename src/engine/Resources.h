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

    // With work sent off the main loop, a picture read from a file comes back at once, of its
    // final size but awaiting its pixels, while a worker decodes it; settle() puts them in.
    void decodeInBackground(Background run);
    // On the main loop: puts in the pictures decoded so far; with `wait`, all of them, waiting
    // for those still decoding (before a scene wakes and reads its pictures, before a capture).
    void settle(bool wait);

    // Null, with one log line per path, when nothing provides it.
    Sprite sprite(std::string_view path);
    bool has(std::string_view path) { return find(path) != nullptr; }

private:
    const Sprite& find(std::string_view path);
    Sprite make(std::string_view path);
    void forgetMisses();

    // A picture handed out before its pixels: the worker fills `decoded`, settle() moves it in.
    struct Decoding {
        Sprite picture;
        std::vector<std::uint8_t> bytes;
        std::optional<Texture> decoded;
        bool finished = false;
    };
    Sprite decodeLater(std::string_view path, std::vector<std::uint8_t> bytes);

    Loader loader_;
    Background background_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::shared_ptr<Decoding>> decoding_;
    std::vector<std::shared_ptr<Decoding>> unstarted_; // main loop only
    std::map<std::string, Generator, std::less<>> generators_;
    std::map<std::string, Sprite, std::less<>> cache_; // null for paths found missing
    std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace engine
