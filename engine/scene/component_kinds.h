#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Quorbel {

/// Which of `Kinds` the component is, bit n set for the nth, found once for each type of component: a cast that fails
/// walks the type's whole ancestry, comparing each by its name, and a scene's components are of a few types.
template <class... Kinds>
uint32_t KindsOf(const Component& component) {
    static_assert(sizeof...(Kinds) > 0 && sizeof...(Kinds) <= 32);
    static thread_local std::unordered_map<const std::type_info*, uint32_t> known;
    const auto [found, added] = known.try_emplace(&typeid(component), 0u);
    if (added) {
        uint32_t bit = 1, kinds = 0;
        ((kinds |= dynamic_cast<const Kinds*>(&component) ? bit : 0, bit <<= 1), ...);
        found->second = kinds;
    }
    return found->second;
}

}
