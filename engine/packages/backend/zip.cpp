#include "engine/packages/backend/zip.h"

#include "engine/core/log.h"
#include "engine/packages/limits.h"
#include "engine/store/files.h"

#include <zip.h>

#include <set>

namespace Quorbel {
namespace {

constexpr zip_uint16_t FIRST_OF_JANUARY_1980 = 1 << 5 | 1;
constexpr zip_uint32_t FAST_DEFLATE = 1;

struct ZipError {
    zip_error_t value;

    ZipError() { zip_error_init(&value); }
    ~ZipError() { zip_error_fini(&value); }
};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive shares the source with the caller.
zip_t* Open(const Source& source, int flags, ZipError& error) {
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, &error.value) : nullptr;
    if (!archive)
        throw Error(Format("not a whole zip archive ({})", zip_error_strerror(&error.value)));
    zip_source_keep(source.get());
    return archive;
}

bool IsCompressed(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("OggS") || bytes.starts_with("fLaC");
}

bool AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    zip_int32_t method = IsCompressed(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, FAST_DEFLATE) == 0 &&
           zip_file_set_dostime(archive, index, 0, FIRST_OF_JANUARY_1980, 0) == 0;
}

}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path) {
    auto size = Files::SizeOf(path);
    if (!size)
        throw Error(Format("there is no file {}", path));
    if (*size > PackageLimits::ARCHIVE_BYTES)
        throw Error("the archive is too large");

    std::unique_ptr<ZipReader> reader(new ZipReader);
    ZipError error;
    Source source(zip_source_file_create(path.c_str(), 0, -1, &error.value), zip_source_free);
    reader->m_zip = Open(source, ZIP_RDONLY, error);
    reader->CheckSizes();
    return reader;
}

std::unique_ptr<ZipReader> ZipReader::OpenBytes(std::string bytes) {
    std::unique_ptr<ZipReader> reader(new ZipReader);
    reader->m_bytes = std::move(bytes);
    ZipError error;
    Source source(zip_source_buffer_create(reader->m_bytes.data(), reader->m_bytes.size(), 0, &error.value),
                  zip_source_free);
    reader->m_zip = Open(source, ZIP_RDONLY, error);
    reader->CheckSizes();
    return reader;
}

ZipReader::~ZipReader() {
    if (m_zip)
        zip_discard(m_zip);
}

void ZipReader::CheckSizes() const {
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    if (count > PackageLimits::ARCHIVE_ENTRIES)
        throw Error("the archive has too many entries");

    zip_uint64_t room = PackageLimits::UNPACKED_BYTES;
    std::set<std::string_view> names;
    for (zip_int64_t index = 0; index < count; index++) {
        zip_stat_t entry;
        if (zip_stat_index(m_zip, index, ZIP_FL_ENC_RAW, &entry) != 0)
            throw Error(Format("entry {} is damaged ({})", index, zip_strerror(m_zip)));
        if (entry.size > room)
            throw Error("the archive is too large when unpacked");
        room -= entry.size;
        // Names as a look-up reads them. Of two alike, a look-up would find only one, so the archive is not what it
        // says it is.
        const char* name = zip_get_name(m_zip, index, 0);
        if (!name)
            throw Error(Format("entry {} is damaged ({})", index, zip_strerror(m_zip)));
        if (!names.insert(name).second)
            throw Error(Format("the archive is damaged: it holds two entries named \"{}\"", name));
    }
}

std::string ZipReader::Read(const std::string& name, int64_t maxBytes) const {
    zip_stat_t entry;
    if (zip_stat(m_zip, name.c_str(), 0, &entry) != 0)
        throw Error(Format("the entry \"{}\" is missing", name));
    if (entry.size > static_cast<zip_uint64_t>(maxBytes))
        throw Error(Format("the entry \"{}\" is too large", name));

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip, entry.index, 0), zip_fclose);
    if (!file)
        throw Error(Format("the entry \"{}\" can't be opened ({})", name, zip_strerror(m_zip)));

    // The checksum is compared only by a read that meets the end, which also shows up an entry longer than it says.
    std::string bytes(entry.size, '\0');
    char beyond;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw Error(Format("the entry \"{}\" is damaged", name));
    return bytes;
}

std::string WriteZip(const ZipEntries& entries) {
    ZipError error;
    Source target(zip_source_buffer_create(nullptr, 0, 0, &error.value), zip_source_free);
    zip_t* archive = Open(target, ZIP_TRUNCATE, error);

    bool written = true;
    for (const auto& [name, bytes] : entries)
        written = written && AddEntry(archive, name, bytes);
    if (!written || zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw Error(Format("the archive can't be written ({})", reason));
    }

    zip_stat_t whole;
    if (zip_source_stat(target.get(), &whole) != 0 || zip_source_open(target.get()) != 0)
        throw Error("the archive can't be read back");
    std::string bytes(whole.size, '\0');
    zip_int64_t count = zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    if (count != std::ssize(bytes))
        throw Error("the archive can't be read back");
    return bytes;
}

}
