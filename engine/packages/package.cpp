/*
 * Turns an archive into a map from key to the part, document and object numbers in its index, and
 * starts a new Loader at that address for each load. Both factories pass a function rather than an
 * open archive, so the constructor opens it inside its own try and a failure there also names the
 * package. Loads meet through the weak references in m_loaded, which InUse looks through.
 */
#include "engine/packages/package.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/packages/backend/zip.h"
#include "engine/packages/limits.h"
#include "engine/packages/package_loader.h"

#include <algorithm>

namespace Quorbel {
namespace {

// The range is tested before the cast, which would otherwise wrap: 4294967296 would become 0 and
// lead to another place.
uint32_t AsPlace(const Json& number) {
    if (!number.IsInteger() || !std::in_range<uint32_t>(number.AsInteger()))
        throw Error("a key has no proper place");
    return static_cast<uint32_t>(number.AsInteger());
}

}

std::unique_ptr<Package> Package::OpenFile(const std::string& name, const std::string& path) {
    return std::make_unique<Package>(name, [&] { return ZipReader::OpenFile(path); });
}

std::unique_ptr<Package> Package::OpenBytes(const std::string& name, std::string bytes) {
    // The capture by reference holds because the constructor calls the function before it returns,
    // while `bytes` still exists.
    return std::make_unique<Package>(name, [&] { return ZipReader::OpenBytes(std::move(bytes)); });
}

Package::Package(std::string name, const std::function<std::unique_ptr<ZipReader>()>& open) : m_name(std::move(name)) {
    try {
        m_archive = open();
        std::optional<Json> index = Json::TryParse(m_archive->Read(PackageEntries::INDEX, PackageLimits::INDEX_BYTES));
        if (!index || (*index)["format"] != Json(PackageLimits::FORMAT) || !(*index)["keys"].IsArray())
            throw Error(
                Format("{} is malformed, or of a format that this library does not read", PackageEntries::INDEX));
        for (const Json& key : (*index)["keys"].Items())
            m_placeOfKey[key["key"].AsText()] = {AsPlace(key["part"]), AsPlace(key["document"]),
                                                 AsPlace(key["object"])};
    } catch (const Error& error) {
        throw Error(Format("The package \"{}\" can't be opened: {}", m_name, error.what()));
    }
}

Package::~Package() = default;

std::vector<std::string> Package::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, place] : m_placeOfKey)
        keys.push_back(key);
    return keys;
}

Ref<Object> Package::Load(const std::string& key) {
    try {
        auto found = m_placeOfKey.find(key);
        if (found == m_placeOfKey.end())
            throw Error("it has no such key");
        const Place& place = found->second;
        // The Loader is a temporary: when filling throws, its destructor discards what it made
        // before the catch adds the key and package name.
        return Loader(*this, place.part).Load({place.document, place.object});
    } catch (const std::exception& error) {
        throw Error(Format("\"{}\" can't be loaded from the package \"{}\": {}", key, m_name, error.what()));
    }
}

bool Package::InUse() const {
    // The first object stands for its whole document, as it does in the Loader. MakeObjects makes
    // one from table entry 0, so a recorded list is never empty.
    return std::ranges::any_of(m_loaded, [](const auto& loaded) { return static_cast<bool>(loaded.second.front()); });
}

}
