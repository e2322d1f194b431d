#pragma once
#include <charconv>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"

// Named handlers and inspectable fields: what buttons, animation events, delayed calls by name,
// messages and the script driver reach a component through.
namespace engine {

// A name in the scene's wiring that resolves to nothing: a fault of the wiring, raised when it is
// made (the scene's build), never left to be ignored when the event fires.
struct UnknownName : std::logic_error {
    using std::logic_error::logic_error;
};

// A handler takes nothing, one integer or one string.
using HandlerArg = std::variant<std::monostate, int, std::string>;

enum class ArgKind { None, Int, String };

struct Handler {
    std::string name;
    // Tells callers which argument the method takes. The lambdas in call do not look at it: they
    // test the argument itself and put 0 or an empty string in place of one of another type.
    ArgKind kind = ArgKind::None;
    std::function<void(void* self, const HandlerArg& arg)> call;
};

// T is deduced as the class that declares the method, even if a derived class names it. Since
// static_cast from void* adjusts nothing, self must be the address of exactly that T.
template <class T>
Handler handler(std::string name, void (T::*method)()) {
    return {std::move(name), ArgKind::None, [method](void* self, const HandlerArg&) { (static_cast<T*>(self)->*method)(); }};
}
template <class T>
Handler handler(std::string name, void (T::*method)(int)) {
    return {std::move(name), ArgKind::Int, [method](void* self, const HandlerArg& arg) {
                (static_cast<T*>(self)->*method)(std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0);
            }};
}
template <class T, class S>
    requires std::is_convertible_v<std::string, S>
Handler handler(std::string name, void (T::*method)(S)) {
    // The string passed on is a temporary that lives until the call returns, so a method taking a
    // std::string_view must copy what it wants to keep.
    return {std::move(name), ArgKind::String, [method](void* self, const HandlerArg& arg) {
                (static_cast<T*>(self)->*method)(std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string());
            }};
}

using HandlerTable = std::vector<Handler>;

// The first of several equal names wins. The result points into the table's vector, so adding
// entries can leave it dangling.
inline const Handler* findHandler(const HandlerTable* table, std::string_view name) {
    if (!table) return nullptr;
    for (auto& h : *table)
        if (h.name == name) return &h;
    return nullptr;
}

// Text form of field values: integers and reals as written, bools as true/false, vectors as "x y z".
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<std::string> {
    static std::string write(const std::string& v) { return v; }
    static bool read(std::string_view text, std::string& v) { v = text; return true; }
};
template <>
struct FieldCodec<bool> {
    static std::string write(bool v) { return v ? "true" : "false"; }
    static bool read(std::string_view text, bool& v) {
        if (text == "true" || text == "1") v = true;
        else if (text == "false" || text == "0") v = false;
        else return false;
        return true;
    }
};
// bool is arithmetic too, but its full specialization above takes precedence over this one.
template <class M>
    requires std::is_arithmetic_v<M>
struct FieldCodec<M> {
    static std::string write(M v) {
        char buffer[64];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // number: 0.1f becomes "0.1".
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, result.ptr);
    }
    static bool read(std::string_view text, M& v) {
        auto result = std::from_chars(text.data(), text.data() + text.size(), v);
        // The number must use up the whole text: "12" passes, while "12x", " 12" and an empty text
        // fail.
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    }
};
template <>
struct FieldCodec<Vec3> {
    static std::string write(Vec3 v) {
        return FieldCodec<float>::write(v.x) + " " + FieldCodec<float>::write(v.y) + " " + FieldCodec<float>::write(v.z);
    }
    static bool read(std::string_view text, Vec3& v);
};

struct Field {
    std::string name;
    std::function<std::string(const void* self)> get;
    std::function<bool(void* self, std::string_view text)> set;
};

template <class T, class M>
Field field(std::string name, M T::*member) {
    return {std::move(name), [member](const void* self) { return FieldCodec<M>::write(static_cast<const T*>(self)->*member); },
            [member](void* self, std::string_view text) { return FieldCodec<M>::read(text, static_cast<T*>(self)->*member); }};
}

// A value shared by every instance that lives elsewhere (the game's session), reached through the
// class's accessor each time, so it is always the value of the game being played.
template <class M>
Field field(std::string name, M& (*shared)()) {
    return {std::move(name), [shared](const void*) { return FieldCodec<M>::write(shared()); },
            [shared](void*, std::string_view text) { return FieldCodec<M>::read(text, shared()); }};
}

using FieldTable = std::vector<Field>;

inline const Field* findField(const FieldTable* table, std::string_view name) {
    if (!table) return nullptr;
    for (auto& f : *table)
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace engine
