/*
 * Saves objects, and everything that they refer to, as numbered documents and blobs, then packs
 * such parts into one archive with an index of keys. The keys' objects start the queue of
 * documents; writing a document asks for the address of each object it refers to, which may append
 * another document, until none is left to write. Object addresses count within a part, so
 * WritePackage can place parts side by side without rewriting their documents.
 */
#include "engine/packages/package_writer.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/backend/zip.h"
#include "engine/packages/document.h"
#include "engine/packages/limits.h"
#include "engine/scene/component.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace Quorbel {
namespace {

class PartSaver {
public:
    PackagePart Save(const std::map<std::string, Ref<Object>>& objectOfKey) {
        for (const auto& [key, object] : objectOfKey) {
            if (!object)
                throw Error(Format("the key \"{}\" has no object", key));
            ObjectAddress address = AddressOf(object);
            m_part.keys.push_back({key, address.document, address.object});
        }
        // Writing a document finds the next ones.
        for (size_t number = 0; number < m_documents.size(); number++)
            m_part.documents.push_back(Write(m_documents[number]));
        // Empties the saver, so a PartSaver serves for one save.
        return std::move(m_part);
    }

private:
    struct Document {
        std::vector<ObjectEntry> table;
        std::vector<Ref<Object>> objects;
    };

    // Any member of a tree brings in the whole tree from its root as one document. Addresses are
    // recorded before any field is written, so objects that refer to each other in a ring are
    // found here the second time and the save ends.
    ObjectAddress AddressOf(const Ref<Object>& object) {
        if (!m_addresses.contains(object.Get())) {
            m_documents.emplace_back();
            Ref<Component> component = object.As<Component>();
            if (Ref<SceneObject> member = component ? component->Owner() : object.As<SceneObject>())
                AddTree(*member->Root(), 0);
            else
                Add(*object, 0);
        }
        return m_addresses.at(object.Get());
    }

    void AddTree(SceneObject& object, uint32_t parent) {
        if (!object.IsInert())
            throw Error(Format("\"{}\" is in the live scene", object.Path()));
        // Parents come before what is under them, as the loader needs when it looks a parent up by
        // its place. A root with a component and a child that has its own component gives places 0
        // to 3 with parents 0, 0, 0 and 2.
        uint32_t place = Add(object, parent);
        for (Component* component : object.RawComponents())
            Add(*component, place);
        for (SceneObject* child : object.RawChildren())
            AddTree(*child, place);
    }

    uint32_t Add(Object& object, uint32_t parent) {
        const TypeInfo& type = Types::Of(object);
        if (!type.isDeclared)
            throw Error(Format("{} has no CONTENT_FIELDS of its own", type.name));
        // The loader finds classes by name alone, so a name that leads to another class would make
        // the wrong object.
        if (Types::Find(type.name) != &type)
            throw Error(Format("two classes are named {}", type.name));

        // The last document is the one that AddressOf has just begun; no other can begin before
        // its tree is complete, as references are followed only in Write.
        Document& document = m_documents.back();
        auto place = static_cast<uint32_t>(document.objects.size());
        document.table.push_back({std::string(type.name), parent});
        document.objects.push_back(&object);
        m_addresses[&object] = {static_cast<uint32_t>(m_documents.size() - 1), place};
        return place;
    }

    std::string Write(const Document& document) {
        DocumentWriter writer;
        writer.addressOf = [this](const Ref<Object>& object) { return AddressOf(object); };
        writer.keepBlob = [this](const Blob& blob) {
            // Equal bytes have the same hash and are kept once; the name is returned whether or
            // not they were new.
            return m_part.blobs.try_emplace(Sha256(blob.Text()), blob.Text()).first->first;
        };
        writer.WriteTable(document.table);
        // Values carry no place of their own: the loader gives them to the table's objects in this
        // same order.
        for (const Ref<Object>& object : document.objects)
            writer.WriteValue(Types::Save(*object));
        return writer.Bytes();
    }

    PackagePart m_part;
    // A deque, because Write holds a reference to one document while AddressOf appends others;
    // growing a vector could move it.
    std::deque<Document> m_documents;
    std::unordered_map<const Object*, ObjectAddress> m_addresses;
};

}

PackagePart PackagePart::Save(const std::map<std::string, Ref<Object>>& objectOfKey) {
    return PartSaver().Save(objectOfKey);
}

std::string WritePackage(const std::vector<PackagePart>& parts) {
    ZipEntries entries;
    Json keys = Json::Array();
    std::set<std::string> taken;
    for (uint32_t part = 0; part < parts.size(); part++) {
        for (const auto& [key, document, object] : parts[part].keys) {
            if (!taken.insert(key).second)
                throw Error(Format("the key \"{}\" is made twice", key));
            keys.Add(Json::Object().Set("key", key).Set("part", part).Set("document", document).Set("object", object));
        }
        for (uint32_t number = 0; number < parts[part].documents.size(); number++)
            entries[PackageEntries::Document(part, number)] = parts[part].documents[number];
        // Blob entries are named without the part, so a blob that several parts hold takes one
        // entry.
        for (const auto& [sha256, bytes] : parts[part].blobs)
            entries[PackageEntries::BlobNamed(sha256)] = bytes;
    }

    std::string index = Json::Object().Set("format", PackageLimits::FORMAT).Set("keys", keys).Dump();
    entries[PackageEntries::INDEX] = index;
    return WriteZip(entries);
}

}
