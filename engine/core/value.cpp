/*
 * Carries one value under a tag, m_kind, that says which storage fields count. A constructor or
 * one of the Empty functions sets the tag, the As functions check it through Expect before handing
 * out a field, and Add grows lists and records. A flag shares m_integer with whole numbers, and a
 * list shares m_items with a record.
 */
#include "engine/core/value.h"

#include "engine/core/log.h"

namespace Quorbel {

Value::Value() = default;
Value::Value(bool flag) : m_kind(Kind::Bool), m_integer(flag) {}
Value::Value(std::int64_t number) : m_kind(Kind::Integer), m_integer(number) {}
Value::Value(double number) : m_kind(Kind::Real), m_real(number) {}
Value::Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
// A string literal would otherwise become a flag, since C++ prefers turning a pointer into bool to
// building a std::string.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Blob bytes) : m_kind(Kind::Bytes), m_bytes(std::move(bytes)) {}
Value::Value(const RefBase& reference)
    : m_kind(reference ? Kind::Reference : Kind::Null), m_reference(reference.GetObject()) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::EmptyList() {
    Value list;
    list.m_kind = Kind::List;
    return list;
}

Value Value::EmptyRecord() {
    Value record;
    record.m_kind = Kind::Record;
    return record;
}

void Value::Expect(Kind kind) const {
    // Indexed by Kind, so the entries must keep the enum's order: Kind::Integer is 2 and gives "a
    // whole number".
    static constexpr const char* NAMES[] = {"nothing", "a flag",      "a whole number", "a number", "a text",
                                            "bytes",   "a reference", "a list",         "a record"};
    if (m_kind != kind)
        throw Error(Format("{} was expected, not {}", NAMES[int(kind)], NAMES[int(m_kind)]));
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return m_integer != 0;
}

std::int64_t Value::AsInteger() const {
    Expect(Kind::Integer);
    return m_integer;
}

double Value::AsNumber() const {
    // Whole numbers beyond 2^53 may be rounded here.
    if (m_kind == Kind::Integer)
        return static_cast<double>(m_integer);
    Expect(Kind::Real);
    return m_real;
}

const std::string& Value::AsText() const {
    Expect(Kind::Text);
    return m_text;
}

const Blob& Value::AsBytes() const {
    Expect(Kind::Bytes);
    return m_bytes;
}

const Ref<Object>& Value::AsReference() const {
    // Null skips the check and gives an empty handle.
    if (!IsNull())
        Expect(Kind::Reference);
    return m_reference;
}

const std::vector<Value>& Value::AsList() const {
    Expect(Kind::List);
    return m_items;
}

void Value::Add(Value item) {
    Expect(Kind::List);
    m_items.push_back(std::move(item));
}

void Value::Add(std::string_view name, Value member) {
    Expect(Kind::Record);
    // Name and member go in at the same index; a repeated name is kept as a second entry, not
    // merged.
    m_names.emplace_back(name);
    m_items.push_back(std::move(member));
}

}
