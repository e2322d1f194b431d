// Every scene's wiring resolves when the scene is built: a handler, a delayed call or a back route
// that names nothing fails here, instead of a button that silently does nothing.
#include <gtest/gtest.h>

#include <span>

#include "engine/ActionList.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "menus/BackKey.h"
#include "support/HeadlessRig.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;

class SceneWiringTest : public ::testing::Test, public testing_support::HeadlessRig {};

TEST_F(SceneWiringTest, EverySceneBuildsWithAllItsNamesResolved) {
    installServices();
    registerGameScenes();
    // Walks the registered scenes by index, so a newly registered scene is covered without a
    // change here.
    for (int index = 0; index < engine.scenes().count(); ++index) {
        const std::string name = engine.scenes().nameOf(index);
        SCOPED_TRACE(name);
        // A throw is recorded against the scene named in the trace, and the loop goes on to the
        // next one. The two seconds after activation also let early delayed calls come due.
        EXPECT_NO_THROW({
            engine.scenes().activateNow(index);
            advance(2);
        });
    }
}

// A component with one handler to bind to.
class Target final : public engine::Behaviour<Target> {
public:
    static constexpr std::string_view kTypeName = "Target";
    // Binding by text looks names up in this table, so "Press" is the one name this component
    // answers to.
    static engine::HandlerTable handlerTable() { return {engine::handler("Press", &Target::press)}; }
    void press() { ++presses; }
    int presses = 0;
};

TEST_F(SceneWiringTest, AListenerOrDelayedCallNamingNoHandlerIsRefusedWhenBound) {
    auto& target = testing_support::openScene(engine).createObject("Target").addComponent<Target>();
    engine::ActionList actions;
    // The name is looked up while binding: the throw comes before any invoke and, for the delayed
    // call, before any time has passed.
    EXPECT_THROW(actions.addListener(target, "Pres"), engine::UnknownName);
    EXPECT_THROW(engine.scheduler().invoke(target, "Pres", 1), engine::UnknownName);
    actions.addListener(target, "Press");
    actions.invoke();
    // Exactly one press also shows that the refused binding left no listener behind.
    EXPECT_EQ(target.presses, 1);
}

// One deliberately broken route: the test's name, the panel and button that close it, and the
// object to press when going back.
struct PlantedRoute {
    const char* what;
    BackKey::Exit exit;
    std::string_view wayBack;
};

class PlantedRoutes : public SceneWiringTest, public ::testing::WithParamInterface<PlantedRoute> {};

// The scene offers a Panel with a Close button and a Home button, so a route naming those would
// resolve. Each case changes a single name, which makes that name the cause of the throw.
TEST_P(PlantedRoutes, AreRefusedWhenTheSceneIsBuilt) {
    engine::Scene& scene = testing_support::openScene(engine);
    GameObject& panel = scene.createObject("Panel");
    panel.addChild("Close").addComponent<engine::Button>();
    scene.createObject("Home").addComponent<engine::Button>();
    GameObject& holder = scene.createObject("Holder");
    const BackKey::Exit exits[] = {GetParam().exit};
    EXPECT_THROW(BackKey::wire(holder, exits, GetParam().wayBack), engine::UnknownName);
}

// "Panle" and "HomeBtn" match no object, and "Cross" is not in the panel. In the last case Panel
// does exist, but the button is on its child and not on itself.
INSTANTIATE_TEST_SUITE_P(Cases, PlantedRoutes,
                         ::testing::Values(PlantedRoute{"WrongPanel", {"Panle", "Close"}, "Home"},
                                           PlantedRoute{"WrongButton", {"Panel", "Cross"}, "Home"},
                                           PlantedRoute{"WrongWayBack", {"Panel", "Close"}, "HomeBtn"},
                                           PlantedRoute{"WayBackNoButton", {"Panel", "Close"}, "Panel"}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
