/*
 * Holds the catalogue in use, downloads archives into the cache and opens them as packages. `Use`
 * must come before `Require` and `HolderOf`, which look labels and keys up in that catalogue.
 * `Fetch` starts or joins a transfer, `Finish` admits the file to the cache or records why it
 * could not, and `Open` reads the admitted archive. Fetches are tracked by label, since a label's
 * archive can be replaced, but open packages by hash, so labels with the same archive share one
 * package.
 */
#include "engine/packages/content_store.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/packages/limits.h"
#include "engine/packages/loaded.h"
#include "engine/store/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Quorbel {
namespace {

/// Short, because the last good catalogue is waiting behind it.
constexpr float CATALOG_TIMEOUT = 5;
/// Real seconds for the whole catalogue, however it trickles in. With a last good one to go on with, a cached game
/// waits for one of these; without one, it is worth waiting more.
constexpr float CATALOG_DEADLINE = 2;
constexpr float FIRST_CATALOG_DEADLINE = 20;
/// A catalogue that ran out of time answers the fetches begun this soon after its start, as a server that is down
/// would: a launch looks at the catalogue twice (the first fetch and the check for an update), and waits for the first
/// alone.
constexpr auto TIMED_OUT_CATALOG_STANDS = std::chrono::seconds(15);
/// An archive may take this long, and more for each MiB that it holds.
constexpr float ARCHIVE_DEADLINE = 300;
constexpr float ARCHIVE_DEADLINE_A_MIB = 10;

PerRun<ContentStore> current;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "quorbel-content-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Error("No folder can be made for the content");
    return path;
}

}

ContentStore& ContentStore::Current() {
    return *current;
}

bool ContentStore::IsFetching() {
    return current.IsInUse() &&
           (current->catalogsAwaited > 0 ||
            std::ranges::any_of(current->m_fetchOfLabel, [](const auto& fetch) { return !fetch.second->done; }));
}

// Exactly one of the two strings joined for the cache is empty: with no data folder set, the cache
// goes into the temporary one, which the destructor removes. `m_temporaryFolder` must stay
// declared before `m_cache`, as the cache's path is built from it.
ContentStore::ContentStore()
    : m_temporaryFolder(Engine::Settings().dataDir.empty() ? MakeTemporaryFolder() : ""),
      m_cache(Files::Join(m_temporaryFolder + Engine::Settings().dataDir, "content")) {}

ContentStore::~ContentStore() {
    if (!m_temporaryFolder.empty())
        Files::RemoveAll(m_temporaryFolder);
}

void ContentStore::Use(Catalog catalog) {
    m_catalog = std::move(catalog);
    if (!m_cache.KeepCatalog(*m_catalog))
        Log::Warning("[Packages] {} can't be written to the cache", Catalog::FILE_NAME);
}

std::vector<CatalogEntry> ContentStore::Require(const std::string& labelOrKey) const {
    if (!m_catalog)
        throw Error(Format("\"{}\" was asked for before the content was initialised", labelOrKey));
    std::vector<CatalogEntry> entries = m_catalog->Locate(labelOrKey);
    if (entries.empty())
        throw UnknownKeyError(labelOrKey);
    return entries;
}

NetRequest ContentStore::RequestFor(const std::string& path, int64_t maxBytes) const {
    std::string address = addressSource ? addressSource() : Engine::Settings().contentUrl;
    NetRequest request;
    request.url = address.ends_with('/') ? address + path : address + "/" + path;
    request.schemes = address.starts_with("file:") ? Schemes::File : Schemes::Web;
    request.maxBytes = maxBytes;
    return request;
}

Transfer ContentStore::FetchCatalog() {
    if (!m_catalogFetch.IsDone())
        return m_catalogFetch;
    const bool hasLastGood = m_catalog || m_cache.HasLastCatalog();
    // Counted from the start of the transfer, not its end: one that began at 0 s and gave up at 2
    // s is handed out again until 15 s, and a fetch at 16 s asks the server anew. After other
    // failures, or a timeout with no last good catalogue, the next call starts a new transfer at
    // once.
    if (hasLastGood && m_catalogFetch.Response().result == NetResult::TimedOut &&
        std::chrono::steady_clock::now() < m_catalogFetchStarted + TIMED_OUT_CATALOG_STANDS)
        return m_catalogFetch;

    NetRequest request = RequestFor(Catalog::FILE_NAME, PackageLimits::CATALOG_BYTES);
    request.connectTimeout = request.stallTimeout = CATALOG_TIMEOUT;
    request.totalTimeout = hasLastGood ? CATALOG_DEADLINE : FIRST_CATALOG_DEADLINE;
    request.headers = {{"Cache-Control", "no-cache"}};
    m_catalogFetch = Net::Start(std::move(request));
    m_catalogFetchStarted = std::chrono::steady_clock::now();
    return m_catalogFetch;
}

std::shared_ptr<const ArchiveFetch> ContentStore::Fetch(const CatalogEntry& entry) {
    std::shared_ptr<ArchiveFetch>& fetch = m_fetchOfLabel[entry.label];
    if (fetch && !fetch->done) {
        // The same label and hash mean the same file, so the callers share its transfer. Another
        // hash means that the label has a new archive, and the old transfer is given up.
        if (fetch->entry.sha256 == entry.sha256)
            return fetch;
        fetch->transfer.Cancel();
    }

    NetRequest request = RequestFor(entry.Path(), entry.size);
    request.outputPath = m_cache.IncomingPathOf(entry);
    // Only whole MiB count: 1.5 MiB gets 300 + 10 = 310 seconds, and less than one MiB gets 300.
    request.totalTimeout = ARCHIVE_DEADLINE + ARCHIVE_DEADLINE_A_MIB * static_cast<float>(entry.size >> 20);
    fetch = std::make_shared<ArchiveFetch>(entry);
    fetch->transfer = Net::Start(std::move(request), [this, started = fetch](const Transfer&) { Finish(*started); });
    return fetch;
}

std::shared_ptr<const ArchiveFetch> ContentStore::FailedFetchOf(const CatalogEntry& entry) const {
    auto found = m_fetchOfLabel.find(entry.label);
    if (found == m_fetchOfLabel.end())
        return nullptr;
    const std::shared_ptr<ArchiveFetch>& fetch = found->second;
    return fetch->done && !fetch->failure.empty() && fetch->entry.sha256 == entry.sha256 ? fetch : nullptr;
}

void ContentStore::Finish(ArchiveFetch& fetch) {
    // Set before anything can throw, so that a failed fetch counts as ended too and the next
    // `Fetch` starts a new one.
    fetch.done = true;
    try {
        if (m_fetchOfLabel[fetch.entry.label].get() != &fetch) {
            Files::Remove(m_cache.IncomingPathOf(fetch.entry));
            throw Error("a newer archive has taken its place");
        }
        if (!fetch.transfer.Succeeded())
            throw Error(fetch.transfer.Response().error);
        m_cache.Admit(fetch.entry);
    } catch (const Error& error) {
        fetch.failure = Format("The package \"{}\" ({}) can't be downloaded: {}", fetch.entry.label, fetch.entry.Path(),
                               error.what());
    }
}

void ContentStore::Prefer(const std::string& label) {
    m_preferenceOfLabel[label] = ++m_lastPreference;
}

CatalogEntry ContentStore::HolderOf(const std::string& key) {
    std::vector<CatalogEntry> holders = m_catalog.value().HoldersOf(key);
    if (holders.empty())
        throw UnknownKeyError(key);
    return std::ranges::max(holders, {}, [this](const CatalogEntry& entry) {
        // Preference decides first, and only between equals does a cached archive win. With "a"
        // preferred and then "b", "b" (2) beats "a" (1) even if only "a" is cached. Labels never
        // preferred stand at 0, and a full tie goes to the earliest in the catalogue.
        return std::pair(m_preferenceOfLabel[entry.label], Files::IsFile(m_cache.PathOf(entry)));
    });
}

Package& ContentStore::Open(const CatalogEntry& entry) {
    // Other packages that are no longer in use are closed here, so a reference from an earlier
    // call outlasts an `Open` of another archive only while its package is in use.
    std::erase_if(m_packageOfHash,
                  [&](const auto& open) { return open.first != entry.sha256 && !open.second->InUse(); });
    if (!m_packageOfHash.contains(entry.sha256))
        m_packageOfHash.emplace(entry.sha256, Package::OpenFile(entry.label, m_cache.PathOf(entry)));
    return *m_packageOfHash.at(entry.sha256);
}

Package* ContentStore::Opened(const CatalogEntry& entry) {
    const auto open = m_packageOfHash.find(entry.sha256);
    return open == m_packageOfHash.end() ? nullptr : open->second.get();
}

}
