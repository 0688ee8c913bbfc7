/*
 * Gives the float vectors for 2D and 3D arithmetic, passed mostly by value and largely usable in
 * constant expressions. Compound operators inside the types do much of the arithmetic, and many of
 * the free operators below apply them to their own copy of an operand. A Vec2 turns into a Vec3
 * with z = 0 and a Vec3 into a Vec2 without z, both implicitly, which lets the types share code
 * but calls for extra overloads where the two are mixed.
 */
#pragma once

#include "engine/core/scalar.h"

namespace Quorbel {

struct Vec3;

/// x right, y up. Two vectors are equal when less than 0.00001 apart.
struct Vec2 {
    float x = 0, y = 0;

    // Only declared here, because a type is incomplete inside its own braces and can't hold
    // constexpr members of itself; the values follow below the types.
    static const Vec2 ZERO, ONE, UP, DOWN, LEFT, RIGHT;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}
    // Takes mixed number types and casts them, so that braces holding an int or a double variable
    // aren't rejected as narrowing.
    template <Number X, Number Y>
    constexpr Vec2(X x, Y y) : x(float(x)), y(float(y)) {}
    /// Drops z.
    constexpr Vec2(const Vec3& v);

    /// Axis 0 is x, and any other y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Cheaper than Length and enough for comparing, if the limit is squared too: 25 for a limit of
    // 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when too short to have a direction.
    Vec2 Normalized() const;
    Vec2 ClampedLength(float maxLength) const;
    /// Anticlockwise.
    Vec2 Rotated(float degrees) const;
    /// Degrees anticlockwise from +x, -180 to 180.
    float Heading() const;

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies anticlockwise of a, negative when clockwise, 0 when they are parallel:
    // RIGHT with UP gives 1 * 1 - 0 * 0 = 1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b);
    static Vec2 Lerp(Vec2 from, Vec2 to, float t);
    static Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t);
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
    // Works axis by axis, so the result may be neither input: {1, 5} and {3, 2} give {1, 2}.
    static Vec2 Min(Vec2 a, Vec2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static Vec2 Max(Vec2 a, Vec2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
    /// Degrees, 0 to 180.
    static float Angle(Vec2 from, Vec2 to);
    static float SignedAngle(Vec2 from, Vec2 to);

    constexpr Vec2& operator+=(Vec2 v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = {x - v.x, y - v.y}; }
    constexpr Vec2& operator*=(float f) { return *this = {x * f, y * f}; }
    // A zero f gives infinities or NaN, not an exception.
    constexpr Vec2& operator/=(float f) { return *this = {x / f, y / f}; }
};

/// x right, y up, z away from an unturned camera.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 ZERO, ONE, UP, DOWN, LEFT, RIGHT, FORWARD, BACK;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Z falls back to float because it can't be deduced from a default argument, as in Vec3(1, 2).
    template <Number X, Number Y, Number Z = float>
    constexpr Vec3(X x, Y y, Z z = 0) : x(float(x)), y(float(y)), z(float(z)) {}
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when too short to have a direction.
    Vec3 Normalized() const;
    Vec3 ClampedLength(float maxLength) const;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both, and zero when they are parallel. The order decides the sign: RIGHT
    // with UP gives FORWARD, {0, 0, 1}, and UP with RIGHT gives BACK.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b);
    static Vec3 Lerp(Vec3 from, Vec3 to, float t);
    static Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
    /// Turns the direction by the fraction `t` of the angle between the two and takes the length linearly. `t` is kept
    /// to 0..1, so that steps counted past 1 land on `to` exactly; with a zero end it is plain `Lerp`.
    static Vec3 Slerp(Vec3 from, Vec3 to, float t);
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);
    // The arguments lose z on the way into Vec2::Min, so z is compared apart and joined on again
    // by the constructor that takes a Vec2.
    static Vec3 Min(Vec3 a, Vec3 b) { return {Vec2::Min(a, b), Math::Min(a.z, b.z)}; }
    static Vec3 Max(Vec3 a, Vec3 b) { return {Vec2::Max(a, b), Math::Max(a.z, b.z)}; }
    /// Degrees, 0 to 180.
    static float Angle(Vec3 from, Vec3 to);

    constexpr Vec3& operator+=(Vec3 v) { return *this = {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3& operator*=(float f) { return *this = {x * f, y * f, z * f}; }
    constexpr Vec3& operator/=(float f) { return *this = {x / f, y / f, z / f}; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    template <Number X, Number Y, Number Z, Number W>
    constexpr Vec4(X x, Y y, Z z, W w) : x(float(x)), y(float(y)), z(float(z)), w(float(w)) {}
    constexpr Vec4(Vec3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Exact on each axis, without the tolerance of Vec2 and Vec3, so the smallest rounding
    // difference makes two unequal.
    bool operator==(const Vec4&) const = default;
};

// Stands after Vec3 because it reads the members of a type that is only declared where Vec2 is
// defined.
constexpr Vec2::Vec2(const Vec3& v) : x(v.x), y(v.y) {}

inline constexpr Vec2 Vec2::ZERO{0, 0}, Vec2::ONE{1, 1}, Vec2::UP{0, 1}, Vec2::DOWN{0, -1}, Vec2::LEFT{-1, 0},
    Vec2::RIGHT{1, 0};
inline constexpr Vec3 Vec3::ZERO{0, 0, 0}, Vec3::ONE{1, 1, 1}, Vec3::UP{0, 1, 0}, Vec3::DOWN{0, -1, 0},
    Vec3::LEFT{-1, 0, 0}, Vec3::RIGHT{1, 0, 0}, Vec3::FORWARD{0, 0, 1}, Vec3::BACK{0, 0, -1};

// Vectors multiply and divide axis by axis.
constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    // a is this function's own copy, so the caller's vector stays as it was.
    return a += b;
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return a -= b;
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float f) {
    return v *= f;
}
constexpr Vec2 operator*(float f, Vec2 v) {
    return v *= f;
}
constexpr Vec2 operator/(Vec2 v, float f) {
    return v /= f;
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, Vec2 b) {
    // A zero axis in b makes that axis infinite or NaN and leaves the other alone.
    return {a.x / b.x, a.y / b.y};
}
constexpr bool operator==(Vec2 a, Vec2 b) {
    // 1e-10 is 0.00001 squared, which saves the root. The distance counts, not each axis: 0.000008
    // off on both gives 1.28e-10, so unequal. Equality doesn't chain, since a may equal b and b
    // equal c while a and c differ, so it doesn't suit hashing or sorted keys.
    return (a - b).SqrLength() < 1e-10f;
}

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return a += b;
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return a -= b;
}
constexpr Vec3 operator-(Vec3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float f) {
    return v *= f;
}
constexpr Vec3 operator*(float f, Vec3 v) {
    return v *= f;
}
constexpr Vec3 operator/(Vec3 v, float f) {
    return v /= f;
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr bool operator==(Vec3 a, Vec3 b) {
    // Near 1000 neighbouring floats lie about 0.00006 apart, more than the tolerance, so there
    // only identical axes match.
    return (a - b).SqrLength() < 1e-10f;
}

// A Vec2 beside a Vec3 counts as having z = 0.
constexpr Vec3 operator+(Vec3 a, Vec2 b) {
    // Without this mixed overload the call would be ambiguous, as either operand could convert to
    // the other's type. {1, 2, 3} + {10, 20} gives {11, 22, 3}.
    return a += b;
}
constexpr Vec3 operator+(Vec2 a, Vec3 b) {
    // Addition may swap its operands, so the copy that already has a z collects the sum.
    return b += a;
}
constexpr Vec3 operator-(Vec3 a, Vec2 b) {
    return a -= b;
}
constexpr Vec3 operator-(Vec2 a, Vec3 b) {
    // Subtraction can't swap, so a is widened first: {1, 2} - {4, 5, 6} gives {-3, -3, -6}.
    return Vec3(a) -= b;
}

}
