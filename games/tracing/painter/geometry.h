#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"

#include <array>

namespace Quorbel::Painter {

/// Tests of a point against a triangle. It hides Quorbel::Math, so painting.h leaves it out.
class Math {
public:
    static constexpr float TOLERANCE = 0.01f;

    static bool ExistPointInPlane(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
    static bool ExistPointOnEdge(Vec3 p, Vec3 start, Vec3 end);
    static bool ExistPointOnTriangleEdge(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
    /// For a point in the triangle's plane.
    static bool ExistPointInTriangle(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);

    /// The texture coordinate at `p`, as it is seen through `toClip`.
    static Vec2 TextureCoordinateCalculation(Vec3 p, Vec3 t1, Vec2 uv1, Vec3 t2, Vec2 uv2, Vec3 t3, Vec2 uv3,
                                             const Mat4& toClip);

    /// The triangles that use the vertex nearest to `p`, each beginning with that vertex.
    static List<std::array<Vec3, 3>> GetNearestVerticesTriangle(Vec3 p, const List<Vec3>& vertices,
                                                                const List<int>& triangles);
    /// A point of the triangle's plane that leans towards the corners nearest to `p`. It may miss a large triangle.
    static Vec3 TriangleSpaceProjection(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
};

}
