#pragma once

#include "engine/core/codec.h"

#include <typeinfo>

namespace Quorbel {

/// A class that content can name.
struct TypeInfo {
    std::string_view name; ///< With its namespaces.
    const std::type_info* id = nullptr;
    Object* (*create)() = nullptr; ///< Null for an abstract class.
    void (*listFields)(Object&, FieldList&) = nullptr;
    bool (*holds)(const Object&) = nullptr; ///< Whether an object is of this class, or of one derived from it.
    bool isComponent = false;
    /// False for a component without CONTENT_FIELDS of its own: it can be copied, but no package may hold it.
    bool isDeclared = true;
};

/// Every class with CONTENT_FIELDS, and the saving and loading of their fields.
class Types {
public:
    /// Null when there is no declared class of that name.
    static const TypeInfo* Find(std::string_view name);
    /// By name.
    static std::vector<const TypeInfo*> AllDeclared();
    /// Of the object's own class; throws `Error` when that is unknown.
    static const TypeInfo& Of(const Object& object);
    /// For messages: never throws.
    static std::string NameOf(const Object& object);

    /// A new asset; throws `Error` for an abstract class or a component (see SceneObject::Add).
    static Ref<Object> MakeAsset(const TypeInfo& type);
    /// A record of the declared fields, those of base classes first.
    static Value Save(const Object& object);
    /// The same, but only of the fields that can hold a reference: for walking or changing what an object refers to.
    static Value SaveReferring(const Object& object);
    /// Sets the fields that the record holds, then calls OnFieldsLoaded. An `Error` names the class and the field.
    static void Load(Object& object, const Value& record);
    /// Gives `copy`, of the same class, the declared fields of `original`, as Load of Save would, with the references
    /// in them changed by `visit(Ref<Object>&)` first, and calls OnFieldsLoaded. Fields that can't hold a reference
    /// are copied directly.
    static void Copy(const Object& original, Object& copy, const std::function<void(Ref<Object>&)>& visit = {});

    static bool Register(const TypeInfo& type);
};

/// A new asset with the same declared fields, named with "(Clone)". What it refers to is shared.
Ref<Asset> CopyAsset(const Asset& original);
template <class T>
    requires std::is_base_of_v<Asset, T>
Ref<T> CopyAsset(const Ref<T>& original) {
    return CopyAsset(*original).template As<T>();
}

class Component;

namespace Detail {

template <class T>
TypeInfo Describe() {
    TypeInfo type{TypeName<T>(), &typeid(T)};
    if constexpr (std::is_default_constructible_v<T>)
        type.create = []() -> Object* { return new T(); };
    type.listFields = [](Object& object, FieldList& fields) { static_cast<T&>(object).ListContentFields(fields); };
    type.holds = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    type.isComponent = std::is_base_of_v<Component, T>;
    type.isDeclared = std::is_same_v<typename T::ContentSelf, T>;
    return type;
}

/// Naming `done` registers T when the program starts.
template <class T, bool WANTED = true>
struct Registration {
    static inline const bool done = Types::Register(Describe<T>());
};
template <class T>
struct Registration<T, false> {
    static constexpr bool done = false;
};

/// The classes of engine/, framework/ and host/ are registered by their own layer's sources, and not over again by each
/// of the hundreds of files above that include them, which would double the time those take to compile.
consteval bool RegistersHere(std::string_view header, std::string_view layer) {
    header.remove_prefix(header.starts_with('.') ? header.find_first_not_of("./") : 0);
    const std::string_view folder = header.substr(0, header.find('/'));
    return folder == layer || (folder != "engine" && folder != "framework" && folder != "host");
}

}

}
