/*
 * Keeps a registry of host functions by class, field and method name. The host fills it through
 * `Define`; a `NativeObject` carries only names, so each call looks its method up afresh and sees
 * the latest definition.
 */
#include "engine/device/native_bridge.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <map>

namespace Quorbel {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Methods = ByName<NativeMethod>;
using Fields = ByName<Methods>;

PerRun<ByName<Fields>> classes;

// Returns a reference into the map, valid while the entry stays.
template <class T>
const T& Require(const ByName<T>& named, std::string_view name, const char* kind) {
    const auto found = named.find(name);
    if (found == named.end())
        throw Error(Format("the host has no {} {}", kind, name));
    return found->second;
}

const Methods& MethodsOf(std::string_view className, std::string_view field) {
    return Require(Require(*classes, className, "class"), field, "field");
}

}

NativeValue NativeObject::Call(std::string_view method, const NativeArguments& arguments) const {
    // A copy, since the host may redefine the method while it runs.
    const NativeMethod body = Require(MethodsOf(m_class, m_field), method, "method");
    return body(arguments);
}

NativeObject& NativeObject::Define(std::string_view method, NativeMethod body) {
    (*classes)[m_class][m_field][std::string(method)] = std::move(body);
    return *this;
}

NativeObject NativeBridge::StaticField(std::string_view className, std::string_view field) {
    // Called only for its throw; the methods found are not kept.
    MethodsOf(className, field);
    return {className, field};
}

// Defining the same field again keeps the methods it already has.
NativeObject NativeBridge::Define(std::string_view className, std::string_view field) {
    (*classes)[std::string(className)].try_emplace(std::string(field));
    return {className, field};
}

}
