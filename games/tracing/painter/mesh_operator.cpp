/*
 * Finds the texture coordinate of a point on a mesh, and estimates the closest surface point for
 * one that is off it. Both walk the copied triangle list, whose indices pick corners and texture
 * coordinates alike.
 */
#include "games/tracing/painter/mesh_operator.h"

#include "games/tracing/painter/geometry.h"

namespace Quorbel::Painter {

std::optional<Vec2> MeshOperator::LocalPointToUV(Vec3 point, const Mat4& toClip) const {
    for (int at = 0; at + 2 < m_triangles.Count(); at += 3) {
        const int i1 = m_triangles[at], i2 = m_triangles[at + 1], i3 = m_triangles[at + 2];
        const Vec3 t1 = m_vertices[i1], t2 = m_vertices[i2], t3 = m_vertices[i3];
        // The edge test lets border points count. A point on an edge shared by two triangles takes
        // its coordinate from the earlier one in the list.
        if (Math::ExistPointInPlane(point, t1, t2, t3) &&
            (Math::ExistPointOnTriangleEdge(point, t1, t2, t3) || Math::ExistPointInTriangle(point, t1, t2, t3)))
            return Math::TextureCoordinateCalculation(point, t1, m_uvs[i1], t2, m_uvs[i2], t3, m_uvs[i3], toClip);
    }
    return {};
}

Vec3 MeshOperator::NearestLocalSurfacePoint(Vec3 point) const {
    std::optional<Vec3> nearest;
    for (const auto& [t1, t2, t3] : Math::GetNearestVerticesTriangle(point, m_vertices, m_triangles)) {
        const Vec3 projected = Math::TriangleSpaceProjection(point, t1, t2, t3);
        // Squared lengths order as lengths do; on a tie the earlier triangle stays.
        if (!nearest || (projected - point).SqrLength() < (*nearest - point).SqrLength())
            nearest = projected;
    }
    return nearest.value_or(point);
}

}
