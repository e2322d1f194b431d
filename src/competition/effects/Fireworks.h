#pragma once
#include <array>
#include <string_view>

#include "competition/effects/FireworkBody.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// When each firework burns out: after its wait it hides the first object of its target name that
// is still shown and stops its own flight.
struct FireworkTiming {
    std::string_view component;
    float seconds;
    std::string_view target;
};

inline constexpr std::array<FireworkTiming, 8> kFireworkTimings{{
    {"Rocket1", 3, "MeshRenderer"},
    {"Rocket2", 3, "MeshRenderer2"},
    {"Rocket3", 2, "MeshRenderer3"},
    {"Rocket4", 3, "MeshRenderer4"},
    {"Rocket5", 3, "MeshRenderer5"},
    {"Firecracker1", 7, "MeshRenderer1"},
    {"Firecracker2", 5, "MeshRenderer2"},
    {"Firecracker3", 10, "MeshRenderer3"},
}};

// Shared by every firework; Row picks its line of the table.
class FireworkBurnOut {
protected:
    Rigidbody2D* rig = nullptr;
    ConstantForce2D* cf = nullptr;
    void startBurnOut(engine::Component& self, const FireworkTiming& timing);

private:
    engine::Routine burnOut(engine::Component& self, const FireworkTiming& timing);
};

template <int Row>
class Firework final : public engine::Behaviour<Firework<Row>>, FireworkBurnOut {
public:
    static constexpr int kRow = Row;
    static constexpr std::string_view kTypeName = kFireworkTimings[Row].component;

    void start() override { startBurnOut(*this, kFireworkTimings[Row]); }
};

using Rocket1 = Firework<0>;
using Rocket2 = Firework<1>;
using Rocket3 = Firework<2>;
using Rocket4 = Firework<3>;
using Rocket5 = Firework<4>;
using Firecracker1 = Firework<5>;
using Firecracker2 = Firework<6>;
using Firecracker3 = Firework<7>;
