/*
 * Encodes a document as a compact run of bytes and decodes it again. The writer appends to one
 * string; the reader moves an offset through its own, and each read goes through `Take`, which
 * refuses to pass the end. Both sides build the same table of names in step, so everything must be
 * read in exactly the order of writing, and a change to one side needs its match in the other.
 * References and blobs go through the callbacks, which must be set before a value that needs them.
 */
#include "engine/packages/document.h"

#include "engine/core/log.h"
#include "engine/packages/limits.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Quorbel {
namespace {

static_assert(std::endian::native == std::endian::little, "reals are stored as the processor holds them");

// These numbers are written into the packages, so a changed order would misread those already
// made. A new kind belongs at the end.
enum Tag { NOTHING, NO, YES, INTEGER, FLOAT, DOUBLE, TEXT, BYTES, REFERENCE, LIST, RECORD };

constexpr size_t NAME_BYTES = 200;

}

std::string PackageEntries::Document(uint32_t part, uint32_t document) {
    return Format("documents/{}/{}", part, document);
}

std::string PackageEntries::BlobNamed(const std::string& sha256) {
    return "blobs/" + sha256;
}

void DocumentWriter::WriteTable(const std::vector<ObjectEntry>& table) {
    WriteNumber(table.size());
    for (const ObjectEntry& entry : table) {
        WriteName(entry.type);
        WriteNumber(entry.parent);
    }
}

void DocumentWriter::WriteValue(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return WriteNumber(NOTHING);
    case Value::Kind::Bool:
        return WriteNumber(value.AsBool() ? YES : NO);
    case Value::Kind::Integer:
        WriteNumber(INTEGER);
        // Folds the sign into the lowest bit, so that small negative numbers stay short as well:
        // 0, -1, 1, -2 become 0, 1, 2, 3.
        return WriteNumber(static_cast<uint64_t>(value.AsInteger()) << 1 ^
                           static_cast<uint64_t>(value.AsInteger() >> 63));
    case Value::Kind::Real:
        return WriteReal(value.AsNumber());
    case Value::Kind::Text:
        WriteNumber(TEXT);
        return WriteText(value.AsText());
    case Value::Kind::Bytes:
        WriteNumber(BYTES);
        return WriteText(value.AsBytes().Empty() ? "" : keepBlob(value.AsBytes()));
    case Value::Kind::Reference: {
        ObjectAddress address = addressOf(value.AsReference());
        WriteNumber(REFERENCE);
        WriteNumber(address.document);
        return WriteNumber(address.object);
    }
    case Value::Kind::List:
    case Value::Kind::Record:
        WriteNumber(value.GetKind() == Value::Kind::List ? LIST : RECORD);
        WriteNumber(value.Items().size());
        for (size_t index = 0; index < value.Items().size(); index++) {
            if (value.GetKind() == Value::Kind::Record)
                WriteName(value.Names()[index]);
            WriteValue(value.Items()[index]);
        }
    }
}

void DocumentWriter::WriteNumber(uint64_t number) {
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes the
    // bytes AC 02.
    for (; number >= 0x80; number >>= 7)
        m_bytes += static_cast<char>(number | 0x80);
    m_bytes += static_cast<char>(number);
}

void DocumentWriter::WriteText(const std::string& text) {
    WriteNumber(text.size());
    m_bytes += text;
}

void DocumentWriter::WriteName(const std::string& name) {
    // Names count from 1, as 0 announces a new one with its text: "x", "y", "x" is written as 0
    // "x", 0 "y", 1.
    auto [known, isNew] = m_names.try_emplace(name, m_names.size() + 1);
    WriteNumber(isNew ? 0 : known->second);
    if (isNew)
        WriteText(name);
}

void DocumentWriter::WriteReal(double real) {
    auto append = [this](Tag tag, auto number) {
        WriteNumber(tag);
        m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    };
    // The shorter form is taken only where nothing is lost: 0.5 fits a float, 0.1 needs the
    // double. The range is tested first, because converting a double beyond a float's range is
    // undefined.
    if (std::abs(real) <= std::numeric_limits<float>::max() && static_cast<float>(real) == real)
        append(FLOAT, static_cast<float>(real));
    else
        append(DOUBLE, real);
}

std::vector<ObjectEntry> DocumentReader::ReadTable() {
    uint64_t count = ReadNumber();
    if (count == 0 || count > PackageLimits::OBJECTS_A_LOAD)
        throw Error("it has no objects, or too many");

    std::vector<ObjectEntry> table;
    while (table.size() < count) {
        // Braces evaluate from left to right, so the name is read before the parent.
        ObjectEntry entry{ReadName(), ReadPlace()};
        // The first object can only give 0, and the object at place 3 can give 0 to 2, so parents
        // never form a loop.
        if (entry.parent >= std::max<size_t>(table.size(), 1))
            throw Error(Format("object {} has a parent that does not come before it", table.size()));
        table.push_back(std::move(entry));
    }
    return table;
}

Value DocumentReader::ReadValue(int depth) {
    // The values are counted over the reader's whole life, not one call. The count of a list or
    // record needs no check of its own: each item passes here and takes at least a byte, so a
    // false one ends in an error.
    if (depth > PackageLimits::VALUE_DEPTH || ++m_valuesRead > PackageLimits::VALUES_A_DOCUMENT)
        throw Error("its fields are too many or too deeply nested");

    uint64_t tag = ReadNumber();
    switch (tag) {
    case NOTHING:
        return {};
    case NO:
    case YES:
        return tag == YES;
    case INTEGER: {
        uint64_t folded = ReadNumber();
        // Undoes the writer's folding: 3 gives 1 with all its bits flipped, which is -2.
        return static_cast<int64_t>(folded >> 1 ^ (0 - (folded & 1)));
    }
    case FLOAT:
        return ReadReal<float>();
    case DOUBLE:
        return ReadReal<double>();
    case TEXT:
        return ReadText();
    case BYTES: {
        std::string name = ReadText();
        return name.empty() ? Blob() : blobNamed(name);
    }
    case REFERENCE:
        return objectAt(ObjectAddress{ReadPlace(), ReadPlace()});
    case LIST: {
        Value list = Value::EmptyList();
        for (uint64_t count = ReadNumber(); count > 0; count--)
            list.Add(ReadValue(depth + 1));
        return list;
    }
    case RECORD: {
        Value record = Value::EmptyRecord();
        for (uint64_t count = ReadNumber(); count > 0; count--) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed.
            std::string name = ReadName();
            record.Add(name, ReadValue(depth + 1));
        }
        return record;
    }
    }
    throw Error(Format("it has a value of the unknown kind {}", tag));
}

void DocumentReader::ExpectEnd() const {
    if (m_offset != m_bytes.size())
        throw Error("it goes on past its last object");
}

std::string_view DocumentReader::Take(uint64_t count) {
    // The offset never passes the size, so this subtraction can't wrap, whereas adding a huge
    // count to the offset could.
    if (count > m_bytes.size() - m_offset)
        throw Error("it is cut short");
    m_offset += count;
    return std::string_view(m_bytes).substr(m_offset - count, count);
}

uint64_t DocumentReader::ReadNumber() {
    uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        auto byte = static_cast<uint8_t>(Take(1)[0]);
        number |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80)
            return number;
    }
    throw Error("it has a number that never ends");
}

uint32_t DocumentReader::ReadPlace() {
    uint64_t place = ReadNumber();
    if (place > std::numeric_limits<uint32_t>::max())
        throw Error("it refers to an object that can't exist");
    return static_cast<uint32_t>(place);
}

std::string DocumentReader::ReadText() {
    return std::string(Take(ReadNumber()));
}

std::string DocumentReader::ReadName() {
    uint64_t known = ReadNumber();
    if (known == 0) {
        m_names.push_back(ReadText());
        known = m_names.size();
    }
    if (known > m_names.size() || m_names[known - 1].size() > NAME_BYTES)
        throw Error("it has a name that is undefined or too long");
    return m_names[known - 1];
}

template <class Real>
Real DocumentReader::ReadReal() {
    Real real;
    // Copied, because the bytes may lie at an address that is not aligned for the type.
    std::memcpy(&real, Take(sizeof real).data(), sizeof real);
    if (std::isnan(real))
        throw Error("it has a NaN for a number");
    return real;
}

}
