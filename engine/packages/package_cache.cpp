/*
 * Keeps a catalogue file and, in a folder for each label, archives named by their SHA-256. A
 * download is written to the path from IncomingPathOf, and Admit then checks it, renames it to its
 * final name and deletes its neighbours. Has and Admit share m_checkedPaths, so an archive that
 * either has hashed is not hashed again by this object. Methods that write, or that look into a
 * label's folder, call ClearWayTo first.
 */
#include "engine/packages/package_cache.h"

#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/limits.h"
#include "engine/store/files.h"

namespace Quorbel {
namespace {

constexpr const char* ARCHIVES = "archives";

/// A label comes from the server, so it is never a file name itself.
std::string FolderNameOf(const std::string& label) {
    // The same label gives the same 24 characters each time, which is how KeepCatalog recognises
    // the folders of listed labels.
    return Sha256(label).substr(0, 24);
}

}

PackageCache::PackageCache(std::string folder) : m_folder(std::move(folder)) {}

// The path must begin with m_folder, whose length is cut off unchecked.
void PackageCache::ClearWayTo(const std::string& path, Files::Kind kind) const {
    const auto clear = [](const std::string& place, Files::Kind wanted) {
        const Files::Kind found = Files::KindOf(place);
        if (found == Files::Kind::None || found == wanted)
            return;
        Log::Warning("[Packages] {} stood in the way in the cache and has been removed", place);
        if (found == Files::Kind::Folder)
            Files::RemoveAll(place);
        else
            Files::Remove(place);
    };
    // The cache folder itself may be a link to a folder elsewhere.
    if (!Files::IsFolder(m_folder))
        clear(m_folder, Files::Kind::Folder);
    // With the folder "cache" and the path "cache/archives/ab/x.zip", the rest is
    // "/archives/ab/x.zip". The search starts at 1 to skip the leading slash, so "cache/archives"
    // and then "cache/archives/ab" are cleared as folders, and the full path last. Going from the
    // outside in means that a parent is real before anything below it is looked at.
    std::string_view rest = std::string_view(path).substr(m_folder.size());
    std::string place = m_folder;
    for (size_t slash = rest.find('/', 1); slash != std::string_view::npos; slash = rest.find('/', slash + 1)) {
        place = m_folder + std::string(rest.substr(0, slash));
        clear(place, Files::Kind::Folder);
    }
    clear(path, kind);
}

bool PackageCache::HasLastCatalog() const {
    // Reads and parses the whole file, so true means that the catalogue is usable, not just that a
    // file is there.
    return ReadLastCatalog(false).has_value();
}

std::optional<Catalog> PackageCache::LastCatalog() const {
    return ReadLastCatalog(true);
}

// A file that can't be read gives none silently; only one that fails to parse is logged, and only
// with `tellDamage`.
std::optional<Catalog> PackageCache::ReadLastCatalog(bool tellDamage) const {
    auto text = Files::Read(Files::Join(m_folder, Catalog::FILE_NAME), PackageLimits::CATALOG_BYTES);
    if (!text)
        return std::nullopt;
    try {
        return Catalog::Parse(*text);
    } catch (const Error& error) {
        if (tellDamage)
            Log::Warning("[Packages] The cached {}", error.what());
        return std::nullopt;
    }
}

bool PackageCache::KeepCatalog(const Catalog& catalog) {
    std::string path = Files::Join(m_folder, Catalog::FILE_NAME);
    std::string text = catalog.Dump();
    // A missing file reads as an empty optional, which equals no text, so the first catalogue goes
    // on to be written.
    if (Files::Read(path, PackageLimits::CATALOG_BYTES) == text)
        return true;
    ClearWayTo(path);
    if (!Files::Write(path, text))
        return false;

    // Archives are swept only after the write: if that fails, the old catalogue still stands and
    // so must the archives that it lists.
    std::set<std::string> listed;
    for (const CatalogEntry& entry : catalog.entries)
        listed.insert(FolderNameOf(entry.label));
    std::string archives = Files::Join(m_folder, ARCHIVES);
    ClearWayTo(archives, Files::Kind::Folder);
    for (const std::string& name : Files::NamesIn(archives)) {
        if (!listed.contains(name))
            Files::RemoveAll(Files::Join(archives, name));
    }
    return true;
}

bool PackageCache::Has(const CatalogEntry& entry) {
    std::string path = PathOf(entry);
    ClearWayTo(path);
    auto size = Files::SizeOf(path);
    if (!size)
        return false;
    // The path contains both label and hash, so two labels with the same archive have their copies
    // checked separately.
    if (m_checkedPaths.contains(path) || Sha256OfFile(path) == entry.sha256) {
        m_checkedPaths.insert(path);
        return size == entry.size;
    }
    Log::Warning("[Packages] The cached archive of \"{}\" is damaged and has been dropped", entry.label);
    Files::Remove(path);
    return false;
}

std::optional<CatalogEntry> PackageCache::Superseded(const CatalogEntry& entry) {
    ClearWayTo(FolderOf(entry.label), Files::Kind::Folder);
    for (const std::string& name : Files::NamesIn(FolderOf(entry.label))) {
        CatalogEntry older = entry;
        // "<hash>.zip" gives the hash. In "<hash>.incoming" nothing is found, so the whole name is
        // kept and fails IsSha256: an unfinished download is never offered.
        older.sha256 = name.substr(0, name.rfind(".zip"));
        if (!IsSha256(older.sha256) || older.sha256 == entry.sha256)
            continue;
        // The old size is recorded nowhere else, so it is taken from the file; the size test in
        // Has then passes and the hash decides.
        older.size = Files::SizeOf(PathOf(older)).value_or(0);
        if (Has(older))
            return older;
    }
    return std::nullopt;
}

std::string PackageCache::PathOf(const CatalogEntry& entry) const {
    return Files::Join(FolderOf(entry.label), entry.sha256 + ".zip");
}

std::string PackageCache::IncomingPathOf(const CatalogEntry& entry) const {
    std::string path = Files::Join(FolderOf(entry.label), entry.sha256 + ".incoming");
    ClearWayTo(path);
    return path;
}

void PackageCache::Admit(const CatalogEntry& entry) {
    std::string incoming = IncomingPathOf(entry);
    std::string path = PathOf(entry);

    const char* fault = nullptr;
    ClearWayTo(path);
    // A missing download has no size and so fails here. The cheap test comes before the hash, and
    // the rename runs only when both have passed.
    if (Files::SizeOf(incoming) != entry.size)
        fault = "its size is not the catalogue's";
    else if (Sha256OfFile(incoming) != entry.sha256)
        fault = "its hash is not the catalogue's";
    else if (!Files::Rename(incoming, path))
        fault = "it can't be moved into the cache";
    if (fault) {
        Files::Remove(incoming);
        throw Error(fault);
    }

    m_checkedPaths.insert(path);
    std::string folder = FolderOf(entry.label);
    // The old archives go only once the new one is in place, so a stop in between leaves one
    // archive too many rather than none.
    for (const std::string& name : Files::NamesIn(folder)) {
        if (name != Files::NameOf(path))
            Files::Remove(Files::Join(folder, name));
    }
}

void PackageCache::Drop(const std::string& label) {
    Files::RemoveAll(FolderOf(label));
}

void PackageCache::DropAll() {
    Files::RemoveAll(Files::Join(m_folder, ARCHIVES));
}

std::string PackageCache::FolderOf(const std::string& label) const {
    return Files::Join(Files::Join(m_folder, ARCHIVES), FolderNameOf(label));
}

}
