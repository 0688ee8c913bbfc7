/*
 * Reads and writes JSON text with the nlohmann library. For reading, the parser reports events to
 * `JsonBuilder`, which keeps the open arrays and objects on a stack and puts each finished value
 * into the innermost one; an event that returns false stops the parse. For writing, the value is
 * first converted to the library's own type, which then produces the text.
 */
#include "engine/core/log.h"
#include "engine/json/json.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <unordered_map>

namespace Quorbel {

using LibraryJson = nlohmann::ordered_json;

/// Builds a value from the parser's events. It never recurses, and gives up at the depth limit.
class JsonBuilder final : public LibraryJson::json_sax_t {
public:
    // Set when the outermost value is complete, that is, with no container left open.
    Json result;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The parser reports integers without a minus sign here. Up to 9223372036854775807 they stay
    // integers; 9223372036854775808 becomes a real, which may lose digits.
    bool number_unsigned(uint64_t value) override {
        const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return Put(fits ? Json(value) : Json(static_cast<double>(value)));
    }

    // The key waits in its own container until the value is complete, so nested objects cannot
    // overwrite it.
    bool key(std::string& key) override {
        m_open.back().key = std::move(key);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const LibraryJson::exception&) override {
        error = Format("not valid JSON at byte {}", position);
        return false;
    }

private:
    struct Container {
        Json value;
        std::string key;
        // Where each key stands in the object's members, so a repeated key is found without a
        // search through them all.
        std::unordered_map<std::string, size_t> places;
    };

    bool Open(Json container) {
        // With `MAX_DEPTH` containers open, the next one is refused: 64 levels parse, the 65th
        // does not.
        if (m_open.size() >= Json::MAX_DEPTH) {
            error = "JSON is nested too deeply";
            return false;
        }
        m_open.emplace_back().value = std::move(container);
        return true;
    }

    // The value is moved out before the pop destroys its container; after the pop, `Put` sees the
    // parent, or an empty stack for the outermost value.
    bool Close() {
        Json closed = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(closed));
    }

    bool Put(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
            return true;
        }
        Container& parent = m_open.back();
        if (parent.value.IsArray()) {
            parent.value.Add(std::move(value));
            return true;
        }
        auto& members = parent.value.m_members;
        // The map takes a copy of the key, which leaves the original to be moved into the member.
        // For {"a":1,"b":2,"a":3} the last "a" finds place 0, and the result is "a" 3, "b" 2.
        const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
        if (isNew)
            members.push_back({std::move(parent.key), std::move(value)});
        else
            members[place->second].value = std::move(value);
        return true;
    }

    std::vector<Container> m_open;
};

namespace {

// Recurses into items and members. The ordered library type keeps the members in their order.
LibraryJson ToLibrary(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        // Null leaves the switch for the return at the end.
        break;
    case Json::Kind::Bool:
        return value.AsBool();
    case Json::Kind::Integer:
        return value.AsInteger();
    case Json::Kind::Real:
        return value.AsNumber();
    case Json::Kind::Text:
        return value.AsText();
    case Json::Kind::Array: {
        LibraryJson array = LibraryJson::array();
        for (const Json& item : value.Items())
            array.push_back(ToLibrary(item));
        return array;
    }
    case Json::Kind::Object: {
        LibraryJson object = LibraryJson::object();
        for (const auto& [key, member] : value.Members())
            object[key] = ToLibrary(member);
        return object;
    }
    }
    return nullptr;
}

}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos)
        builder.error = "not valid JSON: it holds a zero byte";
    else if (LibraryJson::sax_parse(text.begin(), text.end(), &builder))
        return std::move(builder.result);
    // The reason comes from a parse error, the depth limit or the zero byte check.
    if (error)
        *error = builder.error;
    return std::nullopt;
}

Json Json::Parse(std::string_view text) {
    std::string error;
    std::optional<Json> parsed = TryParse(text, &error);
    if (!parsed)
        throw Error(error);
    return std::move(*parsed);
}

std::string Json::Dump(int indent) const {
    // The library breaks lines even at indent 0, so 0 and below become -1, its setting for a
    // single line. The `false` leaves non-ASCII characters as they are instead of escaping them.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, LibraryJson::error_handler_t::replace);
}

}
