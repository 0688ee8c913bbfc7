#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

/// One label of the catalogue: its archive and the keys that the archive holds.
struct CatalogEntry {
    std::string label;
    std::string sha256;
    int64_t size = 0;
    std::vector<std::string> keys;

    /// The archive's place below the content address.
    std::string Path() const { return "packages/" + sha256 + ".zip"; }

    bool operator==(const CatalogEntry&) const = default;
};

/// What a content server offers.
struct Catalog {
    static constexpr const char* FILE_NAME = "catalog.json";

    std::vector<CatalogEntry> entries;

    /// Throws an `Error` that names the fault unless the text is a whole, well-formed catalogue.
    static Catalog Parse(std::string_view text);
    std::string Dump() const;

    /// The entry of that label or, when there is none, every entry that holds that key.
    std::vector<CatalogEntry> Locate(std::string_view labelOrKey) const;
    std::vector<CatalogEntry> HoldersOf(std::string_view key) const;

    bool operator==(const Catalog&) const = default;
};

}
