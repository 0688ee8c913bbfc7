#pragma once

#include "engine/net/net.h"
#include "engine/packages/package.h"
#include "engine/packages/package_cache.h"

#include <chrono>

namespace Quorbel {

/// The transfer of one archive into the cache, shared by all who wait for it.
struct ArchiveFetch {
    CatalogEntry entry;
    Transfer transfer;
    bool done = false;
    std::string failure; ///< Empty when it succeeded.
};

/// What stands behind `Packages` for one run of the engine: the catalogue, the cache and the open archives.
class ContentStore {
public:
    static ContentStore& Current();
    /// Whether the catalogue or an archive is on its way; false when nothing has used the store.
    static bool IsFetching();
    ContentStore();
    ~ContentStore();

    std::function<std::string()> addressSource;
    /// Initialisations that wait for the catalogue.
    int catalogsAwaited = 0;
    /// What the last check for an update found to be the server's catalogue.
    std::optional<Catalog> checked;

    PackageCache& Cache() { return m_cache; }
    /// None before initialisation.
    const std::optional<Catalog>& CatalogInUse() const { return m_catalog; }
    /// Also keeps it as the last good one.
    void Use(Catalog catalog);
    /// Throws before initialisation, and when the catalogue has no such label or key.
    std::vector<CatalogEntry> Require(const std::string& labelOrKey) const;

    /// Starts the catalogue's transfer, or joins the one under way. With a last good catalogue, one that has just run
    /// out of time is given again in place of a new wait.
    Transfer FetchCatalog();
    /// Starts the archive's transfer, or joins the one under way.
    std::shared_ptr<const ArchiveFetch> Fetch(const CatalogEntry& entry);
    /// The last transfer of that archive, when it has failed; none otherwise.
    std::shared_ptr<const ArchiveFetch> FailedFetchOf(const CatalogEntry& entry) const;

    /// Makes the label the first choice for a key that several packages hold.
    void Prefer(const std::string& label);
    /// The package to load that key from. Throws when there is none.
    CatalogEntry HolderOf(const std::string& key);
    /// The archive must be in the cache.
    Package& Open(const CatalogEntry& entry);
    /// The package, where it is open already; null otherwise.
    Package* Opened(const CatalogEntry& entry);

private:
    NetRequest RequestFor(const std::string& path, int64_t maxBytes) const;
    void Finish(ArchiveFetch& fetch);

    std::string m_temporaryFolder; ///< Holds the cache of a run that keeps nothing.
    PackageCache m_cache;
    std::optional<Catalog> m_catalog;
    Transfer m_catalogFetch;
    std::chrono::steady_clock::time_point m_catalogFetchStarted;
    std::map<std::string, std::shared_ptr<ArchiveFetch>> m_fetchOfLabel;
    std::map<std::string, std::unique_ptr<Package>> m_packageOfHash;
    std::map<std::string, int> m_preferenceOfLabel;
    int m_lastPreference = 0;
};

}
