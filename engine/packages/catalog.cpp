/*
 * Turns the text of a catalogue into checked entries and back, and answers which entries have a
 * label or hold a key. Parsing refuses the whole text at the first fault, so a `Catalog` that
 * comes from it has distinct labels, hashes that pass `IsSha256` and sizes from 1 to the archive
 * limit. Lookups are linear scans that return copies of the entries.
 */
#include "engine/packages/catalog.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/limits.h"

#include <algorithm>
#include <set>

namespace Quorbel {
namespace {

CatalogEntry ParseEntry(const Json& json) {
    if (!json["label"].IsText() || json["label"].AsText().empty())
        throw Error("a package has no label");

    CatalogEntry entry;
    entry.label = json["label"].AsText();
    if (!json["sha256"].IsText() || !IsSha256(json["sha256"].AsText()))
        throw Error(Format("\"{}\" has no proper sha256", entry.label));
    entry.sha256 = json["sha256"].AsText();

    // A missing or non-integer size becomes 0, which the range test refuses together with negative
    // ones. The content store later uses the size as the download's byte limit and in its
    // deadline.
    entry.size = json["size"].IsInteger() ? json["size"].AsInteger() : 0;
    if (entry.size <= 0 || entry.size > PackageLimits::ARCHIVE_BYTES)
        throw Error(Format("the size of \"{}\" is missing or too large", entry.label));

    if (!json["keys"].IsArray() || !std::ranges::all_of(json["keys"].Items(), &Json::IsText))
        throw Error(Format("\"{}\" has no proper list of keys", entry.label));
    for (const Json& key : json["keys"].Items())
        entry.keys.push_back(key.AsText());
    return entry;
}

Catalog ParseCatalog(std::string_view text) {
    if (std::ssize(text) > PackageLimits::CATALOG_BYTES)
        throw Error("it is too large");
    Json json = Json::Parse(text);
    if (json["format"] != Json(PackageLimits::FORMAT))
        throw Error("its format is not one that this library reads");
    if (!json["packages"].IsArray())
        throw Error("it has no list of packages");

    Catalog catalog;
    std::set<std::string> labels;
    for (const Json& item : json["packages"].Items()) {
        // The reference is used only before the next `emplace_back`, which may move the entries.
        const CatalogEntry& entry = catalog.entries.emplace_back(ParseEntry(item));
        if (!labels.insert(entry.label).second)
            throw Error(Format("\"{}\" is listed twice", entry.label));
    }
    return catalog;
}

}

Catalog Catalog::Parse(std::string_view text) {
    try {
        return ParseCatalog(text);
    } catch (const Error& error) {
        // The inner messages don't name the file, so it is put in front here: "catalog.json is
        // malformed: it is too large".
        throw Error(Format("{} is malformed: {}", FILE_NAME, error.what()));
    }
}

std::string Catalog::Dump() const {
    Json packages = Json::Array();
    for (const CatalogEntry& entry : entries) {
        Json keys = Json::Array();
        for (const std::string& key : entry.keys)
            keys.Add(key);
        Json item = Json::Object();
        item.Set("label", entry.label).Set("sha256", entry.sha256).Set("size", entry.size).Set("keys", keys);
        packages.Add(item);
    }
    return Json::Object().Set("format", PackageLimits::FORMAT).Set("packages", packages).Dump(1) + "\n";
}

std::vector<CatalogEntry> Catalog::Locate(std::string_view labelOrKey) const {
    // A label wins over a key of the same text: if "a" is one package's label and another's key,
    // only the labelled one is returned.
    auto labelled = std::ranges::find(entries, labelOrKey, &CatalogEntry::label);
    return labelled != entries.end() ? std::vector{*labelled} : HoldersOf(labelOrKey);
}

std::vector<CatalogEntry> Catalog::HoldersOf(std::string_view key) const {
    std::vector<CatalogEntry> holders;
    for (const CatalogEntry& entry : entries) {
        if (std::ranges::find(entry.keys, key) != entry.keys.end())
            holders.push_back(entry);
    }
    return holders;
}

}
