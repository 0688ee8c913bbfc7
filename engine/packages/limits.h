#pragma once

#include <cstdint>

/// What content from outside may cost. Anything beyond these is refused with an error that names it.
namespace Quorbel::PackageLimits {

constexpr int FORMAT = 1; ///< The version of the catalogue and archive format that this library reads.

constexpr int64_t CATALOG_BYTES = 2 << 20;
constexpr int64_t ARCHIVE_BYTES = 256 << 20;
constexpr int64_t ARCHIVE_ENTRIES = 60'000;
constexpr int64_t UNPACKED_BYTES = 512 << 20; ///< All entries of an archive together.
constexpr int64_t BLOB_BYTES = 64 << 20;      ///< One picture, sound or mesh, unpacked.
constexpr int64_t DOCUMENT_BYTES = 16 << 20;  ///< One asset or template, unpacked.
constexpr int64_t INDEX_BYTES = 2 << 20;

constexpr int TREE_DEPTH = 100;              ///< Of the objects in a template.
constexpr int VALUE_DEPTH = 32;              ///< Of the lists and records in a field.
constexpr int VALUES_A_DOCUMENT = 1'000'000; ///< Flags, numbers, texts, lists and so on.

// What one load may make and unpack, however its references wind.
constexpr int OBJECTS_A_LOAD = 50'000;
constexpr int VALUES_A_LOAD = 10'000'000;

}
