/*
 * Formats the errors for bad list indexes and keys; both functions always throw, so neither
 * returns.
 */
#include "engine/core/list.h"

#include "engine/core/log.h"

namespace Quorbel::Detail {

void ThrowBadIndex(std::ptrdiff_t index, std::size_t count) {
    throw Error(Format("index {} is outside a list of {}", index, count));
}

void ThrowBadKey(const char* problem, std::string_view key) {
    throw Error(Format("the key \"{}\" {}", key, problem));
}

}
