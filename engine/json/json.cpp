/*
 * Implements the JSON value as a kind beside separate storage for numbers, text, items and
 * members. Storage that the kind does not use stays at its default, so lookups in a value of
 * another kind simply find nothing. The `As...` readers and the changes through `Set` and `Add`
 * check the kind with `Expect`.
 */
#include "engine/json/json.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Quorbel {
namespace {

// One shared null to refer to, so lookups can be chained: `value["a"]["b"]` reads as null even
// when "a" is missing.
const Json& Missing() {
    static const Json null;
    return null;
}

// The names stand in the order of `Kind`, which indexes them.
const char* NameOf(Json::Kind kind) {
    constexpr const char* NAMES[] = {"null", "a flag", "an integer", "a number", "a text", "an array", "an object"};
    return NAMES[static_cast<int>(kind)];
}

}

// These are defined here, where `Member` is complete, as copying and destroying `m_members` needs.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
// A flag is kept in `m_integer` as 0 or 1.
Json::Json(bool value) : m_kind(Kind::Bool), m_integer(value) {}
Json::Json(int64_t value) : m_kind(Kind::Integer), m_integer(value) {}
Json::Json(double value) : m_kind(Kind::Real), m_real(value) {}
// A null pointer becomes a JSON null, and the empty text keeps the string from being built from
// it.
Json::Json(const char* text) : m_kind(text ? Kind::Text : Kind::Null), m_text(text ? text : "") {}
Json::Json(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
Json::Json(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // Copied first, since `other` may lie inside this value.
    return *this = Json(other);
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.m_kind = Kind::Array;
    array.m_items = items;
    return array;
}

Json Json::Object() {
    Json object;
    object.m_kind = Kind::Object;
    return object;
}

void Json::Expect(Kind kind) const {
    if (m_kind != kind)
        throw Error(Format("JSON value is {}, not {}", NameOf(m_kind), NameOf(kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return m_integer != 0;
}

int64_t Json::AsInteger() const {
    Expect(Kind::Integer);
    return m_integer;
}

double Json::AsNumber() const {
    // Integers beyond 2^53 may be rounded. The reverse is not offered: `AsInteger` throws on a
    // real 2.0.
    if (IsInteger())
        return static_cast<double>(m_integer);
    Expect(Kind::Real);
    return m_real;
}

const std::string& Json::AsText() const {
    Expect(Kind::Text);
    return m_text;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::find(m_members, key, &Member::key) != m_members.end();
}

const Json& Json::operator[](std::string_view key) const {
    // A linear search in member order, so the cost grows with the object.
    const auto found = std::ranges::find(m_members, key, &Member::key);
    return found == m_members.end() ? Missing() : found->value;
}

const Json& Json::operator[](size_t index) const {
    return index < m_items.size() ? m_items[index] : Missing();
}

Json& Json::Set(std::string_view key, Json value) {
    // Only null changes its kind, so a value that already holds something else reaches `Expect`
    // and throws unaltered.
    if (IsNull())
        m_kind = Kind::Object;
    Expect(Kind::Object);
    if (const auto found = std::ranges::find(m_members, key, &Member::key); found != m_members.end())
        found->value = std::move(value);
    else
        m_members.push_back({std::string(key), std::move(value)});
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull())
        m_kind = Kind::Array;
    Expect(Kind::Array);
    m_items.push_back(std::move(item));
    return *this;
}

// Compares the kind and the order as well: integer 1 differs from real 1.0, and so do two objects
// whose equal members stand in different order.
bool Json::operator==(const Json& other) const = default;

}
