/*
 * Turns a package part into one string and back. A number is written in decimal with a space after
 * it, and a text as its size and then its raw bytes, so "abc" becomes "3 abc" and a text may hold
 * any byte. Nothing else marks the fields, so writer and reader must keep the same order.
 */
#include "content/builder/part_bytes.h"

#include "engine/packages/backend/sha256.h"

#include <charconv>

namespace Quorbel::Builder {
namespace {

void Put(std::string& bytes, size_t number) {
    bytes += std::to_string(number) + " ";
}

void Put(std::string& bytes, const std::string& text) {
    Put(bytes, text.size());
    bytes += text;
}

uint32_t TakeNumber(std::string_view& bytes) {
    uint32_t number = 0;
    const char* end = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number).ptr;
    // Drops the digits and the one space after them: "3 abc" gives 3 and leaves "abc".
    bytes = bytes.substr(end - bytes.data() + 1);
    return number;
}

std::string TakeText(std::string_view& bytes) {
    uint32_t size = TakeNumber(bytes);
    std::string text(bytes.substr(0, size));
    bytes = bytes.substr(size);
    return text;
}

/// Documents name their blobs by hash, so this says everything about a part.
std::string WithoutBlobs(const PackagePart& part) {
    std::string bytes;
    Put(bytes, part.keys.size());
    for (const PackagePart::Key& key : part.keys) {
        Put(bytes, key.key);
        Put(bytes, key.document);
        Put(bytes, key.object);
    }
    Put(bytes, part.documents.size());
    for (const std::string& document : part.documents)
        Put(bytes, document);
    return bytes;
}

}

std::string PartToBytes(const PackagePart& part) {
    std::string bytes = WithoutBlobs(part);
    for (const auto& [sha256, blob] : part.blobs) {
        Put(bytes, sha256);
        Put(bytes, blob);
    }
    return bytes;
}

PackagePart PartFromBytes(std::string_view bytes) {
    PackagePart part;
    // Items in braces are evaluated from left to right, so the three are read in the order in
    // which they were written.
    for (uint32_t count = TakeNumber(bytes); count > 0; count--)
        part.keys.push_back({TakeText(bytes), TakeNumber(bytes), TakeNumber(bytes)});
    for (uint32_t count = TakeNumber(bytes); count > 0; count--)
        part.documents.push_back(TakeText(bytes));
    // No count stands before the blobs, so they must stay last: they run to the end.
    while (!bytes.empty()) {
        std::string sha256 = TakeText(bytes);
        part.blobs[sha256] = TakeText(bytes);
    }
    return part;
}

std::string DigestOf(const std::vector<PackagePart>& parts) {
    std::string bytes;
    // The order of the parts changes the digest.
    for (const PackagePart& part : parts)
        bytes += WithoutBlobs(part);
    return Sha256(bytes);
}

}
