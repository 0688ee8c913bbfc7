/*
 * Keeps made bytes on disk and hands them out again while their key stays the same. `Cached` looks
 * for a file named by the key's hash, and on a miss runs the maker and stores its result. `Prune`
 * relies on the file times that `Cached` renews at each hit. The rest describes the running
 * program and its libraries as text or a digest, which a caller can put into a key so that new
 * code misses the old entries.
 */
#include "content/kit/cache.h"

#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <unistd.h>

namespace Quorbel::Kit {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// An entry starts with the hash of the bytes that follow.
constexpr std::size_t HASH_LENGTH = 64;

/// Where the libraries loaded on first use are found: the packages installed, the loader's cache of what is where.
constexpr const char* LIBRARY_RECORDS[] = {"/var/lib/dpkg/status", "/etc/ld.so.cache"};

// Empty means that none was given, so passing an empty digest to `SetCodeDigest` brings back the
// program's own.
std::string g_codeDigest;

std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

fs::path CacheDirectory() {
    if (const char* chosen = std::getenv("QUORBEL_KIT_CACHE"); chosen && *chosen)
        return chosen;
#ifdef QUORBEL_BUILD_DIR
    return fs::path(QUORBEL_BUILD_DIR) / "kit-cache";
#else
    return "build/kit-cache";
#endif
}

std::optional<Bytes> ReadEntry(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // An entry of exactly 64 bytes passes, as it may hold an empty result; a shorter one can't
    // even hold its hash.
    if (error || size < HASH_LENGTH)
        return std::nullopt;

    std::string hash(HASH_LENGTH, '\0');
    Bytes bytes(size - HASH_LENGTH);
    std::ifstream file(path, std::ios::binary);
    file.read(hash.data(), HASH_LENGTH);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since its size was taken leaves the stream failed, so it counts as a miss
    // like a wrong hash.
    if (!file || hash != Sha256(AsText(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteEntry(const fs::path& path, const Bytes& bytes) {
    static std::atomic<unsigned> written = 0;
    fs::path draft = path;
    // The process number keeps processes apart and the counter keeps threads apart, so no two
    // writers share a draft. It lies beside the entry, so the rename stays within one folder.
    draft += "." + std::to_string(getpid()) + "." + std::to_string(written++);

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(draft, std::ios::binary);
    file << Sha256(AsText(bytes)) << AsText(bytes);
    // Closing writes out what is still buffered, so the check below also sees a disk that filled
    // up at the end.
    file.close();
    if (file)
        fs::rename(draft, path, error);
    // After a successful rename there is nothing left under this name; otherwise this clears away
    // the failed draft.
    fs::remove(draft, error);
}

/// A file by its path, size and time, which a new version of it changes.
std::string Identity(const fs::path& path) {
    std::error_code noSize, noTime;
    const auto size = fs::file_size(path, noSize);
    const auto time = fs::last_write_time(path, noTime).time_since_epoch().count();
    return Format("{} {} {}\n", path.string(), noSize ? 0 : size, noTime ? 0 : time);
}

}

Bytes Cached(std::string_view kind, std::string_view key, const std::function<Bytes()>& make) {
    const fs::path path = CacheDirectory() / kind / Sha256(key);
    if (auto kept = ReadEntry(path)) {
        std::error_code error;
        fs::last_write_time(path, fs::file_time_type::clock::now(), error);
        return std::move(*kept);
    }
    // No lock is held here, so two callers that miss the same key both make it, and the later
    // rename replaces the earlier entry. If `make` throws, nothing is stored.
    Bytes made = make();
    WriteEntry(path, made);
    return made;
}

void Prune(std::string_view kind, std::uintmax_t bytes, std::chrono::seconds spared) {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(CacheDirectory() / kind, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from `error`, so that an entry which vanishes during the walk is skipped and
        // doesn't end it.
        std::error_code gone;
        const auto size = it->file_size(gone);
        const auto used = it->last_write_time(gone);
        if (!gone && it->is_regular_file(gone)) {
            entries.push_back({used, size, it->path()});
            total += size;
        }
    }
    std::ranges::sort(entries, {}, &Entry::used);
    const auto lately = fs::file_time_type::clock::now() - spared;
    // Oldest first: with entries of 40, 30 and 50 and a limit of 90, removing the 40 brings 120
    // down to 80 and ends the loop. The first entry used lately ends it too, as those after it are
    // no older.
    for (const Entry& entry : entries) {
        if (total <= bytes || entry.used >= lately)
            break;
        fs::remove(entry.path, error);
        total -= entry.size;
    }
}

std::string LibrariesInUse() {
    std::error_code error;
    const fs::path self = fs::canonical("/proc/self/exe", error);
    std::set<std::string> paths;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A library is mapped in several pieces, one line each; the set keeps its path once and in
        // a steady order. Lines without a path, such as the heap's, are passed over.
        if (size_t slash = line.find('/'); slash != std::string::npos)
            paths.insert(line.substr(slash));
    }
    std::string text;
    for (const std::string& path : paths) {
        if (path != self.string())
            text += Identity(path);
    }
    for (const char* record : LIBRARY_RECORDS)
        text += Identity(record);
    const char* searched = std::getenv("LD_LIBRARY_PATH");
    return text + "LD_LIBRARY_PATH=" + (searched ? searched : "") + "\n";
}

std::string CodeDigest() {
    static const std::string OWN = [] {
        std::error_code error;
        return Sha256(Identity(fs::canonical("/proc/self/exe", error)) + LibrariesInUse());
    }();
    return g_codeDigest.empty() ? OWN : g_codeDigest;
}

void SetCodeDigest(std::string digest) {
    g_codeDigest = std::move(digest);
}

}
