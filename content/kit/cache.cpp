#include "content/kit/cache.h"

#include "engine/packages/backend/sha256.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

namespace Quorbel::Kit {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// An entry starts with the hash of the bytes that follow.
constexpr std::size_t HASH_LENGTH = 64;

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
    if (error || size < HASH_LENGTH)
        return std::nullopt;

    std::string hash(HASH_LENGTH, '\0');
    Bytes bytes(size - HASH_LENGTH);
    std::ifstream file(path, std::ios::binary);
    file.read(hash.data(), HASH_LENGTH);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file || hash != Sha256(AsText(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteEntry(const fs::path& path, const Bytes& bytes) {
    static std::atomic<unsigned> written = 0;
    fs::path draft = path;
    draft += "." + std::to_string(getpid()) + "." + std::to_string(written++);

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(draft, std::ios::binary);
    file << Sha256(AsText(bytes)) << AsText(bytes);
    file.close();
    if (file)
        fs::rename(draft, path, error);
    fs::remove(draft, error);
}

}

Bytes Cached(std::string_view kind, std::string_view key, const std::function<Bytes()>& make) {
    const fs::path path = CacheDirectory() / kind / Sha256(key);
    if (auto kept = ReadEntry(path))
        return std::move(*kept);
    Bytes made = make();
    WriteEntry(path, made);
    return made;
}

}
