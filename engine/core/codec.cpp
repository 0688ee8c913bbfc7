/*
 * Turns an object's declared fields into a record of values and back, and copies them between
 * objects. Each listed field carries its name, its address and functions for its type, so the code
 * here needs no knowledge of the types. Errors gain the field's name on their way out.
 */
#include "engine/core/codec.h"

#include "engine/core/log.h"
#include "engine/core/packed_list.h"
#include "engine/core/types.h"

#include <cstring>

namespace Quorbel {

// The names are views into `text`, which must outlive them. Runs of commas and spaces count as one
// break, so "pitch, loop" gives two names and no empty one.
FieldNames::FieldNames(std::string_view text) {
    const auto separates = [](char letter) { return letter == ',' || letter == ' '; };
    while (!text.empty()) {
        std::size_t start = 0;
        while (start < text.size() && separates(text[start]))
            ++start;
        std::size_t end = start;
        while (end < text.size() && !separates(text[end]))
            ++end;
        if (end > start)
            m_names.push_back(text.substr(start, end - start));
        text.remove_prefix(end);
    }
}

Value FieldList::Save() const {
    Value record = Value::EmptyRecord();
    record.Items().reserve(m_fields.size());
    for (const Field& field : m_fields)
        record.Add(field.name, field.save(field.address));
    return record;
}

Value FieldList::SaveReferring() const {
    Value record = Value::EmptyRecord();
    for (const Field& field : m_fields) {
        // A null copier marks a type that can hold a reference.
        if (!field.copy)
            record.Add(field.name, field.save(field.address));
    }
    return record;
}

void FieldList::Load(const Value& record) const {
    record.Expect(Value::Kind::Record);
    for (std::size_t i = 0; i < record.Names().size(); ++i) {
        const std::string& name = record.Names()[i];
        // A record from `Save` has its fields in declared order, so the same index usually hits; a
        // record with fields left out or moved falls back to the search.
        const bool inPlace = i < m_fields.size() && m_fields[i].name == name;
        const auto field = inPlace ? m_fields.begin() + i : std::ranges::find(m_fields, name, &Field::name);
        if (field == m_fields.end())
            throw Error(Format("unknown field \"{}\"", name));
        try {
            field->load(field->address, record.Items()[i]);
        } catch (const Error& error) {
            // Nested records add a name at each level, which spells out the path to the bad value.
            // Fields loaded before it keep their new values.
            throw Error(Format("field \"{}\": {}", name, error.what()));
        }
    }
}

void FieldList::CopyTo(const FieldList& into, const std::function<void(Ref<Object>&)>& visit) const {
    // Fields are paired by index alone, so both lists must come from the same class; the count is
    // all that is checked.
    if (into.m_fields.size() != m_fields.size())
        throw Error("the copy has other fields");
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field &from = m_fields[i], &to = into.m_fields[i];
        if (from.copy) {
            from.copy(to.address, from.address);
            continue;
        }
        // Goes through a value so that `visit` can swap the references before the other object
        // sees them.
        Value value = from.save(from.address);
        if (visit)
            value.ForEachReference(visit);
        try {
            to.load(to.address, value);
        } catch (const Error& error) {
            throw Error(Format("field \"{}\": {}", from.name, error.what()));
        }
    }
}

Value Detail::SaveFloats(const void* floats, std::size_t bytes) {
    Value list = Value::EmptyList();
    list.Items().reserve(bytes / sizeof(float));
    for (std::size_t offset = 0; offset < bytes; offset += sizeof(float)) {
        float number = 0;
        std::memcpy(&number, static_cast<const char*>(floats) + offset, sizeof number);
        list.Add(number);
    }
    return list;
}

void Detail::LoadFloats(void* floats, std::size_t bytes, const Value& value) {
    char* to = static_cast<char*>(floats);
    // The count is checked before the first write, so a list of the wrong length changes nothing.
    for (const Value& item : ExactItems(value, bytes / sizeof(float))) {
        const float number = static_cast<float>(item.AsNumber());
        std::memcpy(to, &number, sizeof number);
        to += sizeof number;
    }
}

void Detail::CheckPacking(std::size_t size, std::size_t itemSize) {
    if (size % itemSize != 0)
        throw Error(Format("{} bytes are no whole number of items of {} bytes", size, itemSize));
}

const std::vector<Value>& Detail::ExactItems(const Value& value, std::size_t count) {
    if (value.AsList().size() != count)
        throw Error(Format("a list of {} was expected, not of {}", count, value.Items().size()));
    return value.Items();
}

const RefBase& Detail::CheckedReference(const Value& value, std::string_view type) {
    const Ref<Object>& reference = value.AsReference();
    // Null passes, and so does any object when the wanted type is not registered. `LoadReference`
    // takes the result unchecked, so a wrong type has to be stopped here.
    if (const TypeInfo* wanted = reference ? Types::Find(type) : nullptr; wanted && !wanted->holds(*reference))
        throw Error(Format("a {} was expected, not a {}", type, Types::NameOf(*reference)));
    return reference;
}

}
