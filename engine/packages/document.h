#pragma once

#include "engine/core/value.h"

#include <functional>
#include <map>

/// The bytes of a *document*, which holds one asset or one tree of scene objects. See docs/content.md.
namespace Quorbel {

/// An object in a package: the number of its document, and its place there.
struct ObjectAddress {
    uint32_t document = 0;
    uint32_t object = 0;
};

/// One line of a document's table of objects.
struct ObjectEntry {
    std::string type;
    /// The place of a scene object's parent or a component's owner, which comes earlier; 0 for the first object.
    uint32_t parent = 0;
};

/// Write the table, and then one value for each of its objects.
class DocumentWriter {
public:
    std::function<ObjectAddress(const Ref<Object>&)> addressOf;
    /// Stores the bytes, and gives their name.
    std::function<std::string(const Blob&)> keepBlob;

    void WriteTable(const std::vector<ObjectEntry>& table);
    void WriteValue(const Value& value);
    const std::string& Bytes() const { return m_bytes; }

private:
    void WriteNumber(uint64_t number);
    void WriteText(const std::string& text);
    void WriteName(const std::string& name);
    void WriteReal(double real);

    std::string m_bytes;
    std::map<std::string, size_t> m_names;
};

/// Reads in the order of writing. Throws `Error` at whatever is cut, malformed or beyond the limits.
class DocumentReader {
public:
    explicit DocumentReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::function<Ref<Object>(ObjectAddress)> objectAt;
    std::function<Blob(const std::string&)> blobNamed;

    std::vector<ObjectEntry> ReadTable();
    Value ReadValue() { return ReadValue(0); }
    void ExpectEnd() const;

    size_t ValuesRead() const { return m_valuesRead; }

private:
    Value ReadValue(int depth);
    std::string_view Take(uint64_t count);
    uint64_t ReadNumber();
    uint32_t ReadPlace();
    std::string ReadText();
    std::string ReadName();
    template <class Real>
    Real ReadReal();

    std::string m_bytes;
    size_t m_offset = 0;
    size_t m_valuesRead = 0;
    std::vector<std::string> m_names;
};

/// The names of an archive's entries.
namespace PackageEntries {

constexpr const char* INDEX = "index.json";
/// A package is made of parts, one a recipe, and each numbers its own documents.
std::string Document(uint32_t part, uint32_t document);
std::string BlobNamed(const std::string& sha256);

}

}
