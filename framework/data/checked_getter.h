#pragma once

#include "engine/core/log.h"

namespace Quorbel {

/// `field`, after logging `complaint` as an error when it is an absent handle, an empty list or an empty text.
template <class T>
const T& LogIfMissing(const T& field, const char* complaint) {
    bool missing;
    if constexpr (requires { std::begin(field); })
        missing = std::begin(field) == std::end(field);
    else
        missing = !field;
    if (missing)
        Log::Error("{}", complaint);
    return field;
}

/// `field`, after logging `complaint` as an error when it is an absent handle. A list is never absent, so an empty one
/// passes.
template <class T>
const T& LogIfAbsent(const T& field, const char* complaint) {
    if constexpr (!requires { std::begin(field); }) {
        if (!field)
            Log::Error("{}", complaint);
    }
    return field;
}

}

/// A data asset's getter that complains when content left its field unset, and returns the field all the same.
///
///     CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Fire sound data is null")
#define CHECKED_GETTER(Name, field, complaint)                                                                         \
    const decltype(field)& Name() const {                                                                              \
        return ::Quorbel::LogIfMissing(field, complaint);                                                              \
    }

/// The same, for a field that content may leave empty: it complains only of an absent handle.
#define ABSENCE_CHECKED_GETTER(Name, field, complaint)                                                                 \
    const decltype(field)& Name() const {                                                                              \
        return ::Quorbel::LogIfAbsent(field, complaint);                                                               \
    }
