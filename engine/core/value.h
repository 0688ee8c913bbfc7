#pragma once

#include "engine/core/blob.h"
#include "engine/core/ref.h"

#include <concepts>
#include <string>
#include <vector>

namespace Quorbel {

/// A declared field's content, whatever its type: what saving, loading and copying pass around.
/// Vectors, colours and rectangles are lists of numbers; a map is a list of [key, value] lists.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Bytes, Reference, List, Record };

    Value();
    Value(bool flag);
    Value(std::int64_t number);
    template <std::integral T>
    Value(T number) : Value(static_cast<std::int64_t>(number)) {}
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(Blob bytes);
    /// An absent handle gives Null.
    Value(const RefBase& reference);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value EmptyList();
    static Value EmptyRecord();

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }

    // These throw `Error` on another kind, except that an integer is a number, and Null an absent reference.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Blob& AsBytes() const;
    const Ref<Object>& AsReference() const;
    const std::vector<Value>& AsList() const;

    /// The items of a list, or the members of a record in the order of `Names`; none for other kinds.
    const std::vector<Value>& Items() const { return m_items; }
    std::vector<Value>& Items() { return m_items; }
    const std::vector<std::string>& Names() const { return m_names; }

    /// Appends to a list.
    void Add(Value item);
    /// Appends to a record.
    void Add(std::string_view name, Value member);
    /// Throws `Error` unless it is of that kind.
    void Expect(Kind kind) const;

    /// Calls `visit(Ref<Object>&)` for every reference in it, at any depth.
    void ForEachReference(auto&& visit) {
        if (m_kind == Kind::Reference)
            visit(m_reference);
        for (Value& item : m_items)
            item.ForEachReference(visit);
    }

private:
    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    Blob m_bytes;
    Ref<Object> m_reference;
    std::vector<Value> m_items;
    std::vector<std::string> m_names;
};

}
