/*
 * Calls a content-bound method by name, and stores the binding as a list of target, method and
 * argument, in that order.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

namespace Quorbel {

void Binding::Call(const Value& eventValue) const {
    if (target && !target->CallContentMethod(method, argument.IsNull() ? &eventValue : &argument))
        throw Error(Format("{} has no content method \"{}\"", Types::NameOf(*target), method));
}

Value Binding::ToValue() const {
    Value list = Value::EmptyList();
    list.Add(target);
    list.Add(method);
    list.Add(argument);
    return list;
}

void Binding::FromValue(const Value& value) {
    const auto& items = Detail::ExactItems(value, 3);
    target = items[0].AsReference();
    method = items[1].AsText();
    argument = items[2];
    // The null pointer makes CallContentMethod look the name up without running it, so a wrong
    // name throws on reading.
    if (target && !target->CallContentMethod(method, nullptr))
        throw Error(Format("{} has no content method \"{}\"", Types::NameOf(*target), method));
}

}
