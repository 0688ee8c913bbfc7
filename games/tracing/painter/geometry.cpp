/*
 * Stateless helpers that relate a point in space to a mesh's triangles: tests of where it lies, a
 * search for the triangles around the nearest vertex, and the texture coordinate at a point. The
 * tests compare directions, so their tolerance is one of angle and not of distance.
 */
#include "games/tracing/painter/geometry.h"

namespace Quorbel::Painter {
namespace {

bool PointAlike(Vec3 a, Vec3 b) {
    return Vec3::Dot(a.Normalized(), b.Normalized()) > 1 - Math::TOLERANCE;
}

}

// Measures the sine of the angle at t1 between the plane and the way to p, so the same small
// offset counts for less the farther p is from t1.
bool Math::ExistPointInPlane(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
    const Vec3 normal = Vec3::Cross(t2 - t1, t3 - t1).Normalized();
    return std::abs(Vec3::Dot(normal, (p - t1).Normalized())) < TOLERANCE;
}

bool Math::ExistPointOnEdge(Vec3 p, Vec3 start, Vec3 end) {
    return PointAlike(end - p, end - start);
}

bool Math::ExistPointOnTriangleEdge(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
    return ExistPointOnEdge(p, t1, t2) || ExistPointOnEdge(p, t2, t3) || ExistPointOnEdge(p, t3, t1);
}

// Inside, p is on the same side of each edge, so the three cross products point the same way. They
// are compared with each other, so the winding does not matter.
bool Math::ExistPointInTriangle(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
    const Vec3 second = Vec3::Cross(t3 - t2, p - t2);
    return PointAlike(Vec3::Cross(t2 - t1, p - t1), second) && PointAlike(second, Vec3::Cross(t1 - t3, p - t3));
}

Vec2 Math::TextureCoordinateCalculation(Vec3 p, Vec3 t1, Vec2 uv1, Vec3 t2, Vec2 uv2, Vec3 t3, Vec2 uv3,
                                        const Mat4& toClip) {
    const auto project = [&](Vec3 point) {
        const Vec4 clip = toClip * Vec4(point, 1);
        return std::pair(Vec2(clip.x, clip.y) / clip.w, clip.w);
    };
    const Vec2 seen = project(p).first;
    const auto [p1, w1] = project(t1);
    const auto [p2, w2] = project(t2);
    const auto [p3, w3] = project(t3);

    const float area = Vec2::Cross(p2 - p1, p3 - p1);
    const float u = Vec2::Cross(p3 - seen, p1 - seen) / area, v = Vec2::Cross(p1 - seen, p2 - seen) / area;
    // Shares seen on the screen are divided by w to undo perspective. Halfway between corners with
    // w of 1 and 3, the weights are 0.5 and 0.167, so the coordinate is a quarter of the way to
    // the second.
    const float first = (1 - u - v) / w1, second = u / w2, third = v / w3;
    return (uv1 * first + uv2 * second + uv3 * third) / (first + second + third);
}

List<std::array<Vec3, 3>> Math::GetNearestVerticesTriangle(Vec3 p, const List<Vec3>& vertices,
                                                           const List<int>& triangles) {
    int nearest = 0;
    for (int index = 1; index < vertices.Count(); ++index)
        if ((vertices[index] - p).SqrLength() < (vertices[nearest] - p).SqrLength())
            nearest = index;

    List<std::array<Vec3, 3>> found;
    for (int at = 0; at < triangles.Count(); ++at) {
        // Starts at the matching corner and keeps the winding: for `at` 7 the corners come from
        // entries 7, 8 and 6.
        const auto corner = [&](int step) { return vertices[triangles[at - at % 3 + (at + step) % 3]]; };
        if (triangles[at] == nearest)
            found.Add({corner(0), corner(1), corner(2)});
    }
    return found;
}

// Shifts the centroid within the triangle's plane by the three distances; equal distances give the
// centroid itself.
Vec3 Math::TriangleSpaceProjection(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
    const Vec3 centroid = (t1 + t2 + t3) / 3;
    const float d1 = Vec3::Distance(p, t1), d2 = Vec3::Distance(p, t2), d3 = Vec3::Distance(p, t3);
    const float least = std::min({d1, d2, d3});
    const auto pull = [&](Vec3 corner, float a, float b) { return (corner - centroid) * ((a + b) / 2 - least); };
    return centroid + pull(t1, d2, d3) + pull(t2, d3, d1) + pull(t3, d1, d2);
}

}
