#pragma once

#include "engine/packages/catalog.h"
#include "engine/store/files.h"

#include <optional>
#include <set>

namespace Quorbel {

/// The content kept on the device: the last good catalogue and at most one archive a label. An archive has its final
/// name only once it has been checked, so a kill at any moment leaves the cache sound. The cache also mends itself:
/// whatever stands where it keeps something, of another kind than it keeps there, is removed on the way. It never
/// follows a link inside the folder, so nothing outside is touched.
class PackageCache {
public:
    explicit PackageCache(std::string folder);

    /// None when there is none, or it is damaged.
    std::optional<Catalog> LastCatalog() const;
    /// Whether `LastCatalog` has one, without a word when it is damaged.
    bool HasLastCatalog() const;
    /// Also drops the archives of labels that it no longer lists. False when it can't be written.
    bool KeepCatalog(const Catalog& catalog);

    /// Whether the archive is here, whole and unaltered. A damaged one is dropped. The hash is checked once a run.
    bool Has(const CatalogEntry& entry);
    /// `entry` as it was when its label was last downloaded, if that superseded archive is still here.
    std::optional<CatalogEntry> Superseded(const CatalogEntry& entry);
    std::string PathOf(const CatalogEntry& entry) const;

    /// Where a download of the archive goes, with the way there cleared.
    std::string IncomingPathOf(const CatalogEntry& entry) const;
    /// Moves that download into place and drops what it supersedes. Throws, leaving nothing of it, unless its size and
    /// hash are the entry's.
    void Admit(const CatalogEntry& entry);

    void Drop(const std::string& label);
    void DropAll();

private:
    std::string FolderOf(const std::string& label) const;
    std::optional<Catalog> ReadLastCatalog(bool tellDamage) const;
    /// Leaves real folders on the way from the cache folder to the path, and at the path nothing or a thing of that
    /// kind.
    void ClearWayTo(const std::string& path, Files::Kind kind = Files::Kind::File) const;

    std::string m_folder;
    std::set<std::string> m_checkedPaths;
};

}
