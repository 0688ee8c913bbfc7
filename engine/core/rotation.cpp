/*
 * Turns angles, axes and directions into quaternions, blends them, and carries them into
 * column-major matrices and back to Euler angles. Most constructors end in `AngleAxis`, which
 * yields a unit quaternion, and the blends normalise their result. The products and `Compose`
 * don't normalise what they are given, so callers must pass unit rotations. Degenerate input gets
 * a fixed answer, such as the identity or a zero matrix, in place of a division by zero.
 */
#include "engine/core/rotation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace Quorbel {
namespace {

glm::quat ToGlm(Quat q) {
    // glm's constructor takes w first, while Quat keeps it last.
    return {q.w, q.x, q.y, q.z};
}
glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Rounding must not turn an angle of 0 into 360.
float Wrapped(float radians) {
    // So -90 gives 270, but -0.00005 gives 0.
    const float degrees = radians * Math::RAD_TO_DEG;
    return degrees < -1e-4f ? degrees + 360 : Math::Max(degrees, 0);
}

}

Quat Quat::Euler(Vec3 degrees) {
    const Quat roll = AngleAxis(degrees.z, Vec3::FORWARD);
    if (degrees.x == 0 && degrees.y == 0)
        return roll;
    return AngleAxis(degrees.y, Vec3::UP) * AngleAxis(degrees.x, Vec3::RIGHT) * roll;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * Math::DEG_TO_RAD / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return v.SqrLength() == 0 ? IDENTITY : Quat{v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = forward.Normalized(), x = Vec3::Cross(up, z).Normalized();
    // With `up` along `forward` there is no sideways axis to build from, so the shortest turn from
    // +z is used.
    if (x == Vec3::ZERO)
        return FromTo(Vec3::FORWARD, z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Vec3::Cross(z, x)), ToGlm(z))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    Vec3 axis = Vec3::Cross(from.Normalized(), to.Normalized());
    // Parallel or opposite directions have no cross product, and a half turn needs some axis at
    // right angles to `from`. Crossing with x gives one, or with y when `from` lies too near x.
    if (axis == Vec3::ZERO)
        axis = Vec3::Cross(from, std::abs(from.Normalized().x) < 0.9f ? Vec3::RIGHT : Vec3::UP);
    return AngleAxis(Vec3::Angle(from, to), axis);
}

Quat Quat::Lerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    // q and -q are the same rotation; flipping `to` on a negative dot takes the shorter way round.
    const float a = 1 - t, b = Dot(from, to) < 0 ? -t : t;
    return Quat{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
        .Normalized();
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Math::Clamp01(t))).Normalized();
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees between them and a limit of 30, this goes a third of the way. Equal
    // rotations return before the division by their zero angle, as long as the limit isn't
    // negative.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Quat::Angle(Quat a, Quat b) {
    // Rounding can lift the dot above 1, where acos gives NaN. The cut-off also makes turns under
    // about 0.16 degrees read as 0.
    const float dot = std::abs(Dot(a, b));
    return dot > 0.999999f ? 0 : 2 * std::acos(dot) * Math::RAD_TO_DEG;
}

Vec3 Quat::ToEuler() const {
    const Mat4 r = Mat4::Compose({}, Normalized());
    // In the y, x, z product this element is minus the sine of the x angle. Near 90 degrees either
    // way, y and z turn about one axis, so the whole turn is given to y and z is 0.
    const float sine = Math::Clamp(-r.At(1, 2), -1, 1);
    if (std::abs(sine) > 0.999999f)
        return {Wrapped(Math::Sign(sine) * Math::PI / 2), Wrapped(std::atan2(-r.At(2, 0), r.At(0, 0))), 0};
    return {Wrapped(std::asin(sine)), Wrapped(std::atan2(r.At(0, 2), r.At(2, 2))),
            Wrapped(std::atan2(r.At(1, 0), r.At(1, 1)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-10f ? Quat{x / length, y / length, z / length, w / length} : IDENTITY;
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 point) const {
    // The product q * point * inverse(q), written out for a unit quaternion.
    const Vec3 axis{x, y, z}, twice = Vec3::Cross(axis, point) * 2;
    return point + twice * w + Vec3::Cross(axis, twice);
}

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vec3 a = Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)} * scale.x;
    const Vec3 b = Vec3{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)} * scale.y;
    const Vec3 c = Vec3{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)} * scale.z;
    return {{a.x, a.y, a.z, 0, b.x, b.y, b.z, 0, c.x, c.y, c.z, 0, position.x, position.y, position.z, 1}};
}

Vec3 Mat4::Project(Vec3 point) const {
    const Vec4 v = *this * Vec4(point, 1);
    return v.w == 0 ? Vec3::ZERO : Vec3(v.x, v.y, v.z) / v.w;
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 matrix = glm::make_mat4(m);
    Mat4 result{{}};
    // A determinant that is zero, subnormal, infinite or NaN counts as having no inverse: a
    // uniform scale of 1e-13 has one near 1e-39, and so gives zeros.
    if (std::isnormal(glm::determinant(matrix))) {
        const glm::mat4 inverse = glm::inverse(matrix);
        std::memcpy(result.m, glm::value_ptr(inverse), sizeof result.m);
    }
    return result;
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 result;
    for (int column = 0; column < 16; column += 4) {
        // Each column of `other` is put through this matrix, so `other` applies first.
        const float* v = other.m + column;
        for (int row = 0; row < 4; ++row)
            result.m[column + row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
    }
    return result;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const auto row = [&](int i) { return m[i] * v.x + m[4 + i] * v.y + m[8 + i] * v.z + m[12 + i] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

}
