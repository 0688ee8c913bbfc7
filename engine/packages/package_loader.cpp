#include "engine/packages/package_loader.h"

#include "engine/core/background.h"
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

/// The objects of the documents that a key's document refers to, and those they refer to, read ahead at most; the load
/// reads the rest itself. This thread holds every value that it reads until the load takes them, and so reads a large
/// load slower than the main thread, which parses a document, fills its objects and lets its values go before the next:
/// the load then waits longer for it than reading the whole would take. A room's template with its pictures stays
/// well within.
constexpr size_t OBJECTS_READ_AHEAD = 1024;

/// Read as the field that takes it asks: most hold their bytes from their load on.
Blob StoredBlob(const std::shared_ptr<const ZipReader>& archive, const std::string& sha256) {
    std::string entry = PackageEntries::BlobNamed(sha256);
    const uint64_t size = archive->SizeOf(entry, PackageLimits::BLOB_BYTES);
    return Blob::Stored(size, [archive, entry = std::move(entry)] {
        const std::string bytes = archive->Read(entry, PackageLimits::BLOB_BYTES);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    });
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

void Package::Ahead::Read() {
    {
        const std::lock_guard lock(mutex);
        if (std::exchange(begun, true))
            return;
    }
    const bool read = Parse();
    if (read && follows)
        ReadOthers();
    const std::lock_guard lock(mutex);
    failed = !read;
    done = true;
    ended.notify_all();
}

bool Package::Ahead::Parse() {
    try {
        DocumentReader reader(archive->Read(name, PackageLimits::DOCUMENT_BYTES));
        reader.objectAt = [&](ObjectAddress address) {
            references.push_back({reader.ValuesRead(), address});
            return Ref<Object>();
        };
        reader.blobNamed = [&](const std::string& sha256) {
            auto [blob, isNew] = blobs.try_emplace(sha256);
            if (isNew)
                blob->second = StoredBlob(archive, sha256);
            return blob->second;
        };
        table = reader.ReadTable();
        for (size_t object = 0; object < table.size(); ++object) {
            values.push_back(reader.ReadValue());
            ends.push_back(reader.ValuesRead());
        }
        reader.ExpectEnd();
        return true;
    } catch (...) {
        // The load reads it again, and tells why it can't.
        return false;
    }
}

void Package::Ahead::ReadOthers() {
    try {
        std::set<std::string> seen = loaded;
        seen.insert(name);
        size_t objects = table.size();
        std::deque<const Ahead*> next = {this};
        for (; !next.empty(); next.pop_front()) {
            for (const Reference& reference : next.front()->references) {
                std::string other = PackageEntries::Document(part, reference.address.document);
                if (!seen.insert(other).second)
                    continue;
                if (objects >= OBJECTS_READ_AHEAD)
                    return;
                {
                    // The load has come: it reads the rest itself rather than wait for them one after another.
                    const std::lock_guard lock(mutex);
                    if (taken)
                        return;
                }
                auto ahead = std::make_shared<Ahead>(archive, part, std::move(other));
                ahead->Read();
                // What one load may not make is left to the load to refuse.
                if (ahead->failed || (objects += ahead->table.size()) > PackageLimits::OBJECTS_A_LOAD)
                    continue;
                others.push_back(ahead);
                next.push_back(ahead.get());
            }
        }
    } catch (...) {
        // Those not read are read by the load.
    }
}

bool Package::Ahead::Take() {
    {
        const std::lock_guard lock(mutex);
        taken = true;
    }
    Read();
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return done; });
    return !failed;
}

void Package::ReadAhead(const std::string& key) {
    const auto found = m_placeOfKey.find(key);
    if (found == m_placeOfKey.end())
        return;
    std::string name = PackageEntries::Document(found->second.part, found->second.document);
    const auto earlier = m_loaded.find(name);
    if (m_ahead.contains(name) || (earlier != m_loaded.end() && earlier->second.front()))
        return;
    const auto ahead = std::make_shared<Ahead>(m_archive, found->second.part, name);
    ahead->follows = true;
    for (const auto& [document, objects] : m_loaded) {
        if (objects.front())
            ahead->loaded.insert(document);
    }
    m_ahead.emplace(std::move(name), ahead);
    Background::Run([ahead] { ahead->Read(); });
}

Package::Loader::~Loader() {
    for (const auto& [name, objects] : m_made)
        LoadedContent::Discard(objects);
    // Documents read ahead that this load found made already.
    if (!m_aheadOthers.empty())
        Background::Run([left = std::move(m_aheadOthers)]() mutable { left.clear(); });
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
    if (BeginAhead(name))
        return;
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

bool Package::Loader::BeginAhead(const std::string& name) {
    std::shared_ptr<Ahead> ahead;
    if (const auto asked = m_package.m_ahead.find(name); asked != m_package.m_ahead.end()) {
        ahead = std::move(asked->second);
        m_package.m_ahead.erase(asked);
    } else if (const auto other = m_aheadOthers.find(name); other != m_aheadOthers.end()) {
        ahead = std::move(other->second);
        m_aheadOthers.erase(other);
    }
    if (!ahead || !ahead->Take())
        return false;
    for (std::shared_ptr<Ahead>& other : std::exchange(ahead->others, {}))
        m_aheadOthers.try_emplace(other->name, std::move(other));
    try {
        m_objectCount += ahead->table.size();
        if (m_objectCount > PackageLimits::OBJECTS_A_LOAD)
            throw Error("the load makes too many objects");
        MakeObjects(ahead->table, m_made[name]);
    } catch (const Error& error) {
        throw Error(Format("{}: {}", name, error.what()));
    }
    for (const auto& [sha256, blob] : ahead->blobs)
        m_blobs.try_emplace(sha256, blob);
    m_orderMade.push_back(name);
    m_unfilled.push_back({name, DocumentReader(""), ahead});
    return true;
}

void Package::Loader::Fill(Unfilled& document) {
    if (document.ahead)
        return FillAhead(document);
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

void Package::Loader::FillAhead(Unfilled& document) {
    Ahead& ahead = *document.ahead;
    try {
        // References to other documents begin them as the values come, as in a document read here.
        size_t place = 0, next = 0;
        const LoadedContent::Objects& objects = m_made[document.name];
        for (size_t object = 0; object < objects.size(); ++object) {
            if (next < ahead.references.size() && ahead.references[next].value <= ahead.ends[object])
                Resolve(ahead.values[object], place, ahead.references, next);
            place = ahead.ends[object];
            Types::Load(*objects[object], ahead.values[object]);
        }
        m_valueCount += ahead.ends.back();
        if (m_valueCount > PackageLimits::VALUES_A_LOAD)
            throw Error("the load sets too many fields");
    } catch (const Error& error) {
        throw Error(Format("{}: {}", document.name, error.what()));
    }
    // The values are let go of beside the game, once they refer to no object: only this thread may count a handle.
    for (Value* reference : std::exchange(m_resolved, {}))
        *reference = Value();
    Background::Run([ahead = std::move(document.ahead)]() mutable { ahead.reset(); });
}

void Package::Loader::Resolve(Value& value, size_t& place, const std::vector<Ahead::Reference>& references,
                              size_t& next) {
    if (++place == references[next].value) {
        value = ObjectAt(references[next++].address);
        m_resolved.push_back(&value);
        return;
    }
    for (Value& item : value.Items()) {
        if (next == references.size())
            return;
        Resolve(item, place, references, next);
    }
}

Blob Package::Loader::BlobNamed(const std::string& sha256) {
    auto [blob, isNew] = m_blobs.try_emplace(sha256);
    if (isNew)
        blob->second = StoredBlob(m_package.m_archive, sha256);
    return blob->second;
}

}
