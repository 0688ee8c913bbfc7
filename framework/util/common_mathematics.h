#pragma once

#include "engine/core/random.h"

namespace Quorbel {

class CommonMathematics {
public:
    /// Swaps as many random pairs as there are items, in place.
    template <class T>
    static List<T>& ShuffleArray(List<T>& array) {
        for (int swaps = 0; swaps < array.Count(); ++swaps) {
            const int i = Random::Int(0, array.Count());
            const int j = Random::Int(0, array.Count());
            std::swap(array[i], array[j]);
        }
        return array;
    }
};

}
