#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace Quorbel {

/// Reads the entries of a zip archive into memory, one at a time; nothing is ever unpacked to disk. Every failure is
/// an `Error`.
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

private:
    ZipReader() = default;
    void CheckSizes() const;

    std::string m_bytes;
    zip* m_zip = nullptr;
};

/// An archive's entries: name to bytes.
using ZipEntries = std::map<std::string, std::string_view>;

/// The same entries always give the same bytes. What is compressed already (PNG, Ogg, FLAC) is stored as it is.
std::string WriteZip(const ZipEntries& entries);

}
