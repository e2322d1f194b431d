#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// While its object is shown, the listed objects are hidden (a panel covering them).
class HideShowObjects final : public engine::Behaviour<HideShowObjects> {
public:
    static constexpr std::string_view kTypeName = "HideShowObjects";

    std::vector<engine::Ref<engine::GameObject>> objs; // entries may be empty or gone

    void onEnable() override { showAll(false); }
    void onDisable() override { showAll(true); }

private:
    void showAll(bool shown) {
        for (auto& object : objs)
            if (object) object->setActive(shown);
    }
};
