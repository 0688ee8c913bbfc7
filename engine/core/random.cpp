/*
 * Draws numbers by stepping a 64-bit state and mixing it in `Bits`; whole numbers, fractions and
 * points are scaled from those bits, so equal seeds and equal calls repeat.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"
#include "engine/core/rest.h"

namespace Quorbel {
namespace {

PerRun<RandomStream> runStream;

}

std::uint32_t RandomStream::Bits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::Int(int from, int to) {
    // The high half of draw times span is a step below the span, so Int(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t(to) - from;
    const auto step = static_cast<std::int64_t>((std::uint64_t(Bits()) * std::uint64_t(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? from - step : from + step);
}

float RandomStream::Float(float from, float to) {
    return std::lerp(from, to, float(Bits() >> 8) / float(0xffffff));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area; without it they would crowd the middle.
    const float radius = std::sqrt(Float());
    return Vec2(radius, 0).Rotated(Float(0, 360));
}

// What draws a number changes by chance, and so keeps a window's frames going.
RandomStream& Random::Stream() {
    Rest::Busy();
    return *runStream;
}

}
