#pragma once

#include <cmath>
#include <type_traits>

namespace Quorbel {

template <class T>
concept Number = std::is_arithmetic_v<T>;

}

namespace Quorbel::Math {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

template <Number A, Number B>
constexpr auto Min(A a, B b) {
    using T = std::common_type_t<A, B>;
    return T(a) < T(b) ? T(a) : T(b);
}

template <Number A, Number B>
constexpr auto Max(A a, B b) {
    using T = std::common_type_t<A, B>;
    return T(a) > T(b) ? T(a) : T(b);
}

/// Reversed bounds are harmless: the lower one is tested first.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies from `from` (0) to `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// Follows `target` like a damped spring that takes about `smoothSeconds`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

/// Wraps into 0 to `length`.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180 to 180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

// Halves round to the even neighbour. What an int can't hold, NaN included, gives the lowest int.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

}
