#pragma once

#include "engine/packages/document.h"
#include "engine/packages/loaded_content.h"
#include "engine/packages/package.h"

#include <deque>

namespace Quorbel {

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
    };

    Ref<Object> ObjectAt(ObjectAddress address);
    void Begin(const std::string& name);
    void Fill(Unfilled& document);
    Blob BlobNamed(const std::string& sha256);

    Package& m_package;
    uint32_t m_part;
    std::map<std::string, LoadedContent::Objects> m_made;
    std::vector<std::string> m_orderMade;
    std::deque<Unfilled> m_unfilled;
    std::map<std::string, Blob> m_blobs;
    size_t m_objectCount = 0;
    size_t m_valueCount = 0;
};

}
