#pragma once

#include "engine/core/fields.h"

#include <functional>

namespace Quorbel {

/// A call that content has set up: a CONTENT_METHODS method of `target`.
struct Binding {
    Ref<Object> target;
    std::string method;
    Value argument; ///< When null, the event's own value is passed if that is a flag, number or text.

    /// Does nothing once the target is destroyed; throws `Error` when it has no such method.
    void Call(const Value& eventValue) const;
    Value ToValue() const;
    void FromValue(const Value& value);
};

/// Names a listener, so that it can be removed. 0 names none.
using ListenerId = int;

/// Listeners, called in the order they were added; one added twice runs twice. Changes made during a call count from
/// the next. As a declared field it keeps what content has bound, which runs first, and none of the listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// An empty listener is ignored.
    ListenerId Add(Listener listener) { return Add(nullptr, std::move(listener)); }
    /// Only for as long as `owner` lives: the form to use when the event may outlive the listener's scene.
    ListenerId Add(const Object* owner, Listener listener) {
        if (!listener)
            return 0;
        std::erase_if(m_listeners, [](const Entry& entry) { return entry.owned && !entry.owner; });
        m_listeners.push_back({++m_lastId, owner != nullptr, Ref(const_cast<Object*>(owner)), std::move(listener)});
        return m_lastId;
    }
    void Remove(ListenerId id) {
        std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllOf(const Object* owner) {
        std::erase_if(m_listeners, [owner](const Entry& entry) { return entry.owned && entry.owner.Lock() == owner; });
    }
    /// Removes the listeners; what content has bound stays.
    void Clear() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty() && m_bindings.empty(); }

    /// For recipes.
    void Bind(Ref<Object> target, std::string method, Value argument = {}) {
        m_bindings.push_back({std::move(target), std::move(method), std::move(argument)});
    }
    const std::vector<Binding>& Bindings() const { return m_bindings; }

    /// What a listener throws passes to the caller, and the later listeners are not called.
    void Invoke(Args... args) const {
        const auto listeners = m_listeners;
        for (const Binding& binding : std::vector(m_bindings))
            binding.Call(OwnValue(args...));
        for (const Entry& entry : listeners) {
            if (!entry.owned || entry.owner)
                entry.listener(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    Value ToValue() const { return Quorbel::ToValue(m_bindings); }
    void FromValue(const Value& value) { Quorbel::FromValue(m_bindings, value); }

private:
    struct Entry {
        ListenerId id;
        bool owned;
        Weak<Object> owner;
        Listener listener;
    };

    template <class... Values>
    static Value OwnValue(const Values&... values) {
        if constexpr (sizeof...(Values) == 1 && ((Number<Values> || std::is_same_v<Values, std::string>) && ...))
            return Value(values...);
        else
            return {};
    }

    std::vector<Binding> m_bindings;
    std::vector<Entry> m_listeners;
    ListenerId m_lastId = 0;
};

}
