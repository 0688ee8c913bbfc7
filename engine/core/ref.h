#pragma once

#include "engine/core/object.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Quorbel {

template <class T>
class Ref;
template <class T>
class Weak;

/// The part of a handle that is the same for every type.
class RefBase {
public:
    /// False when empty or destroyed.
    explicit operator bool() const { return m_anchor && m_anchor->alive; }
    /// True once it was given an object, even one that has since been destroyed.
    bool IsSet() const { return m_anchor; }
    Object* GetObject() const { return *this ? m_anchor->object : nullptr; }

    /// As the derived class or interface U; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    /// All absent handles are equal.
    bool operator==(const RefBase& other) const { return GetObject() == other.GetObject(); }
    bool operator==(const Object* other) const { return GetObject() == (other && other->IsAlive() ? other : nullptr); }

protected:
    RefBase() = default;
    explicit RefBase(Detail::Anchor* anchor) : m_anchor(anchor) {
        if (m_anchor)
            ++m_anchor->refs;
    }
    RefBase(const RefBase& other) : RefBase(other.m_anchor) {}
    RefBase(RefBase&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
    ~RefBase() {
        if (m_anchor)
            Detail::DropRef(m_anchor);
    }

    Detail::Anchor* m_anchor = nullptr;

    template <class>
    friend class Weak;
};

/// A checked handle. A destroyed object reads as absent, and using an absent handle throws `Error`.
/// T may be an interface, and need only be declared until the handle is used.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(AnchorOf(object)), m_typed(object) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other), m_typed(other ? other.m_typed : nullptr) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        std::swap(m_typed, other.m_typed);
        return *this;
    }

    /// For loaders, which can't see T: the type is checked when the handle is first used.
    static Ref Unchecked(const RefBase& other) { return Ref(other, 0); }

    T* operator->() const {
        T* object = Get();
        if (!object)
            Detail::ThrowAbsent(m_anchor, TypeName<T>());
        return object;
    }
    T& operator*() const { return *operator->(); }
    /// Null when absent. Not for keeping.
    T* Get() const {
        if (!*this)
            return nullptr;
        if (!m_typed)
            m_typed = dynamic_cast<T*>(m_anchor->object);
        return m_typed;
    }

private:
    template <class>
    friend class Ref;

    Ref(const RefBase& other, int) : RefBase(other) {}

    static Detail::Anchor* AnchorOf(T* object) {
        const Object* base = dynamic_cast<const Object*>(object);
        return base ? base->GetAnchor() : nullptr;
    }

    mutable T* m_typed = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Remembers an object without keeping it: for caches and back links between assets.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(const Ref<T>& ref) : Weak(ref.m_anchor) {}
    Weak(const Weak& other) : Weak(other.m_anchor) {}
    Weak& operator=(Weak other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        return *this;
    }
    ~Weak() {
        if (m_anchor)
            Detail::DropWeakRef(m_anchor);
    }

    explicit operator bool() const { return m_anchor && m_anchor->alive; }
    Ref<T> Lock() const { return *this ? dynamic_cast<T*>(m_anchor->object) : nullptr; }

private:
    explicit Weak(Detail::Anchor* anchor) : m_anchor(anchor) {
        if (m_anchor)
            ++m_anchor->weakRefs;
    }

    Detail::Anchor* m_anchor = nullptr;
};

/// A new object that lives while a handle holds it. Not for scene objects and components.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    Ref<T> made = new T(std::forward<Args>(args)...);
    made->GetAnchor()->ownedByRefs = true;
    return made;
}

/// Content that stands outside any scene: a picture, a clip, a game's data.
class Asset : public Object {
public:
    std::string name;

    using ContentBase = Object;
    using ContentSelf = Asset;
    template <class Fields>
    void ListContentFields(Fields& fields) {
        fields.Add("name", name);
    }
};

}
