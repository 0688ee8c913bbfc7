#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

#include <array>
#include <functional>
#include <optional>

namespace Quorbel {

/// The types that a declared field may have: flags, numbers, enums, texts, the maths types, Blob, Ref, List, Map,
/// vector, array, optional, pair, structs with RECORD_FIELDS, and classes with `ToValue()` and `FromValue(value)`.
template <class T>
Value ToValue(const T& field);
/// Throws `Error` when the value does not fit.
template <class T>
void FromValue(T& field, const Value& value);

namespace Detail {

template <class T, template <class...> class Template>
constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept FloatGroup =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
    std::is_same_v<T, Mat4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Bounds>;

/// Whether a field of this type can hold a reference to an object: records and other classes are taken to.
template <class T>
constexpr bool MayRefer() {
    if constexpr (requires { T::HOLDS_NO_REFERENCES; })
        return !T::HOLDS_NO_REFERENCES;
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Blob> || FloatGroup<T>)
        return false;
    else if constexpr (IS_A<T, List> || IS_A<T, std::vector> || IS_A<T, std::optional>)
        return MayRefer<typename T::value_type>();
    else if constexpr (IS_A<T, std::pair>)
        return MayRefer<typename T::first_type>() || MayRefer<typename T::second_type>();
    else
        return true;
}

}

/// The names of a declaration's fields, from its comma-separated text: split once, since the fields of every object
/// are listed each time that it is saved, loaded or copied.
class FieldNames {
public:
    explicit FieldNames(std::string_view text);
    std::string_view operator[](std::size_t index) const { return index < m_names.size() ? m_names[index] : ""; }

private:
    std::vector<std::string_view> m_names;
};

/// The declared fields of one object or record, by name.
class FieldList {
public:
    /// `names` is the comma-separated text of the declaration.
    template <class... Fields>
    void Add(std::string_view names, Fields&... fields) {
        Add(FieldNames(names), fields...);
    }
    template <class... Fields>
    void Add(const FieldNames& names, Fields&... fields) {
        if (m_fields.empty())
            m_fields.reserve(16);
        std::size_t index = 0;
        (m_fields.push_back({names[index++], &fields, &SaveAt<Fields>, &LoadAt<Fields>, CopierOf<Fields>()}), ...);
    }

    Value Save() const;
    /// A record of the fields whose types can hold a reference, as Save gives them: enough to walk or change what the
    /// object refers to, without saving a mesh's vertices on the way.
    Value SaveReferring() const;
    /// Fields that the record lacks stay as they are; one that is unknown or does not fit is an `Error` that names it.
    void Load(const Value& record) const;
    /// Gives the fields of `into`, those of another object of the same class, the values of these, as Save and then
    /// Load would, with the references in them changed by `visit(Ref<Object>&)` first. A field that can't hold a
    /// reference is copied as it is.
    void CopyTo(const FieldList& into, const std::function<void(Ref<Object>&)>& visit) const;

private:
    using Saver = Value (*)(const void*);
    using Loader = void (*)(void*, const Value&);
    using Copier = void (*)(void*, const void*);
    struct Field {
        std::string_view name;
        void* address;
        Saver save;
        Loader load;
        Copier copy; ///< Null for a field whose type can hold a reference.
    };

    template <class T>
    static Value SaveAt(const void* address) {
        return ToValue(*static_cast<const T*>(address));
    }
    template <class T>
    static void LoadAt(void* address, const Value& value) {
        FromValue(*static_cast<T*>(address), value);
    }
    template <class T>
    static void CopyAt(void* address, const void* from) {
        *static_cast<T*>(address) = *static_cast<const T*>(from);
    }
    template <class T>
    static constexpr Copier CopierOf() {
        if constexpr (Detail::MayRefer<T>())
            return nullptr;
        else
            return &CopyAt<T>;
    }

    std::vector<Field> m_fields;
};

namespace Detail {

Value SaveFloats(const void* floats, std::size_t bytes);
void LoadFloats(void* floats, std::size_t bytes, const Value& value);
/// The items of a list that must have exactly that many.
const std::vector<Value>& ExactItems(const Value& value, std::size_t count);
/// The reference in `value`, unless it is known not to be of that type.
const RefBase& CheckedReference(const Value& value, std::string_view type);

template <class T>
void LoadReference(Ref<T>& field, const Value& value) {
    field = Ref<T>::Unchecked(CheckedReference(value, TypeName<T>()));
}

}

template <class T>
Value ToValue(const T& field) {
    using namespace Detail;
    if constexpr (requires { field.ToValue(); }) {
        return field.ToValue();
    } else if constexpr (requires { typename T::IsRecord; }) {
        FieldList fields;
        const_cast<T&>(field).ListRecordFields(fields);
        return fields.Save();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(field);
    } else if constexpr (FloatGroup<T>) {
        return SaveFloats(&field, sizeof field);
    } else if constexpr (IS_A<T, std::optional>) {
        return field ? ToValue(*field) : Value();
    } else if constexpr (IS_A<T, std::pair>) {
        Value list = Value::EmptyList();
        list.Add(ToValue(field.first));
        list.Add(ToValue(field.second));
        return list;
    } else if constexpr (!std::is_same_v<T, std::string> && requires { field.begin(); }) {
        Value list = Value::EmptyList();
        for (const auto& item : field)
            list.Add(ToValue(item));
        return list;
    } else {
        return Value(field);
    }
}

template <class T>
void FromValue(T& field, const Value& value) {
    using namespace Detail;
    if constexpr (requires { field.FromValue(value); }) {
        field.FromValue(value);
    } else if constexpr (requires { typename T::IsRecord; }) {
        FieldList fields;
        field.ListRecordFields(fields);
        fields.Load(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.AsBool();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        field = static_cast<T>(value.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = value.AsText();
    } else if constexpr (std::is_same_v<T, Blob>) {
        // A field holds its bytes from its load on: a class that leaves them stored has a field type of its own.
        field = value.AsBytes().Held();
    } else if constexpr (FloatGroup<T>) {
        LoadFloats(&field, sizeof field, value);
    } else if constexpr (IS_A<T, Ref>) {
        LoadReference(field, value);
    } else if constexpr (IS_A<T, std::optional>) {
        field.reset();
        if (!value.IsNull())
            FromValue(field.emplace(), value);
    } else if constexpr (IS_A<T, std::pair>) {
        FromValue(field.first, ExactItems(value, 2)[0]);
        FromValue(field.second, value.Items()[1]);
    } else if constexpr (IS_A<T, Map>) {
        field.Clear();
        for (const Value& item : value.AsList()) {
            typename T::Entry entry{};
            FromValue(entry, item);
            field.Set(entry.first, std::move(entry.second));
        }
    } else {
        if constexpr (IS_A<T, List> || IS_A<T, std::vector>)
            field = T();
        if constexpr (IS_A<T, List>)
            field.Resize(static_cast<int>(value.AsList().size()));
        else if constexpr (IS_A<T, std::vector>)
            field.resize(value.AsList().size());
        const Value* item = ExactItems(value, field.size()).data();
        for (auto& element : field)
            FromValue(element, *item++);
    }
}

}
