#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace Quorbel {

namespace Detail {

void ResetAtUnload(void* owner, void (*reset)(void* owner));
/// Resets every PerRun in use, the last one begun first.
void ResetPerRunValues();

}

/// A mutable static that is fresh again after the engine unloads. It is made on first use, on the engine's thread.
///
///     static inline PerRun<int> Score;          Score += 1;
///     static inline PerRun<Ref<Game>> Instance; if (Instance) Instance->Win();
template <class T>
class PerRun {
public:
    PerRun() : m_make([] { return new T(); }) {}
    explicit PerRun(T initial) : m_make([initial = std::move(initial)] { return new T(initial); }) {}
    PerRun(const PerRun&) = delete;

    T& Get() const {
        if (!m_value) {
            m_value = m_make();
            Detail::ResetAtUnload(&m_value, [](void* slot) { delete std::exchange(*static_cast<T**>(slot), nullptr); });
        }
        return *m_value;
    }
    /// Whether it has been used in this run: lets a service skip its frame work without being made.
    bool IsInUse() const { return m_value; }

    T& operator*() const { return Get(); }
    operator T&() const { return Get(); }
    /// Reaches through a handle or pointer.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(T& value) { value.operator->(); })
            return Get();
        else
            return &Get();
    }
    explicit operator bool() const
        requires(!std::is_same_v<T, bool>)
    {
        return static_cast<bool>(Get());
    }

    PerRun& operator=(const PerRun& other) { return Get() = other.Get(), *this; }
    template <class U = T>
        requires(!std::is_same_v<std::remove_cvref_t<U>, PerRun>)
    PerRun& operator=(U&& value) {
        return Get() = std::forward<U>(value), *this;
    }
    void operator+=(const auto& value) { Get() += value; }
    void operator-=(const auto& value) { Get() -= value; }
    template <class U>
        requires(!std::is_scalar_v<T>)
    bool operator==(const U& other) const {
        return Get() == other;
    }

private:
    std::function<T*()> m_make;
    mutable T* m_value = nullptr;
};

}
