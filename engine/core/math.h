/*
 * Defines small value types for colours, flat rectangles, boxes and rays. A rectangle is kept as a
 * corner and a size, a box as a centre and a size, and both can be built from their two extreme
 * corners. They treat edges differently: a rectangle leaves out its upper and right ones, while a
 * box includes its faces. Nothing here clamps or checks what it is given, so negative sizes and
 * channels beyond 1 are kept.
 */
#pragma once

#include "engine/core/rotation.h"
#include "engine/core/vector.h"

#include <cstdint>

namespace Quorbel {

/// Channels from 0 to 1, with straight alpha.
struct Color {
    // A default colour is fully transparent, while one built from three numbers is opaque.
    float r = 0, g = 0, b = 0, a = 0;

    // Only declared here, since the type is incomplete until its closing brace; the constexpr
    // definitions follow the struct.
    static const Color WHITE, BLACK, GREY, RED, GREEN, BLUE, YELLOW, CLEAR;

    constexpr Color() = default;
    // The casts allow whole numbers and floats to be mixed in braces, as in {1, 0.5f, 0}, without
    // a narrowing error.
    template <Number R, Number G, Number B, Number A = float>
    constexpr Color(R r, G g, B b, A a = 1) : r(float(r)), g(float(g)), b(float(b)), a(float(a)) {}

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each shift brings one byte to the bottom and the mask drops the rest: 0xFF8000 gives
        // 255, 128 and 0.
        return Bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)).WithAlpha(alpha);
    }
    /// All three from 0 to 1.
    static Color Hsv(float hue, float saturation, float value);
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales alpha as well; follow it with WithAlpha to keep the opacity.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1}, Color::BLACK{0, 0, 0}, Color::GREY{0.5f, 0.5f, 0.5f}, Color::RED{1, 0, 0},
    Color::GREEN{0, 1, 0}, Color::BLUE{0, 0, 1}, Color::YELLOW{1, 0.92f, 0.016f}, Color::CLEAR{0, 0, 0, 0};

/// From its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    template <Number X, Number Y, Number W, Number H>
    constexpr Rect(X x, Y y, W width, H height)
        : x(float(x)), y(float(y)), width(float(width)), height(float(height)) {}
    constexpr Rect(Vec2 corner, Vec2 size) : x(corner.x), y(corner.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min, max - min}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, size}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The upper and right edges are outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that only share an edge do not overlap: one from 0 to
        // 2 and one starting at 2 stay apart.
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    // Corners -1 and 3 on an axis give centre 1 and size 4.
    static constexpr Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 Extents() const { return size / 2; }
    constexpr Vec3 Min() const { return center - size / 2; }
    constexpr Vec3 Max() const { return center + size / 2; }
    /// Faces count as inside.
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Grows to hold the point.
    void Include(Vec3 point);
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::FORWARD;

    // Measured in lengths of direction, which is not normalised here, so it is a true distance
    // only for a unit direction.
    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}
