/*
 * Works out the longer operations on vectors, colours and boxes. Many of the 2D ones convert to 3D
 * and back, so both share the same thresholds for short vectors. The clamped blends hand back the
 * target itself once t reaches 1, so they arrive without rounding error. Box tests work from
 * centres and half sizes, and go axis by axis.
 */
#include "engine/core/math.h"

namespace Quorbel {

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized();
}
Vec2 Vec2::ClampedLength(float maxLength) const {
    return Vec3(*this).ClampedLength(maxLength);
}

Vec2 Vec2::Rotated(float degrees) const {
    // Turns from the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1), up to rounding.
    const float sine = std::sin(degrees * Math::DEG_TO_RAD), cosine = std::cos(degrees * Math::DEG_TO_RAD);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

float Vec2::Heading() const {
    return std::atan2(y, x) * Math::RAD_TO_DEG;
}
float Vec2::Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
Vec2 Vec2::Lerp(Vec2 from, Vec2 to, float t) {
    return Vec3::Lerp(from, to, t);
}
Vec2 Vec2::LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
Vec2 Vec2::MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Vec3::MoveTowards(from, to, maxStep);
}
float Vec2::Angle(Vec2 from, Vec2 to) {
    return Vec3::Angle(from, to);
}
float Vec2::SignedAngle(Vec2 from, Vec2 to) {
    // Angle gives only a size, from 0 to 180, so the cross product supplies the direction of the
    // turn.
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    // A vector this short has no dependable direction, and dividing by its length could blow up,
    // so it becomes zero.
    return length > 1e-5f ? *this / length : ZERO;
}

Vec3 Vec3::ClampedLength(float maxLength) const {
    return Length() > maxLength ? Normalized() * maxLength : *this;
}
float Vec3::Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
Vec3 Vec3::Lerp(Vec3 from, Vec3 to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, Math::Clamp01(t));
}
Vec3 Vec3::LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Vec3 Vec3::Slerp(Vec3 from, Vec3 to, float t) {
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const float fromLength = from.Length(), toLength = to.Length();
    // Without a length there is no direction to turn from or to, so this falls back to a straight
    // blend.
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return Lerp(from, to, t);
    const Vec3 start = from / fromLength, end = to / toLength;
    const float cosine = Dot(start, end), sine = Cross(start, end).Length();
    if (sine < 1e-4f && cosine > 0)
        return LerpUnclamped(from, to, t); // one direction: only the length changes
    // The part of end at right angles to start; with start it spans the plane of the turn.
    Vec3 across = end - start * cosine;
    if (sine < 1e-4f) {
        // Opposite ends share every plane: turn through one that holds a fixed axis.
        across = Cross(Cross(start, std::abs(start.x) < 0.9f ? RIGHT : UP), start);
    }
    // Direction and length are blended apart: for vectors at right angles with lengths 2 and 4, t
    // = 0.5 gives a turn of 45 degrees and a length of 3.
    const float angle = std::atan2(sine, cosine) * t;
    const Vec3 direction = start * std::cos(angle) + across.Normalized() * std::sin(angle);
    return direction * (fromLength + (toLength - fromLength) * t);
}

Vec3 Vec3::MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero keeps a negative step from dividing by zero. From a distance of 10, a step
    // of 3 covers 3; from 2, it lands on the target.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return {Math::SmoothDamp(current.x, target.x, velocity.x, smoothSeconds, deltaSeconds),
            Math::SmoothDamp(current.y, target.y, velocity.y, smoothSeconds, deltaSeconds),
            Math::SmoothDamp(current.z, target.z, velocity.z, smoothSeconds, deltaSeconds)};
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    return lengths < 1e-15f ? 0 : std::acos(Math::Clamp(Dot(from, to) / lengths, -1, 1)) * Math::RAD_TO_DEG;
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Each channel reads the same six-step wheel from its own offset. At hue 0 with full
        // saturation and value, red has k = 5 and loses nothing, while green (3) and blue (1) lose
        // everything, which gives pure red.
        const float k = Math::Repeat(offset + hue * 6, 6);
        return value - value * saturation * Math::Clamp01(Math::Min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Color::Lerp(Color from, Color to, float t) {
    return t >= 1 ? to : from + (to - from) * Math::Clamp01(t);
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, Vec3::ZERO});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes meet when, on each axis, their centres are no further apart than their half sizes
    // together: widths 2 and 4 with centres 3 apart just touch, which counts.
    const Vec3 gap = center - other.center, reach = Extents() + other.Extents();
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return Vec3::Min(Vec3::Max(point, Min()), Max());
}
void Bounds::Include(Vec3 point) {
    *this = MinMax(Vec3::Min(Min(), point), Vec3::Max(Max(), point));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // The size of an edge along each world axis once transformed. Whole edges go in, so the sum is
    // a whole size: a unit square turned by 45 degrees gets about 0.707 from each edge, or 1.414
    // across.
    const auto reach = [&](int axis, float length) {
        const Vec3 edge = transform.Column(axis) * length;
        return Vec3::Max(edge, -edge);
    };
    return {transform.TransformPoint(center), reach(0, size.x) + reach(1, size.y) + reach(2, size.z)};
}

}
