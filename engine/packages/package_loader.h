#pragma once

#include "engine/packages/document.h"
#include "engine/packages/loaded_content.h"
#include "engine/packages/package.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

namespace Quorbel {

/// A document read and parsed beside the game, whose references are not yet made into objects: each is an absent
/// value, found by its place among all the values of the document in the order read.
struct Package::Ahead {
    struct Reference {
        size_t value; ///< Counting from 1, as DocumentReader::ValuesRead does.
        ObjectAddress address;
    };

    Ahead(std::shared_ptr<const ZipReader> archive, uint32_t part, std::string name)
        : archive(std::move(archive)), part(part), name(std::move(name)) {}

    /// Reads the document, unless that has begun already: on the thread beside the game, or on the main thread where
    /// the load comes before that thread has come to it. With `follows`, the documents that it refers to are read
    /// after it too, and those that they refer to, but for those in `loaded`.
    void Read();
    /// Once it has been read; false where it could not be. Those that it refers to and that are not read yet are left
    /// to the load.
    bool Take();

    const std::shared_ptr<const ZipReader> archive;
    const uint32_t part;
    const std::string name;
    bool follows = false;
    std::set<std::string> loaded; ///< Documents whose objects lived when it was asked for.
    std::mutex mutex;
    std::condition_variable ended;
    bool begun = false;
    bool taken = false; ///< A load waits for it: no more of the documents that it refers to are begun.
    bool done = false;
    bool failed = false;

    std::vector<ObjectEntry> table;
    std::vector<Value> values; ///< One for each object.
    std::vector<size_t> ends;  ///< The values read once each object's were.
    std::vector<Reference> references;
    std::map<std::string, Blob> blobs;          ///< By their names.
    std::vector<std::shared_ptr<Ahead>> others; ///< Read after it, where it follows its references.

private:
    bool Parse();
    void ReadOthers();
};

/// One load from a package. A document's objects are made when something first refers to them and filled in later, so
/// references may form rings and chains of any length.
class Package::Loader {
public:
    Loader(Package& package, uint32_t part) : m_package(package), m_part(part) {}
    /// Frees all that it made, unless `Load` succeeded.
    ~Loader();

    Ref<Object> Load(ObjectAddress address);

private:
    struct Unfilled {
        std::string name;
        DocumentReader reader;
        std::shared_ptr<Ahead> ahead; ///< Whose values are filled in, where it was read ahead.
    };

    Ref<Object> ObjectAt(ObjectAddress address);
    void Begin(const std::string& name);
    /// Takes the document read ahead, where there is one and it could be read.
    bool BeginAhead(const std::string& name);
    void Fill(Unfilled& document);
    void FillAhead(Unfilled& document);
    /// Makes the references among `value` and what it holds into objects, the next of `references` first.
    void Resolve(Value& value, size_t& place, const std::vector<Ahead::Reference>& references, size_t& next);
    Blob BlobNamed(const std::string& sha256);

    Package& m_package;
    uint32_t m_part;
    std::map<std::string, LoadedContent::Objects> m_made;
    std::vector<std::string> m_orderMade;
    std::deque<Unfilled> m_unfilled;
    std::map<std::string, Blob> m_blobs;
    size_t m_objectCount = 0;
    size_t m_valueCount = 0;
    /// The values of a document read ahead that FillAhead made into references.
    std::vector<Value*> m_resolved;
    /// The documents read after one read ahead, by their names, for as long as the load runs.
    std::map<std::string, std::shared_ptr<Ahead>> m_aheadOthers;
};

}
