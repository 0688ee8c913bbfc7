#pragma once

#include "engine/core/vector.h"

namespace Quorbel {

/// A rotation. Euler angles are degrees, applied about z, then x, then y; a positive z turns anticlockwise on screen.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat IDENTITY;

    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns +z to `forward`, keeping +y as near to `up` as it can.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::UP);
    static Quat FromTo(Vec3 from, Vec3 to);
    static Quat Lerp(Quat from, Quat to, float t);
    static Quat Slerp(Quat from, Quat to, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    /// Degrees, 0 to 180.
    static float Angle(Quat a, Quat b);

    /// Each from 0 up to 360.
    Vec3 ToEuler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    /// `other` first, then this.
    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 point) const;
    bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::IDENTITY{};

/// A transform of column vectors, stored column by column as GL takes it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::ONE);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vec3 Column(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }

    /// These two ignore the last row; `Project` divides by it.
    Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + Column(3); }
    Vec3 TransformVector(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    Vec3 Project(Vec3 point) const;
    /// All zero when there is none.
    Mat4 Inverse() const;

    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
    bool operator==(const Mat4&) const = default;
};

}
