#include "engine/render/mesh.h"

#include <vector>

namespace Quorbel {

Ref<Mesh> Mesh::Quad(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    auto mesh = Make<Mesh>();
    mesh->name = "Quad";
    mesh->vertices = {Vec3{-x, -y, 0}, Vec3{-x, y, 0}, Vec3{x, y, 0}, Vec3{x, -y, 0}};
    mesh->uvs = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Bounds Mesh::LocalBounds() const {
    Bounds bounds{vertices.Empty() ? Vec3{} : vertices[0], {}};
    for (const Vec3& vertex : vertices)
        bounds.Include(vertex);
    return bounds;
}

List<Ref<Material>>& MeshRenderer::OwnMaterials() {
    for (Ref<Material>& material : materials) {
        if (!material || m_owned.Contains(material))
            continue;
        material = material->Copy();
        material->name += " (Instance)";
    }
    m_owned = materials;
    return materials;
}

Ref<Material> MeshRenderer::OwnMaterial() {
    return materials.Empty() ? Ref<Material>() : OwnMaterials()[0];
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    return local.Transformed(OwnerObject().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& out) {
    if (!mesh)
        return;
    std::vector<Vertex> vertices;
    vertices.reserve(size_t(mesh->vertices.Count()));
    for (int index = 0; index < mesh->vertices.Count(); ++index)
        vertices.push_back({mesh->vertices[index], mesh->uvs.Empty() ? Vec2{0, 0} : mesh->uvs[index],
                            mesh->colors.Empty() ? Color{1, 1, 1, 1} : mesh->colors[index]});
    for (const Ref<Material>& material : materials)
        if (material)
            material->Draw(out, vertices, {mesh->triangles.Data(), mesh->triangles.size()});
}

bool MeshRenderer::IsSolid() const {
    return !materials.Empty() && materials[0] && materials[0]->solid;
}

}
