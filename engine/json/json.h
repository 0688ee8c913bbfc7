#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

/// A JSON value. Objects keep their members in the order they were read or set.
///
///     Json call = Json::Object().Set("call", name).Set("args", Json::Array({message, 101}));
///     for (const auto& [key, value] : call.Members()) ...
///
/// Looking something up never throws (what is missing reads as null); `As...` throws `Error` on the wrong kind.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    /// Arrays and objects nested deeper than this do not parse.
    static constexpr int MAX_DEPTH = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();

    /// Throws `Error` unless the text is exactly one JSON value. Of a repeated key the last value counts.
    static Json Parse(std::string_view text);
    /// The same without throwing; `error`, when given, receives the reason.
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

    /// UTF-8 text, on one line unless `indent` is above 0. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsText() const { return m_kind == Kind::Text; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    int64_t AsInteger() const;
    /// Takes integers too.
    double AsNumber() const;
    const std::string& AsText() const;

    /// The items of an array; none for any other kind.
    const std::vector<Json>& Items() const { return m_items; }
    /// The members of an object; none for any other kind.
    const std::vector<Member>& Members() const { return m_members; }

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    /// Replaces the member in place or appends it. A null becomes an object first; any other kind throws.
    Json& Set(std::string_view key, Json value);
    /// Appends an item. A null becomes an array first; any other kind throws.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    void Expect(Kind kind) const;

    Kind m_kind = Kind::Null;
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}
