#pragma once

#include "engine/core/ref.h"

#include <map>
#include <string>
#include <vector>

namespace Quorbel {

/// Some keys and all that they lead to, saved. Parts refer to nothing of each other, so they can be made apart.
struct PackagePart {
    struct Key {
        std::string key;
        uint32_t document = 0;
        uint32_t object = 0;
    };

    std::vector<Key> keys;
    std::vector<std::string> documents;
    std::map<std::string, std::string> blobs; ///< By their SHA-256.

    /// The same objects always give the same bytes. Throws `Error` at what no package may hold: an object of the live
    /// scene, or a class without CONTENT_FIELDS of its own.
    static PackagePart Save(const std::map<std::string, Ref<Object>>& objectOfKey);
};

/// The archive of those parts. Throws `Error` when two of them have the same key.
std::string WritePackage(const std::vector<PackagePart>& parts);

}
