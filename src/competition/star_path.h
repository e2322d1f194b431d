#pragma once
#include <string_view>

#include "engine/Component.h"

// On the results' flying star: each time it shows, it flies along the scene path the studio
// named for the category's winner.
class star_path final : public engine::Behaviour<star_path> {
public:
    static constexpr std::string_view kTypeName = "star_path";

    void onEnable() override;
};
