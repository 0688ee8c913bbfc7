#pragma once

#include "engine/render/mesh.h"

#include <optional>

namespace Quorbel::Painter {

/// Finds places on a mesh as it was when this was made. Points are in the mesh's own space.
class MeshOperator {
public:
    explicit MeshOperator(const Mesh& mesh) : m_triangles(mesh.triangles), m_vertices(mesh.vertices), m_uvs(mesh.uvs) {}

    /// The texture coordinate of a point on the surface; nothing for any other point.
    std::optional<Vec2> LocalPointToUV(Vec3 point, const Mat4& toClip) const;
    /// An estimate, among the triangles at the nearest vertex. `point` itself when there are none.
    Vec3 NearestLocalSurfacePoint(Vec3 point) const;

private:
    List<int> m_triangles;
    List<Vec3> m_vertices;
    List<Vec2> m_uvs;
};

}
