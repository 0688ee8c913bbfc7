#pragma once

#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

#include <deque>

namespace Quorbel::InteractiveCore::Utils {

/// Each of these first seeds the run's generator with the whole seconds played, so within one second the same input
/// gives the same answer, and so do the draws that follow.
class IEnumerableUtil {
public:
    /// Throws on an empty list.
    template <class T>
    static T RandomPick(const List<T>& list) {
        Reseed();
        return Random::Pick(list);
    }

    template <class T>
    static List<T> RandomSort(List<T> list) {
        Reseed();
        List<T> sorted;
        while (!list.Empty()) {
            const int index = Random::Int(0, list.Count());
            const T& taken = sorted.Add(list[index]);
            bool removed = false;
            if constexpr (requires { taken == taken; })
                removed = list.Remove(taken);
            if (!removed)
                list.RemoveAt(index);
        }
        return sorted;
    }

    template <class T>
    static std::deque<T> ToQueue(const List<T>& list) {
        Reseed();
        return {list.begin(), list.end()};
    }

private:
    static void Reseed() { Random::Seed(static_cast<int>(Time::Now())); }
};

}

namespace Quorbel {

using InteractiveCore::Utils::IEnumerableUtil;

}
