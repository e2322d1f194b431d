#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

// Stands in for a screen that is not built yet: each of its buttons goes on along the game's
// flow, as the finished screen's button will.
struct PlaceholderLink {
    std::string label;
    std::string scene;                     // opened at once
    std::optional<std::string> ScenetoLoad; // the loader's target, when the link goes through one
    std::optional<bool> FreeMode;
};

class PlaceholderLinks final : public engine::Behaviour<PlaceholderLinks> {
public:
    static constexpr std::string_view kTypeName = "PlaceholderLinks";

    std::vector<PlaceholderLink> links;

    void Open(int index);

    static engine::HandlerTable handlerTable() { return {engine::handler("Open", &PlaceholderLinks::Open)}; }
};
