#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

// The section buttons of one half of the category bar. The button of the section in view is
// marked; and when the studio selects a category by itself (the switch, the paint studio's
// order, the accessories button), the half scrolls to that category's section, so the selected
// tab is always in view.
class BarSections final : public engine::Behaviour<BarSections> {
public:
    static constexpr std::string_view kTypeName = "BarSections";

    struct Section {
        engine::Ref<engine::GameObject> button; // its click scrolls the half's content there
        engine::Ref<engine::Text> caption;
        std::vector<int> categories;
    };
    std::vector<Section> sections;
    engine::Color marked, unmarked, markedText, unmarkedText;

    void update() override;
    // Marks section `index` as the one in view.
    void mark(int index);

private:
    int followed_ = -1; // the selected category last acted on
};
