#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorbel {

class ZipReader;

/// An open archive. A load reads only the documents and blobs that its key leads to. Every failure is an `Error` that
/// names the package, and leaves it as usable as it was.
class Package {
public:
    /// `name` is for messages.
    static std::unique_ptr<Package> OpenFile(const std::string& name, const std::string& path);
    static std::unique_ptr<Package> OpenBytes(const std::string& name, std::string bytes);
    Package(std::string name, const std::function<std::unique_ptr<ZipReader>()>& open);
    ~Package();

    bool Has(const std::string& key) const { return m_placeOfKey.contains(key); }
    /// Sorted.
    std::vector<std::string> Keys() const;

    /// The asset or the inert template of that key. What earlier loads made is shared for as long as it lives.
    Ref<Object> Load(const std::string& key);
    /// Reads and parses the document that a load of that key begins with on a thread beside the game, for the next
    /// load that needs it, which then only makes and fills its objects. Nothing where the key is unknown or the
    /// document's objects are loaded already. A document that can't be read ahead is read by the load, which tells why.
    void ReadAhead(const std::string& key);
    /// Whether anything loaded from it still lives.
    bool InUse() const;

private:
    class Loader;
    struct Ahead;
    struct Place {
        uint32_t part;
        uint32_t document;
        uint32_t object;
    };

    std::string m_name;
    /// Shared with the bytes that are left stored in it.
    std::shared_ptr<const ZipReader> m_archive;
    std::map<std::string, Place> m_placeOfKey;
    /// By the document's entry name.
    std::map<std::string, std::vector<Weak<Object>>> m_loaded;
    /// Documents read ahead and not yet taken by a load, by their entry name.
    std::map<std::string, std::shared_ptr<Ahead>> m_ahead;
};

}
