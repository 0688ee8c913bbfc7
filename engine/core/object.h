#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorbel {

class FieldList;
class Object;
class Value;

/// The name of a type with its namespaces, such as "Quorbel::Acorn::AcornGame". The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

namespace Detail {

/// What handles point at. It outlives its object for as long as any handle does.
struct Anchor {
    Object* object = nullptr; ///< Null once the memory is gone.
    std::uint32_t refs = 0;
    std::uint32_t weakRefs = 0;
    std::uint32_t pins = 0; ///< Coroutines that are running a method of the object.
    bool alive = true;
    bool ownedByRefs = false;
};

void DropRef(Anchor* anchor);
void DropWeakRef(Anchor* anchor);
[[noreturn]] void ThrowAbsent(const Anchor* anchor, std::string_view type);

}

/// Anything that a `Ref` can hold. One from `Make<T>()` lives while a `Ref` holds it; scene objects and components live
/// until they are destroyed. Objects belong to the engine's thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. The memory stays valid for the step that is running.
    bool IsAlive() const { return m_anchor->alive; }
    /// Unique within a run, and rising in the order of creation.
    int InstanceId() const { return m_id; }

    /// Calls the method of that name, if CONTENT_METHODS declares it; with a null `argument`, only looks it up.
    virtual bool CallContentMethod(std::string_view name, const Value* argument) { return false; }
    /// The declared fields have been set from a package or a copy. What they refer to may not be filled in yet. Throw
    /// `Error` to refuse them.
    virtual void OnFieldsLoaded() {}

    // Where the chains of CONTENT_FIELDS and CONTENT_METHODS end.
    using ContentSelf = Object;
    using MethodsSelf = Object;
    template <class Fields>
    void ListContentFields(Fields&) {}

    Detail::Anchor* GetAnchor() const { return m_anchor; }

private:
    Detail::Anchor* m_anchor;
    int m_id;
};

}
