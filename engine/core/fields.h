#pragma once

#include "engine/core/types.h"

#ifndef QUORBEL_LAYER
#define QUORBEL_LAYER "" // The build sets it for the sources of engine/, framework/ and host/.
#endif

/// In the public part of a component or asset: the fields that content sets, that packages save and that copies take.
/// It also lets content name the class, so one without fields says CONTENT_FIELDS(Type). Base classes add their own.
#define CONTENT_FIELDS(Type, ...)                                                                                      \
    using ContentBase = typename Type::ContentSelf;                                                                    \
    using ContentSelf = Type;                                                                                          \
    template <class Fields>                                                                                            \
    void ListContentFields(Fields& contentFields) {                                                                    \
        ContentBase::ListContentFields(contentFields);                                                                 \
        static const ::Quorbel::FieldNames contentNames(#__VA_ARGS__);                                                 \
        contentFields.Add(contentNames __VA_OPT__(, ) __VA_ARGS__);                                                    \
    }                                                                                                                  \
    [[maybe_unused]] static bool IsRegisteredHere() {                                                                  \
        return ::Quorbel::Detail::Registration<Type, ::Quorbel::Detail::RegistersHere(__FILE__, QUORBEL_LAYER)>::done; \
    }

/// In a plain struct that is the type of a declared field: its own fields.
#define RECORD_FIELDS(Type, ...)                                                                                       \
    using IsRecord = Type;                                                                                             \
    template <class Fields>                                                                                            \
    void ListRecordFields(Fields& recordFields) {                                                                      \
        static const ::Quorbel::FieldNames recordNames(#__VA_ARGS__);                                                  \
        recordFields.Add(recordNames __VA_OPT__(, ) __VA_ARGS__);                                                      \
    }

/// In the public part of a component: the methods that buttons, clip events and host messages may call by name. Each
/// takes nothing, or one argument of a field's type, and has no overload. One that returns a Routine is started.
#define CONTENT_METHODS(Type, ...)                                                                                     \
    using MethodsBase = typename Type::MethodsSelf;                                                                    \
    using MethodsSelf = Type;                                                                                          \
    bool CallContentMethod(std::string_view contentName, const ::Quorbel::Value* contentArgument) override {           \
        QUORBEL_EXPAND(QUORBEL_METHOD_CASES(Type, __VA_ARGS__))                                                        \
        return MethodsBase::CallContentMethod(contentName, contentArgument);                                           \
    }

#define QUORBEL_METHOD_CASES(Type, Method, ...)                                                                        \
    if (contentName == #Method)                                                                                        \
        return ::Quorbel::Detail::CallMethod(*this, &Type::Method, contentArgument);                                   \
    __VA_OPT__(QUORBEL_MORE_METHOD_CASES QUORBEL_PARENTHESES(Type, __VA_ARGS__))
#define QUORBEL_MORE_METHOD_CASES() QUORBEL_METHOD_CASES
#define QUORBEL_PARENTHESES ()
#define QUORBEL_EXPAND(...) QUORBEL_EXPAND_8(QUORBEL_EXPAND_8(QUORBEL_EXPAND_8(QUORBEL_EXPAND_8(__VA_ARGS__))))
#define QUORBEL_EXPAND_8(...) QUORBEL_EXPAND_2(QUORBEL_EXPAND_2(QUORBEL_EXPAND_2(QUORBEL_EXPAND_2(__VA_ARGS__))))
#define QUORBEL_EXPAND_2(...) QUORBEL_EXPAND_1(QUORBEL_EXPAND_1(__VA_ARGS__))
#define QUORBEL_EXPAND_1(...) __VA_ARGS__

namespace Quorbel {

class Routine;

namespace Detail {

/// A missing argument reads as 0, false, empty or absent.
template <class T>
T ArgumentAs(const Value& value) {
    T argument{};
    if (!value.IsNull())
        FromValue(argument, value);
    return argument;
}

template <class Self, class Result, class Class, class... Args>
bool CallMethod(Self& self, Result (Class::*method)(Args...), const Value* argument) {
    static_assert(sizeof...(Args) <= 1, "a content method takes one argument at most");
    if (!argument)
        return true;
    if constexpr (std::is_same_v<Result, Routine>)
        self.StartRoutine((self.*method)(ArgumentAs<std::remove_cvref_t<Args>>(*argument)...));
    else
        (void)(self.*method)(ArgumentAs<std::remove_cvref_t<Args>>(*argument)...);
    return true;
}

template <class Self, class Result, class Class, class... Args>
bool CallMethod(Self& self, Result (Class::*method)(Args...) const, const Value* argument) {
    if (argument)
        (void)(self.*method)(ArgumentAs<std::remove_cvref_t<Args>>(*argument)...);
    return true;
}

}

}
