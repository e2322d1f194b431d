#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "support/HeadlessRig.h"

using namespace engine;

namespace {

// Canvas / Panel / Row / Slot / Star, with a second "Star" straight under the canvas.
struct Tree : ::testing::Test, testing_support::HeadlessRig {
    Tree() {
        testing_support::openScene(engine, [](Scene& s) {
            auto& canvas = s.createObject("Canvas");
            canvas.addChild("Panel").addChild("Row").addChild("Slot").addChild("Star");
            canvas.addChild("Star");
        });
    }
    std::string pathOf(std::string_view nameOrPath) {
        auto* found = engine.find(nameOrPath);
        return found ? found->path() : "none";
    }
};

TEST_F(Tree, ANameOrAPathFindsTheObjectWhereverItsFirstNameSits) {
    struct Case {
        const char* lookup;
        const char* found;
    };
    for (auto [lookup, found] : {
             Case{"Star", "Canvas/Star"}, // the shallower of two namesakes
             Case{"Canvas/Panel/Row", "Canvas/Panel/Row"},
             Case{"Panel/Row/Slot/Star", "Canvas/Panel/Row/Slot/Star"},
             Case{"Row/Slot/Star", "Canvas/Panel/Row/Slot/Star"}, // the path starts deep in the tree
             Case{"Slot/Star", "Canvas/Panel/Row/Slot/Star"},
             Case{"Row/Star", "Canvas/Panel/Row/Slot/Star"}, // the last name may sit deeper still
             Case{"Slot/Row", "none"},
             Case{"Panel/Missing", "none"},
         })
        EXPECT_EQ(pathOf(lookup), found) << lookup;
}

} // namespace
