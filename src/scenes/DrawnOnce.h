#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/Texture.h"

// Pictures drawn by code never change, so one drawing serves every engine of the process (tests
// open many). Register `drawnOnce<draw>` as the generator; each drawing function keeps its own
// pictures, named by their paths.
template <engine::Sprite (*Draw)(std::string_view)>
engine::Sprite drawnOnce(std::string_view path) {
    static std::map<std::string, engine::Sprite, std::less<>> drawn;
    if (auto it = drawn.find(path); it != drawn.end()) return it->second;
    engine::Sprite sprite = Draw(path);
    if (sprite && sprite->name.empty()) sprite->name = std::string(path);
    return drawn.emplace(std::string(path), std::move(sprite)).first->second;
}
