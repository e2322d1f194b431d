#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Graphic.h"

// The transition loader's own bar: works out where the loader leads and fills over 1.5 s. The
// opening itself is `LoadingHandeler_CB`'s.
class Loading final : public engine::Behaviour<Loading> {
public:
    static constexpr std::string_view kTypeName = "Loading";

    std::string sceneName;
    engine::Ref<engine::Image> MyBar;

    void start() override;

    static engine::FieldTable fieldTable() { return {engine::field("sceneName", &Loading::sceneName)}; }
};
