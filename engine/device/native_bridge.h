#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorbel {

/// What crosses the bridge: nothing, a flag, a whole number or a text.
using NativeValue = std::variant<std::monostate, bool, int, std::string>;
using NativeArguments = std::vector<NativeValue>;
using NativeMethod = std::function<NativeValue(const NativeArguments&)>;

/// An object on the host's side, known by the static field that holds it.
class NativeObject {
public:
    /// Runs the host's method to its end. Throws `Error` when there is no such method, and passes on what it throws.
    NativeValue Call(std::string_view method, const NativeArguments& arguments = {}) const;
    /// For the host: offers a method, until the engine unloads.
    NativeObject& Define(std::string_view method, NativeMethod body);

private:
    friend class NativeBridge;

    NativeObject(std::string_view className, std::string_view field) : m_class(className), m_field(field) {}

    std::string m_class;
    std::string m_field;
};

/// The way to the host's native classes, by name.
///
///     NativeBridge::Define("com.example.Activity", "instance").Define("started", ...);   // the host
///     NativeBridge::StaticField("com.example.Activity", "instance").Call("started");     // the library
class NativeBridge {
public:
    /// The class and field that hold the activity in which the engine runs.
    static constexpr const char* PLAYER_CLASS = "com.quorbel.engine.Player";
    static constexpr const char* ACTIVITY_FIELD = "currentActivity";

    /// Throws `Error` when the host has no such class or field.
    static NativeObject StaticField(std::string_view className, std::string_view field);
    static NativeObject CurrentActivity() { return StaticField(PLAYER_CLASS, ACTIVITY_FIELD); }

    /// For the host: offers the object in a static field, until the engine unloads. May precede the engine's start.
    static NativeObject Define(std::string_view className, std::string_view field);
};

}
