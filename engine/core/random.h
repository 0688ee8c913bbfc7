#pragma once

#include "engine/core/list.h"
#include "engine/core/vector.h"

#include <cstdint>

namespace Quorbel {

/// A stream of random numbers that is the same on every machine. Games use `Random`; this is for recipes and tests,
/// whose draws must not disturb a game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Bits();
    /// From `from` up to but not including `to`, whichever is the greater; `from` when they are equal.
    int Int(int from, int to);
    /// Both bounds included.
    float Float(float from = 0, float to = 1);

    template <class T>
    void Shuffle(List<T>& items) {
        for (int i = items.Count() - 1; i > 0; --i)
            std::swap(items[i], items[Int(0, i + 1)]);
    }
    /// Throws on an empty list.
    template <class T>
    T Pick(const List<T>& items) {
        return items[Int(0, items.Count())];
    }

private:
    std::uint64_t m_state;
};

/// The run's one generator, seeded from the engine's settings. See RandomStream for the bounds.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

    static int Int(int from, int to) { return Stream().Int(from, to); }
    static float Float(float from = 0, float to = 1) { return Stream().Float(from, to); }
    static Vec2 InsideUnitCircle();
    template <class T>
    static void Shuffle(List<T>& items) {
        Stream().Shuffle(items);
    }
    template <class T>
    static T Pick(const List<T>& items) {
        return Stream().Pick(items);
    }

private:
    static RandomStream& Stream();
};

}
