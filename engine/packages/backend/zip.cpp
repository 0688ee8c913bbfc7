/*
 * Reads zip archives by walking their records directly, with zlib to unpack, and writes them
 * through libzip. Opening one finds the end record, follows it to the central directory and fills
 * a map from names to entries; a later read goes from that map to the entry's local header and its
 * data. An archive is either an open file or bytes in memory, and a negative `m_file` marks the
 * second. Offsets and lengths found in the archive are compared with its real size before they are
 * used.
 */
#include "engine/packages/backend/zip.h"

#include "engine/core/log.h"
#include "engine/packages/limits.h"
#include "engine/store/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
// Lets the input be read through a pointer to const.
#define ZLIB_CONST
#include <zlib.h>

namespace Quorbel {
namespace {

// The DOS date keeps the day in the low five bits, the month above them and the years since 1980
// above those. One fixed date keeps the output the same from run to run.
constexpr zip_uint16_t FIRST_OF_JANUARY_1980 = 1 << 5 | 1;
constexpr zip_uint32_t FAST_DEFLATE = 1;

// The records of the archive that a read needs, as the format lays them out.
constexpr uint32_t LOCAL_SIGNATURE = 0x04034b50, DIRECTORY_SIGNATURE = 0x02014b50, END_SIGNATURE = 0x06054b50;
constexpr uint32_t ZIP64_END_SIGNATURE = 0x06064b50, ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
// The fixed part of each record, signature included; names, extra fields and comments come after
// it.
constexpr size_t LOCAL_HEADER_BYTES = 30, DIRECTORY_ENTRY_BYTES = 46, END_BYTES = 22;
constexpr size_t ZIP64_END_BYTES = 56, ZIP64_LOCATOR_BYTES = 20;
constexpr uint16_t ZIP64_EXTRA = 1, ENCRYPTED = 1, STORED = 0, DEFLATED = 8;
constexpr uint64_t READ_CHUNK = 64 << 10;

/// Reads little-endian numbers off the front of some bytes; the caller checks that there are enough.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    size_t Left() const { return m_bytes.size(); }
    // Stops at the end, so skipping too far leaves nothing rather than a view out of range.
    void Skip(size_t count) { m_bytes.remove_prefix(std::min(count, m_bytes.size())); }
    std::string_view Take(size_t count) {
        const std::string_view taken = m_bytes.substr(0, count);
        Skip(count);
        return taken;
    }
    uint16_t U16() { return uint16_t(Number(2)); }
    uint32_t U32() { return uint32_t(Number(4)); }
    uint64_t U64() { return Number(8); }

private:
    uint64_t Number(size_t count) {
        uint64_t value = 0;
        const std::string_view bytes = Take(count);
        // From the last byte to the first, as the last weighs most: 50 4B 03 04 in hexadecimal
        // gives 0x04034B50. With too few bytes left, the number is made of those there are.
        for (size_t index = bytes.size(); index-- > 0;)
            value = value << 8 | uint8_t(bytes[index]);
        return value;
    }

    std::string_view m_bytes;
};

// Ties the error's clean-up to its scope, so that it also happens when an exception leaves the
// function.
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
    // An opened archive takes over one reference to the source and drops it on closing. This
    // second one keeps the source for the caller, who reads the result from it afterwards. It is
    // taken only after success, since a failed open takes over nothing.
    zip_source_keep(source.get());
    return archive;
}

bool IsCompressed(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("OggS") || bytes.starts_with("fLaC");
}

bool AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    // The bytes are not copied and not freed by libzip, so they must outlive `zip_close`, which is
    // when they are read.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // Once added, the source belongs to the archive; only after a failure is it still ours to
        // free.
        zip_source_free(source);
        return false;
    }
    zip_int32_t method = IsCompressed(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, FAST_DEFLATE) == 0 &&
           zip_file_set_dostime(archive, index, 0, FIRST_OF_JANUARY_1980, 0) == 0;
}

}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path) {
    std::unique_ptr<ZipReader> reader(new ZipReader);
    // The reader owns the descriptor from here on, so each throw below closes it through the
    // destructor.
    reader->m_file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (reader->m_file < 0 || fstat(reader->m_file, &status) != 0 || !S_ISREG(status.st_mode))
        throw Error(Format("there is no file {}", path));
    if (status.st_size > PackageLimits::ARCHIVE_BYTES)
        throw Error("the archive is too large");
    reader->m_size = uint64_t(status.st_size);
    reader->ReadDirectory();
    return reader;
}

std::unique_ptr<ZipReader> ZipReader::OpenBytes(std::string bytes) {
    std::unique_ptr<ZipReader> reader(new ZipReader);
    reader->m_bytes = std::move(bytes);
    reader->m_size = reader->m_bytes.size();
    reader->ReadDirectory();
    return reader;
}

ZipReader::~ZipReader() {
    if (m_file >= 0)
        close(m_file);
}

bool ZipReader::ReadAt(uint64_t offset, std::span<char> into) const {
    // Subtracts instead of adding, because offset plus length could wrap around. With 100 bytes in
    // all, 20 from offset 90 are refused, since only 10 are left.
    if (offset > m_size || into.size() > m_size - offset)
        return false;
    if (m_file < 0) {
        std::memcpy(into.data(), m_bytes.data() + offset, into.size());
        return true;
    }
    for (size_t done = 0; done < into.size();) {
        // May bring fewer bytes than asked for, hence the loop. It takes its own offset and leaves
        // the file's position alone, so reads don't depend on each other's order.
        const ssize_t count = pread(m_file, into.data() + done, into.size() - done, off_t(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        // Zero means that the file has become shorter since it was opened.
        if (count <= 0)
            return false;
        done += size_t(count);
    }
    return true;
}

void ZipReader::ReadDirectory() {
    // The end record lies at the very end, after a comment of up to 64 KiB.
    const uint64_t tail = std::min<uint64_t>(m_size, END_BYTES + 0xFFFF + ZIP64_LOCATOR_BYTES);
    std::string end(tail, '\0');
    if (!ReadAt(m_size - tail, end))
        throw Error("not a whole zip archive (it can't be read)");
    std::optional<size_t> found;
    // Backwards from the last place where the record fits. The decrement in the condition comes
    // before the body, hence the one added: a tail of 22 bytes is tried at 0 only, and a shorter
    // one not at all.
    for (size_t at = tail >= END_BYTES ? tail - END_BYTES + 1 : 0; at-- > 0;) {
        Bytes record(std::string_view(end).substr(at));
        // The signature may also turn up inside the comment, so the comment's length must lead
        // exactly to the end of the archive. It stands 20 bytes into the record: 4 of signature
        // and 16 skipped.
        if (record.U32() == END_SIGNATURE && (record.Skip(16), at + END_BYTES + record.U16() == tail)) {
            found = at;
            break;
        }
    }
    if (!found)
        throw Error("not a whole zip archive (it has no end record)");
    Bytes record(std::string_view(end).substr(*found + 4));
    // Each call takes bytes off the front, so these declarations must keep the order of the
    // record's fields.
    uint64_t disk = record.U16(), directoryDisk = record.U16();
    uint64_t here = record.U16(), count = record.U16(), directoryBytes = record.U32(), directoryAt = record.U32();
    // The end record's place in the whole archive, not in the tail. With 100000 bytes, a tail of
    // 65577 and the record at 65555 in it, that is 99978.
    uint64_t directoryEnd = m_size - (tail - *found);

    // A directory too large or too far for the end record is told of in a record of 64 bits before it.
    if (*found >= ZIP64_LOCATOR_BYTES) {
        Bytes locator(std::string_view(end).substr(*found - ZIP64_LOCATOR_BYTES));
        if (locator.U32() == ZIP64_LOCATOR_SIGNATURE) {
            locator.Skip(4);
            const uint64_t at = locator.U64();
            std::string large(ZIP64_END_BYTES, '\0');
            // A view of `large`, which the read below fills in place; the signature is looked at
            // only after that read has succeeded.
            Bytes record64(large);
            if (at > directoryEnd || !ReadAt(at, large) || record64.U32() != ZIP64_END_SIGNATURE)
                throw Error("not a whole zip archive (its end record of 64 bits is missing)");
            // The record's own size and two version fields.
            record64.Skip(12);
            disk = record64.U32();
            directoryDisk = record64.U32();
            here = record64.U64();
            count = record64.U64();
            directoryBytes = record64.U64();
            directoryAt = record64.U64();
            // The directory must now end before this record, which itself lies before the ordinary
            // end record.
            directoryEnd = at;
        }
    }
    if (disk != 0 || directoryDisk != 0 || here != count)
        throw Error("not a whole zip archive (it spans several disks)");
    // Checked before the count is used to reserve room in the map.
    if (count > uint64_t(PackageLimits::ARCHIVE_ENTRIES))
        throw Error("the archive has too many entries");
    // This also bounds the allocation below by the size of the archive.
    if (directoryAt > directoryEnd || directoryBytes > directoryEnd - directoryAt)
        throw Error("not a whole zip archive (its directory is not where its end says)");

    std::string directory(directoryBytes, '\0');
    if (!ReadAt(directoryAt, directory))
        throw Error("not a whole zip archive (its directory can't be read)");
    // What the entries may still unpack to, all together; each takes its stated size from it.
    uint64_t room = PackageLimits::UNPACKED_BYTES;
    Bytes entries(directory);
    m_entries.reserve(count);
    for (uint64_t index = 0; index < count; index++) {
        const auto damaged = [&] { return Error(Format("entry {} is damaged", index)); };
        // One check of the length covers all the fixed fields read below.
        if (entries.Left() < DIRECTORY_ENTRY_BYTES || entries.U32() != DIRECTORY_SIGNATURE)
            throw damaged();
        Entry entry;
        entries.Skip(4);
        entry.flags = entries.U16();
        entry.method = entries.U16();
        entries.Skip(4); // The date and time.
        entry.checksum = entries.U32();
        entry.packedSize = entries.U32();
        entry.size = entries.U32();
        const uint16_t nameBytes = entries.U16(), extraBytes = entries.U16(), commentBytes = entries.U16();
        const uint16_t firstDisk = entries.U16();
        // The internal and external attributes.
        entries.Skip(6);
        entry.header = entries.U32();
        if (entries.Left() < size_t(nameBytes) + extraBytes + commentBytes)
            throw damaged();
        std::string name(entries.Take(nameBytes));
        Bytes extra(entries.Take(extraBytes));
        entries.Skip(commentBytes);

        // Where a field is full, its value of 64 bits is in the extra field, in this order.
        while (extra.Left() >= 4) {
            // Extra data is a row of blocks, each with an id, a length and its content. Blocks of
            // other kinds are passed over.
            const uint16_t id = extra.U16(), bytes = extra.U16();
            if (extra.Left() < bytes)
                throw damaged();
            Bytes field(extra.Take(bytes));
            if (id != ZIP64_EXTRA)
                continue;
            // Only full fields have a value here. If just `size` and `header` are full, the first
            // 8 bytes are `size` and the next 8 are `header`.
            for (uint64_t* value : {&entry.size, &entry.packedSize, &entry.header})
                if (*value == 0xFFFFFFFF) {
                    if (field.Left() < 8)
                        throw damaged();
                    *value = field.U64();
                }
        }
        if (firstDisk != 0 && firstDisk != 0xFFFF)
            throw damaged();
        // Compared before subtracting, as `room` is unsigned and would wrap around.
        if (entry.size > room)
            throw Error("the archive is too large when unpacked");
        room -= entry.size;
        // Of two alike, a look-up would find only one, so the archive is not what it says it is.
        const auto [place, added] = m_entries.try_emplace(std::move(name), entry);
        if (!added)
            throw Error(Format("the archive is damaged: it holds two entries named \"{}\"", place->first));
    }
}

uint64_t ZipReader::SizeOf(const std::string& name, int64_t maxBytes) const {
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        throw Error(Format("the entry \"{}\" is missing", name));
    if (found->second.size > static_cast<uint64_t>(maxBytes))
        throw Error(Format("the entry \"{}\" is too large", name));
    return found->second.size;
}

std::string ZipReader::Read(const std::string& name, int64_t maxBytes) const {
    // Called for its checks alone: afterwards the name is known to exist and the size to be within
    // the limit.
    SizeOf(name, maxBytes);
    const Entry& entry = m_entries.at(name);
    if (entry.flags & ENCRYPTED)
        throw Error(Format("the entry \"{}\" can't be opened (it is encrypted)", name));
    if (entry.method != STORED && entry.method != DEFLATED)
        throw Error(Format("the entry \"{}\" can't be opened (its compression {} is not known)", name, entry.method));

    const auto damaged = [&] { return Error(Format("the entry \"{}\" is damaged", name)); };
    std::string header(LOCAL_HEADER_BYTES, '\0');
    Bytes fields(header);
    // The local header is needed only for the lengths of its name and extra field, which may
    // differ from the directory's. Sizes and checksum come from the directory, since a local
    // header may leave them at zero.
    if (!ReadAt(entry.header, header) || fields.U32() != LOCAL_SIGNATURE)
        throw damaged();
    fields.Skip(22);
    const uint64_t nameBytes = fields.U16(), extraBytes = fields.U16();
    // A header at 0 with a name of 5 bytes and no extra field puts the data at 35. The sum can't
    // wrap, because the header was just read from within the archive.
    const uint64_t dataAt = entry.header + LOCAL_HEADER_BYTES + nameBytes + extraBytes;
    if (dataAt > m_size || entry.packedSize > m_size - dataAt)
        throw damaged();

    // The checksum is compared once the whole entry is read, which also shows up one longer than it says.
    std::string bytes(entry.size, '\0');
    if (entry.method == STORED) {
        if (entry.packedSize != entry.size || !ReadAt(dataAt, bytes))
            throw damaged();
    } else {
        z_stream stream{};
        // Negative window bits mean raw deflate data, without the zlib header and trailer, which
        // is what a zip holds.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw Error(Format("the entry \"{}\" can't be opened (no memory to unpack it)", name));
        // Frees the inflater's memory on every way out, the throws included.
        struct End {
            z_stream& stream;
            ~End() { inflateEnd(&stream); }
        } const end{stream};
        // From the file a piece at a time, so that an entry's packed bytes are never all in memory beside it.
        std::string chunk(m_file < 0 ? 0 : std::min<uint64_t>(entry.packedSize, READ_CHUNK), '\0');
        uint64_t fed = 0;
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
        stream.avail_out = uInt(bytes.size()); // No more than the archive's whole unpacked bytes.
        // One byte of room beyond what the entry says, so that one longer than it says shows.
        char beyond = 0;
        int status = Z_OK;
        do {
            if (stream.avail_in == 0 && fed < entry.packedSize) {
                // zlib counts its input in 32 bits, so even bytes in memory are handed over in
                // steps of at most 1 GiB.
                const uint64_t step = std::min<uint64_t>(entry.packedSize - fed, m_file < 0 ? 1 << 30 : READ_CHUNK);
                if (m_file < 0)
                    stream.next_in = reinterpret_cast<const Bytef*>(m_bytes.data() + dataAt + fed);
                else if (ReadAt(dataAt + fed, {chunk.data(), step}))
                    stream.next_in = reinterpret_cast<const Bytef*>(chunk.data());
                else
                    throw damaged();
                stream.avail_in = uInt(step);
                fed += step;
            }
            // A full output doesn't yet mean that the stream has ended, as its end mark may still
            // be unread, so inflating goes on into the spare byte. If that fills too, the entry is
            // too long: one stated as 5 bytes that yields 6 leaves the loop with `Z_OK` and is
            // refused below. An entry of size 0 starts with the spare byte.
            if (stream.avail_out == 0) {
                if (stream.next_out == reinterpret_cast<Bytef*>(&beyond + 1))
                    break;
                stream.next_out = reinterpret_cast<Bytef*>(&beyond);
                stream.avail_out = 1;
            }
            // With the input used up before the stream's end, this returns `Z_BUF_ERROR`, which
            // ends the loop and counts as damage.
            status = inflate(&stream, Z_NO_FLUSH);
        } while (status == Z_OK);
        if (status != Z_STREAM_END || uint64_t(stream.total_out) != entry.size)
            throw damaged();
    }
    if (uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())) != entry.checksum)
        throw damaged();
    return bytes;
}

std::string WriteZip(const ZipEntries& entries) {
    ZipError error;
    Source target(zip_source_buffer_create(nullptr, 0, 0, &error.value), zip_source_free);
    zip_t* archive = Open(target, ZIP_TRUNCATE, error);

    bool written = true;
    // After the first failure the remaining entries are skipped, so the archive's error still
    // tells of that one. The map's sorted order fixes the order in the archive.
    for (const auto& [name, bytes] : entries)
        written = written && AddEntry(archive, name, bytes);
    if (!written || zip_close(archive) != 0) {
        // Copied out first, because the text belongs to the archive that is about to be discarded.
        // A failed `zip_close` leaves the archive open, so it has to be discarded as well.
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw Error(Format("the archive can't be written ({})", reason));
    }

    zip_stat_t whole;
    // The archive is closed and gone by now; the finished bytes are in the source that `Open` kept
    // alive.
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
