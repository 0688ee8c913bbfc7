/*
 * Eases, wraps and rounds single floats. The angle functions work in degrees and rest on `Repeat`,
 * and the int conversions all end in `TruncateToInt`.
 */
#include "engine/core/scalar.h"

#include <limits>

namespace Quorbel::Math {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    // The exact solution of a critically damped spring, not a step-by-step estimate, so long
    // frames stay stable. A change of sign in the gap means the target was passed, and the motion
    // stops there.
    const float omega = 2 / Max(smoothSeconds, 0.0001f);
    const float decay = std::exp(-omega * deltaSeconds);
    const float gap = current - target;
    const float push = (velocity + omega * gap) * deltaSeconds;
    const float newGap = (gap + push) * decay;
    velocity = (velocity - omega * push) * decay;
    if (gap * newGap < 0) {
        velocity = 0;
        return target;
    }
    return target + newGap;
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: Repeat(-30, 360) is 330. The clamp catches rounding past
    // either end.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so only 0 itself is close to 0.
    return std::abs(a - b) <= 1e-6f * Max(std::abs(a), std::abs(b));
}

int TruncateToInt(float value) {
    // Tested first, because casting a float outside int's range is undefined.
    return std::abs(value) < 2147483648.0f ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

}
