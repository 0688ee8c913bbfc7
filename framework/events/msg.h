#pragma once

#include "engine/scene/component.h"
#include "framework/events/callback.h"

#include <string>
#include <type_traits>

namespace Quorbel {

/// One registration on the bus.
struct EvtItem {
    std::string evt;
    AnyCallback cb;
    Weak<Component> mono;
};

/// An event's name: a text, or an enumerator whose enumeration has a `NameOf` beside it.
struct EventName {
    std::string text;

    EventName(std::string name) : text(std::move(name)) {}
    EventName(const char* name) : text(name ? name : "") {}
    template <class Key>
        requires std::is_enum_v<Key>
    EventName(Key key) : text(NameOf(key)) {}
};

/// The event bus. A send calls, at once and in order, the handlers of that name whose owners are active. Entries
/// outlive scenes: one whose owner is gone is dropped by the next send of its name.
///
///     Msg::Add("ItemDropped", &Slot::OnDropped, this);
///     Msg::Add("Hide", [this](bool now) { Hide(now); }, this);
///     Msg::Send("Hide", true);
///
/// Sender and handler must agree on the argument types exactly; constness and references aside.
class Msg {
public:
    /// Returns the handler, which `Remove` needs.
    template <class... Args>
    static Callback<Args...> Add(const EventName& name, Callback<Args...> handler, Ref<Component> owner) {
        Append({name.text, handler, owner});
        return handler;
    }
    template <class F>
        requires requires(F function) { std::function(function); }
    static auto Add(const EventName& name, F function, Ref<Component> owner) {
        return Add(name, ToCallback(std::function(std::move(function))), std::move(owner));
    }
    template <class Base, class... Args, std::derived_from<Base> Owner>
    static auto Add(const EventName& name, void (Base::*method)(Args...), Owner* owner) {
        return Add(name, [owner, method](Args... args) { (owner->*method)(args...); }, Ref<Component>(owner));
    }

    /// Removes every entry of that name with that very handler.
    static void Remove(const EventName& name, const AnyCallback& handler);

    /// Throws at a handler that takes other arguments, and lets through what a handler throws; the rest are then not
    /// called. Only a send without arguments is logged.
    template <class... Args>
    static void Send(const EventName& name, Args... args) {
        Deliver(name.text, sizeof...(Args) == 0, [&](const AnyCallback& handler) {
            auto* function = handler.Taking<Sent<Args>...>();
            if (function)
                (*function)(args...);
            return function != nullptr;
        });
    }

    /// Removes every entry, those of permanent names too.
    static void Cleanup();
    static void MarkAsPermanent(const std::string& name);
    /// Entries held, whether their owners live or not.
    static int EntryCount();

private:
    template <class T>
    using Sent = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

    template <class Result, class... Args>
    static Callback<std::decay_t<Args>...> ToCallback(std::function<Result(Args...)> function) {
        return function;
    }

    static void Append(EvtItem item);
    static void Deliver(const std::string& name, bool logged, const std::function<bool(const AnyCallback&)>& call);
};

}
