#pragma once

namespace Quorbel::Drawing {

// Four numbers worked on at once where the processor can, as the planning looks at many corners or edges together.

using Four = float __attribute__((vector_size(16)));
/// Of each of four numbers, whether a test holds for it: all bits set where it does.
using FourTests = int __attribute__((vector_size(16)));

inline Four AllFour(float value) {
    return Four{value, value, value, value};
}

/// The lesser of each pair, as std::min takes it.
inline Four Least(Four a, Four b) {
    return b < a ? b : a;
}

/// The greater of each pair, as std::max takes it.
inline Four Most(Four a, Four b) {
    return a < b ? b : a;
}

/// The least of the four numbers, and the greatest; for numbers that are not NaN, whatever their order.
inline float LeastOf(Four a) {
    a = Least(a, __builtin_shufflevector(a, a, 2, 3, 0, 1));
    return float(Least(a, __builtin_shufflevector(a, a, 1, 0, 3, 2))[0]);
}

inline float MostOf(Four a) {
    a = Most(a, __builtin_shufflevector(a, a, 2, 3, 0, 1));
    return float(Most(a, __builtin_shufflevector(a, a, 1, 0, 3, 2))[0]);
}

/// Whether the test holds for all four.
inline bool AllOf(FourTests tests) {
    return (tests[0] & tests[1] & tests[2] & tests[3]) != 0;
}

inline bool AnyOf(FourTests tests) {
    return (tests[0] | tests[1] | tests[2] | tests[3]) != 0;
}

/// Two numbers worked on at once, as a point's x and y on the screen.
using Two = float __attribute__((vector_size(8)));
using TwoTests = int __attribute__((vector_size(8)));

inline Two Least(Two a, Two b) {
    return b < a ? b : a;
}

inline Two Most(Two a, Two b) {
    return a < b ? b : a;
}

inline bool AllOf(TwoTests tests) {
    return (tests[0] & tests[1]) != 0;
}

inline bool AnyOf(TwoTests tests) {
    return (tests[0] | tests[1]) != 0;
}

}
