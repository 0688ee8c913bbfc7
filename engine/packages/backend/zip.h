#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quorbel {

/// Reads the entries of a zip archive into memory, one at a time; nothing is ever unpacked to disk. Every failure is
/// an `Error`. Its directory is read once, as it opens, and only for what a read needs: names, sizes, checksums and
/// places, not the entries' dates.
class ZipReader {
public:
    /// Holds the file open, so it stays readable when the cache drops it.
    static std::unique_ptr<ZipReader> OpenFile(const std::string& path);
    static std::unique_ptr<ZipReader> OpenBytes(std::string bytes);

    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    /// The entry, checked against its stated size and checksum.
    std::string Read(const std::string& name, int64_t maxBytes) const;
    /// The entry's size, as its directory states it, without reading it. Throws as `Read` does for an entry that is
    /// missing or too large.
    uint64_t SizeOf(const std::string& name, int64_t maxBytes) const;

private:
    struct Entry {
        uint64_t header = 0, packedSize = 0, size = 0;
        uint32_t checksum = 0;
        uint16_t flags = 0, method = 0;
    };

    ZipReader() = default;
    /// Fills `m_entries` from the central directory, checking its counts and sizes against the limits.
    void ReadDirectory();
    /// The archive's bytes from `offset`, as many as `into` holds; false where it holds fewer.
    bool ReadAt(uint64_t offset, std::span<char> into) const;

    std::string m_bytes;
    int m_file = -1;
    uint64_t m_size = 0;
    std::unordered_map<std::string, Entry> m_entries;
};

/// An archive's entries: name to bytes.
using ZipEntries = std::map<std::string, std::string_view>;

/// The same entries always give the same bytes. What is compressed already (PNG, Ogg, FLAC) is stored as it is.
std::string WriteZip(const ZipEntries& entries);

}
