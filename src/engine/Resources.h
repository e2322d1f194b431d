#pragma once
#include <cstdint>
#include <functional>
#include <map>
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

    void setLoader(Loader loader);
    // Serves every path that starts with the prefix (an exact path is a prefix of itself). The
    // longest matching prefix is asked first; one that returns null passes the path on.
    void addGenerator(std::string prefix, Generator generator);

    // Null, with one log line per path, when nothing provides it.
    Sprite sprite(std::string_view path);
    bool has(std::string_view path) { return find(path) != nullptr; }

private:
    const Sprite& find(std::string_view path);
    Sprite make(std::string_view path) const;
    void forgetMisses();

    Loader loader_;
    std::map<std::string, Generator, std::less<>> generators_;
    std::map<std::string, Sprite, std::less<>> cache_; // null for paths found missing
    std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace engine
