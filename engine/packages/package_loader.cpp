#include "engine/packages/package_loader.h"

#include "engine/core/log.h"
#include "engine/packages/backend/zip.h"
#include "engine/packages/limits.h"
#include "engine/scene/component.h"

namespace Quorbel {
namespace {

const TypeInfo& TypeNamed(const std::string& name) {
    const TypeInfo* type = Types::Find(name);
    if (!type)
        throw Error(Format("unknown type \"{}\"", name));
    return *type;
}

/// Makes the objects of the table, with their fields as their classes leave them.
void MakeObjects(const std::vector<ObjectEntry>& table, LoadedContent::Objects& objects) {
    constexpr std::string_view SCENE_OBJECT = TypeName<SceneObject>();
    std::vector<int> depths = {0};
    if (table[0].type == SCENE_OBJECT)
        objects.push_back(SceneObject::CreateInert(""));
    else
        objects.push_back(Types::MakeAsset(TypeNamed(table[0].type)));

    for (const ObjectEntry& entry : std::span(table).subspan(1)) {
        Ref<SceneObject> parent = objects[entry.parent].As<SceneObject>();
        if (!parent)
            throw Error(Format("a {} is under something that is no scene object", entry.type));
        if (depths.emplace_back(depths[entry.parent] + 1) > PackageLimits::TREE_DEPTH)
            throw Error("its objects are too deeply nested");
        if (entry.type == SCENE_OBJECT)
            objects.push_back(SceneObject::Create("", parent));
        else
            objects.push_back(parent->Add(TypeNamed(entry.type)));
    }
}

}

Package::Loader::~Loader() {
    for (const auto& [name, objects] : m_made)
        LoadedContent::Discard(objects);
}

Ref<Object> Package::Loader::Load(ObjectAddress address) {
    Ref<Object> wanted = ObjectAt(address);
    for (; !m_unfilled.empty(); m_unfilled.pop_front())
        Fill(m_unfilled.front());

    for (const std::string& name : m_orderMade) {
        const LoadedContent::Objects& objects = m_made[name];
        m_package.m_loaded[name] = {objects.begin(), objects.end()};
        LoadedContent::Keep(objects);
    }
    m_made.clear();
    return wanted;
}

Ref<Object> Package::Loader::ObjectAt(ObjectAddress address) {
    std::string name = PackageEntries::Document(m_part, address.document);
    auto earlier = m_package.m_loaded.find(name);
    if (earlier != m_package.m_loaded.end() && earlier->second.front()) {
        if (address.object < earlier->second.size())
            return earlier->second[address.object].Lock();
    } else {
        if (!m_made.contains(name))
            Begin(name);
        if (address.object < m_made[name].size())
            return m_made[name][address.object];
    }
    throw Error(Format("dangling reference to object {} of {}", address.object, name));
}

void Package::Loader::Begin(const std::string& name) {
    DocumentReader reader(m_package.m_archive->Read(name, PackageLimits::DOCUMENT_BYTES));
    try {
        std::vector<ObjectEntry> table = reader.ReadTable();
        m_objectCount += table.size();
        if (m_objectCount > PackageLimits::OBJECTS_A_LOAD)
            throw Error("the load makes too many objects");
        MakeObjects(table, m_made[name]);
    } catch (const Error& error) {
        throw Error(Format("{}: {}", name, error.what()));
    }
    m_orderMade.push_back(name);
    m_unfilled.push_back({name, std::move(reader)});
}

void Package::Loader::Fill(Unfilled& document) {
    DocumentReader& reader = document.reader;
    reader.objectAt = [this](ObjectAddress address) { return ObjectAt(address); };
    reader.blobNamed = [this](const std::string& sha256) { return BlobNamed(sha256); };
    try {
        for (const Ref<Object>& object : m_made[document.name])
            Types::Load(*object, reader.ReadValue());
        reader.ExpectEnd();
        m_valueCount += reader.ValuesRead();
        if (m_valueCount > PackageLimits::VALUES_A_LOAD)
            throw Error("the load sets too many fields");
    } catch (const Error& error) {
        throw Error(Format("{}: {}", document.name, error.what()));
    }
}

Blob Package::Loader::BlobNamed(const std::string& sha256) {
    auto [blob, isNew] = m_blobs.try_emplace(sha256);
    if (isNew) {
        // Read as the field that takes it asks: most hold their bytes from their load on.
        std::string entry = PackageEntries::BlobNamed(sha256);
        const uint64_t size = m_package.m_archive->SizeOf(entry, PackageLimits::BLOB_BYTES);
        blob->second = Blob::Stored(size, [archive = m_package.m_archive, entry = std::move(entry)] {
            const std::string bytes = archive->Read(entry, PackageLimits::BLOB_BYTES);
            return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        });
    }
    return blob->second;
}

}
