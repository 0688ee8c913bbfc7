/*
 * Runs content operations as coroutines over one shared store. Operations that need the catalogue
 * await its initialisation, look up entries by label or key, then check the cache and wait frame
 * by frame for archives it lacks. A failed fetch falls back on the superseded archive where the
 * cache has one, and throws otherwise. Since another operation can change the store during any
 * wait, state is read again or held as a copy afterwards.
 */
#include "engine/packages/packages.h"

#include "engine/packages/content_store.h"
#include "engine/packages/download_state.h"
#include "engine/routine/routine.h"

#include <algorithm>

namespace Quorbel {
namespace {

ContentStore& Store() {
    return ContentStore::Current();
}

// A type of its own, so that `CheckForUpdate` can take an unanswered request for being offline
// while an oversized or malformed catalogue still reaches the caller as an error.
struct ServerUnreachable : Error {
    using Error::Error;
};

Task<Catalog> FetchCatalog() {
    Transfer transfer = Store().FetchCatalog();
    while (!transfer.IsDone())
        co_await NextFrame();

    const NetResponse& response = transfer.Response();
    // Tested before the general failure, which would otherwise report it as an unreachable server
    // and let `CheckForUpdate` pass over it.
    if (response.result == NetResult::TooLarge)
        throw Error(Format("{} is too large", Catalog::FILE_NAME));
    if (!response.Succeeded())
        throw ServerUnreachable(Format("{} can't be fetched: {}", Catalog::FILE_NAME, response.error));
    co_return Catalog::Parse(response.body);
}

// Starts every missing archive at once and then waits for all of them together. The parameters are
// values because the coroutine goes on after the call that started it.
Task<> FetchMissing(std::string labelOrKey, std::shared_ptr<DownloadState> state) {
    co_await Packages::Initialize();

    std::vector<std::shared_ptr<const ArchiveFetch>> fetches;
    double totalBytes = 0;
    for (const CatalogEntry& entry : Store().Require(labelOrKey)) {
        // Only a package asked for by its own label becomes the preferred one. One that comes
        // along for a key or for another label leaves the preference alone.
        if (entry.label == labelOrKey)
            Store().Prefer(entry.label);
        if (!Store().Cache().Has(entry)) {
            fetches.push_back(Store().Fetch(entry));
            totalBytes += entry.size;
        }
    }

    // With nothing to fetch this is true at once, so the division by `totalBytes` below isn't
    // reached.
    while (!std::ranges::all_of(fetches, &ArchiveFetch::done)) {
        co_await NextFrame();
        double receivedBytes = 0;
        for (const auto& fetch : fetches)
            receivedBytes += fetch->transfer.ReceivedBytes();
        // The lower bound is the progress so far, so it never runs backwards: after 30 of 120
        // bytes it is 0.25, and stays there if the count drops to 20.
        state->progress = std::clamp(static_cast<float>(receivedBytes / totalBytes), state->progress, 1.0f);
    }
    // Failures are looked at only when all fetches have ended, so one bad archive doesn't keep the
    // others from finishing.
    for (const auto& fetch : fetches) {
        if (fetch->failure.empty())
            continue;
        if (!Store().Cache().Superseded(fetch->entry))
            throw Error(fetch->failure);
        Log::Warning("[Packages] {}; the last good one is used", fetch->failure);
    }
}

/// Starts reading the key's document beside the game while its load waits for the next frame, where its package is
/// open already.
void ReadAhead(const std::string& key) {
    if (!Packages::IsInitialized())
        return;
    try {
        if (Package* package = Store().Opened(Store().HolderOf(key)))
            package->ReadAhead(key);
    } catch (const Error&) {
        // The load tells it.
    }
}

// Nobody awaits this task, so an `Error` ends up in the shared state, where the download's handle
// can find it.
Task<> RunDownload(std::string labelOrKey, std::shared_ptr<DownloadState> state) {
    try {
        co_await FetchMissing(std::move(labelOrKey), state);
        // Set here as well, because the loop that counts bytes doesn't run when everything is
        // cached.
        state->progress = 1;
    } catch (const Error& error) {
        state->failure = error.what();
        Log::Error("[Packages] {}", state->failure);
    }
    // Set before the listeners are called, so that they see a finished download. The list is
    // emptied first, so a listener that adds another doesn't change the one being walked.
    state->done = true;
    for (const auto& listener : std::exchange(state->listeners, {}))
        Guard([&] { listener(PackageDownload(state)); });
}

}

void ThrowWrongAssetType(const Ref<Object>& asset, const std::string& key) {
    throw Error(Format("The content \"{}\" is a {}, which is not the type asked for", key, Types::NameOf(*asset)));
}

void Packages::SetAddressSource(std::function<std::string()> source) {
    Store().addressSource = std::move(source);
}

Task<> Packages::Initialize() {
    if (IsInitialized()) {
        // Even with nothing to do it waits a frame, which keeps the promise that no operation
        // completes in the frame that asked.
        co_await NextFrame();
        co_return;
    }

    std::optional<Catalog> catalog;
    std::string failure;
    // A count and not a flag, since several callers may each be waiting for a catalogue. Every way
    // out of the wait has to take its one off again.
    ++Store().catalogsAwaited;
    try {
        catalog = co_await FetchCatalog();
    } catch (const Error& error) {
        failure = error.what();
    } catch (...) {
        --Store().catalogsAwaited;
        throw;
    }
    --Store().catalogsAwaited;
    // Another caller may have put a catalogue in use during the wait. That one stays, and this
    // result is dropped, even if it was a failure.
    if (IsInitialized())
        co_return;
    if (!catalog) {
        catalog = Store().Cache().LastCatalog();
        if (!catalog)
            throw Error(failure);
        Log::Warning("[Packages] {}; the last good one is used", failure);
    }
    Store().Use(std::move(*catalog));
}

bool Packages::IsInitialized() {
    return Store().CatalogInUse().has_value();
}

bool Packages::IsDownloading() {
    return ContentStore::IsFetching();
}

Task<List<std::string>> Packages::Locate(std::string labelOrKey) {
    co_await Initialize();
    List<std::string> labels;
    for (const CatalogEntry& entry : Store().CatalogInUse()->Locate(labelOrKey))
        labels.Add(entry.label);
    co_return labels;
}

Task<List<std::string>> Packages::KeysOf(std::string label) {
    co_await Initialize();
    List<std::string> keys;
    for (const CatalogEntry& entry : Store().CatalogInUse()->entries) {
        if (entry.label != label)
            continue;
        for (const std::string& key : entry.keys)
            keys.Add(key);
    }
    co_return keys;
}

Task<bool> Packages::CheckForUpdate() {
    co_await Initialize();
    // Forgotten before the fetch, so that a check that throws can't leave an older answer for
    // `UpdateCatalog` to use.
    Store().checked.reset();
    try {
        Catalog offered = co_await FetchCatalog();
        Store().checked = std::move(offered);
    } catch (const ServerUnreachable& error) {
        Log::Warning("[Packages] {}", error.what());
        // Storing the catalogue in use makes the comparison below say that nothing is new, and
        // makes the next `UpdateCatalog` change nothing without asking the server.
        Store().checked = Store().CatalogInUse();
    }
    co_return Store().checked != Store().CatalogInUse();
}

Task<> Packages::UpdateCatalog() {
    co_await Initialize();
    // A check's answer serves one update; the next update without a new check fetches again. If
    // that fetch throws, the catalogue in use is untouched.
    std::optional<Catalog> offered = std::exchange(Store().checked, std::nullopt);
    if (!offered)
        offered = co_await FetchCatalog();
    if (offered != Store().CatalogInUse())
        Store().Use(std::move(*offered));
}

Task<> Packages::ClearCache(std::string labelOrKey) {
    co_await Initialize();
    for (const CatalogEntry& entry : Store().Require(labelOrKey))
        Store().Cache().Drop(entry.label);
}

Task<int64_t> Packages::DownloadSize(std::string labelOrKey) {
    co_await Initialize();
    co_return DownloadSizeNow(labelOrKey);
}

// An archive counts in full until the cache has it: of 100, 250 and 40 bytes with the second
// cached, 140 remain.
int64_t Packages::DownloadSizeNow(const std::string& labelOrKey) {
    int64_t bytes = 0;
    for (const CatalogEntry& entry : Store().Require(labelOrKey))
        bytes += Store().Cache().Has(entry) ? 0 : entry.size;
    return bytes;
}

PackageDownload Packages::Download(std::string labelOrKey) {
    // Shared by the running task and the returned handle, so either can outlast the other.
    auto state = std::make_shared<DownloadState>();
    RunDownload(std::move(labelOrKey), state);
    return PackageDownload(state);
}

Task<Ref<Object>> Packages::LoadObject(std::string key) {
    ReadAhead(key);
    co_await Initialize();
    // A copy, because the waits below leave time for another catalogue to come into use, and
    // because the fallback replaces it.
    CatalogEntry entry = Store().HolderOf(key);
    if (!Store().Cache().Has(entry)) {
        // With a last good copy at hand, one failure a run is enough: each load would wait for the server again.
        const std::optional<CatalogEntry> older = Store().Cache().Superseded(entry);
        // An earlier failure is reused only if there is an older archive to open. Without one,
        // each load tries the server again.
        std::shared_ptr<const ArchiveFetch> fetch = older ? Store().FailedFetchOf(entry) : nullptr;
        if (!fetch)
            fetch = Store().Fetch(entry);
        while (!fetch->done)
            co_await NextFrame();
        if (!fetch->failure.empty()) {
            if (!older)
                throw Error(fetch->failure);
            Log::Warning("[Packages] {}; the last good one is used", fetch->failure);
            entry = *older;
        }
    }
    co_return Store().Open(entry).Load(key);
}

Task<Ref<SceneObject>> Packages::Instantiate(std::string key, Ref<SceneObject> parent) {
    // Noted before the wait, because a parent destroyed meanwhile looks the same as none given,
    // and the copy would then be made without a parent.
    bool hasParent = static_cast<bool>(parent);
    Ref<SceneObject> original = co_await Load<SceneObject>(key);
    if (hasParent && !parent)
        throw Error(Format("The parent of \"{}\" was destroyed while it loaded", key));
    co_return original->Copy(parent);
}

void Packages::ReleaseInstance(const Ref<SceneObject>& instance) {
    if (instance)
        instance->Destroy();
}

}
