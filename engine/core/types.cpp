/*
 * Keeps a registry of classes and uses each one's field lister to save, load and copy objects.
 * Static initialisers fill it through `Register`; later calls look a class up by the object's
 * dynamic type or by name. Saving, loading and copying all go through `FieldsOf`, so an
 * unregistered class fails there with an `Error`.
 */
#include "engine/core/types.h"

#include "engine/core/log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace Quorbel {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byId;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

Registry& Registered() {
    // Built on first use, since static initialisers in other sources may register before this
    // one's have run. It is never deleted, so it stays usable during shutdown.
    static auto* registry = new Registry;
    return *registry;
}

FieldList FieldsOf(const Object& object) {
    FieldList fields;
    // One lister serves both reading and writing, so it takes a mutable object.
    Types::Of(object).listFields(const_cast<Object&>(object), fields);
    return fields;
}

}

bool Types::Register(const TypeInfo& type) {
    // The first registration of a class stays. `byName` can point into `byId` because an
    // unordered_map doesn't move its elements when it grows.
    const TypeInfo& kept = Registered().byId.emplace(*type.id, type).first->second;
    if (type.isDeclared)
        Registered().byName.emplace(type.name, &kept);
    return true;
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = Registered().byName.find(name);
    return found == Registered().byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::AllDeclared() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registered().byName)
        types.push_back(type);
    // Hash order is arbitrary; sorting makes the result repeatable.
    std::ranges::sort(types, {}, &TypeInfo::name);
    return types;
}

const TypeInfo& Types::Of(const Object& object) {
    // Matches the exact class: an unregistered derived class throws even if its base is known.
    const auto found = Registered().byId.find(typeid(object));
    if (found == Registered().byId.end())
        throw Error(Format("{} has no CONTENT_FIELDS, or no source of its layer includes its header", NameOf(object)));
    return found->second;
}

std::string Types::NameOf(const Object& object) {
    // The demangled name is allocated with malloc, hence the free; on failure it is null and the
    // raw name serves.
    char* plain = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr);
    std::string name = plain ? plain : typeid(object).name();
    std::free(plain);
    return name;
}

Ref<Object> Types::MakeAsset(const TypeInfo& type) {
    if (!type.create || type.isComponent)
        throw Error(Format("{} can't be made as an asset", type.name));
    Ref<Object> made = type.create();
    // Marked as `Make` does, so that handles own it.
    made->GetAnchor()->ownedByRefs = true;
    return made;
}

Value Types::Save(const Object& object) {
    return FieldsOf(object).Save();
}

Value Types::SaveReferring(const Object& object) {
    return FieldsOf(object).SaveReferring();
}

void Types::Load(Object& object, const Value& record) {
    try {
        FieldsOf(object).Load(record);
        object.OnFieldsLoaded();
    } catch (const Error& error) {
        throw Error(Format("{}: {}", NameOf(object), error.what()));
    }
}

void Types::Copy(const Object& original, Object& copy, const std::function<void(Ref<Object>&)>& visit) {
    try {
        // Both field lists must come from the same class to pair up. Thrown inside the try, this
        // reads "B: is no copy of a A".
        if (typeid(original) != typeid(copy))
            throw Error(Format("is no copy of a {}", NameOf(original)));
        FieldsOf(original).CopyTo(FieldsOf(copy), visit);
        copy.OnFieldsLoaded();
    } catch (const Error& error) {
        throw Error(Format("{}: {}", NameOf(copy), error.what()));
    }
}

Ref<Asset> CopyAsset(const Asset& original) {
    Ref<Asset> copy = Types::MakeAsset(Types::Of(original)).As<Asset>();
    Types::Copy(original, *copy);
    // Added after `Copy`, which would overwrite it with the original's name.
    copy->name += "(Clone)";
    return copy;
}

}
