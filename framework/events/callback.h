#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace Quorbel {

/// A `Callback` of any argument list.
class AnyCallback {
public:
    /// The same handler, or a copy of it: two made from one function differ.
    bool operator==(const AnyCallback& other) const { return m_function == other.m_function; }

    /// Null when the handler takes other arguments.
    template <class... Args>
    const std::function<void(Args...)>* Taking() const {
        using Function = std::function<void(Args...)>;
        return *m_type == typeid(Function) ? static_cast<const Function*>(m_function.get()) : nullptr;
    }

protected:
    std::shared_ptr<void> m_function;
    const std::type_info* m_type = &typeid(void);
};

/// A handler with identity, for `Msg`. Keep it to remove it later.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;

    template <std::invocable<Args...> F>
    Callback(F function) {
        m_function = std::make_shared<std::function<void(Args...)>>(std::move(function));
        m_type = &typeid(std::function<void(Args...)>);
    }
};

}
