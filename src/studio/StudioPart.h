#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/Reflection.h"

// A room of the studio that the controller owns without knowing its type (the competition's
// rooms live above the studio): it adds its handlers and fields to the controller's tables,
// bound to itself, and hears the controller's lifecycle.
class StudioPart {
public:
    virtual ~StudioPart() = default;
    virtual void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) = 0;
    virtual void start() {}       // the studio opens; the controller has reset its own state
    virtual void update() {}      // every frame, before the controller's own
    virtual void roundBegins() {} // a competition's controls first show: the clocks start
};

namespace studio_part {

// A part's handler on the controller's table: the call reaches the part, whatever `self` is.
template <class P, class M>
engine::Handler handler(P& part, std::string name, M P::*method) {
    auto bound = engine::handler(std::move(name), method);
    bound.call = [call = std::move(bound.call), &part](void*, const engine::HandlerArg& arg) { call(&part, arg); };
    return bound;
}

template <class P, class M>
engine::Field field(P& part, std::string name, M P::*member) {
    auto f = engine::field(std::move(name), member);
    return {std::move(f.name), [get = std::move(f.get), &part](const void*) { return get(&part); },
            [set = std::move(f.set), &part](void*, std::string_view text) { return set(&part, text); }};
}

} // namespace studio_part
