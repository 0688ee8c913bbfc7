/*
 * Picks clip names from a list by index or at random, and gives the empty text when there is
 * nothing to pick.
 */
#include "framework/sound/sound_names.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>

namespace Quorbel {
namespace {

bool HasNames(const List<std::string>& names) {
    if (names.Empty())
        Log::Info("[Exception] Name list is null or empty");
    return !names.Empty();
}

}

std::string SoundNames::GetNameInList(const List<std::string>& lstNames, int index) {
    if (!HasNames(lstNames))
        return {};
    if (index >= 0 && index < lstNames.Count())
        return lstNames[index];
    Log::Info("[Exception] Name list index out of range");
    return {};
}

std::string SoundNames::GetRandomName(const List<std::string>& lstNames) {
    return GetRandomNameInRange(lstNames, 0, lstNames.Count());
}

std::string SoundNames::GetRandomNameInRange(const List<std::string>& lstNames, int start, int end) {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list, below its
    // lower bound.
    if (!HasNames(lstNames))
        return {};
    // In a list of 5, the range -2 to 9 becomes 0 to 5, and 7 to 9 becomes 4 to 5, which leaves
    // the last name.
    start = std::clamp(start, 0, lstNames.Count() - 1);
    return lstNames[Random::Int(start, std::clamp(end, start, lstNames.Count()))];
}

}
