#include "engine/render/mesh.h"

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/shade.h"

#include <algorithm>
#include <vector>

namespace Quorbel {
namespace {

/// Where the key light's tones change, by how square a face is to it: 0 edge on, 1 facing it.
constexpr float THREE_TONE_EDGES[] = {0.2f, 0.6f}, TWO_TONE_EDGES[] = {0.3f};
/// How much of the key light each tone takes.
constexpr float THREE_TONE_SHARES[] = {0, 0.55f, 1}, TWO_TONE_SHARES[] = {0, 1};

Color Clamped(Color color) {
    return {std::min(color.r, 1.0f), std::min(color.g, 1.0f), std::min(color.b, 1.0f), 1};
}

/// Cuts the triangles into the flat tones of the key light; `normals` has one a vertex.
void CutIntoTones(std::span<const Vec3> normals, const Mat4& localToWorld, const Light& key,
                  std::span<const Vertex> vertices, std::span<const int> indices, TriangleSet& out) {
    const bool three = RenderSettings::tones.Get() >= 3;
    const std::span<const float> edges = three ? std::span<const float>(THREE_TONE_EDGES) : TWO_TONE_EDGES;
    const std::span<const float> shares = three ? std::span<const float>(THREE_TONE_SHARES) : TWO_TONE_SHARES;
    const Color ambient = RenderSettings::ambientLight.Get(), keyColor = key.color * key.intensity;
    std::vector<Color> tones;
    for (float share : shares)
        tones.push_back(Clamped(ambient + keyColor * share));

    // Normals turn by the inverse transpose, so that a squashed object still faces the right way.
    const Mat4 inverse = localToWorld.Inverse();
    const Vec3 toward = key.TowardLight();
    std::vector<float> facing(vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index) {
        const Vec3 normal = normals[index];
        const Vec3 world{Vec3::Dot(inverse.Column(0), normal), Vec3::Dot(inverse.Column(1), normal),
                         Vec3::Dot(inverse.Column(2), normal)};
        facing[index] = Vec3::Dot(world.Normalized(), toward);
    }
    CutIntoBands(vertices, indices, facing, edges, tones, out);
}

}

Ref<Mesh> Mesh::Quad(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    auto mesh = Make<Mesh>();
    mesh->name = "Quad";
    mesh->vertices = {Vec3{-x, -y, 0}, Vec3{-x, y, 0}, Vec3{x, y, 0}, Vec3{x, -y, 0}};
    mesh->normals = {Vec3::BACK, Vec3::BACK, Vec3::BACK, Vec3::BACK};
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

std::span<const int> Mesh::SubMeshTriangles(int index) const {
    const std::span<const int> all(triangles.Data(), triangles.size());
    if (subMeshes.Empty() && index == 0)
        return all;
    const SubMesh& part = subMeshes[index];
    if (part.firstIndex < 0 || part.indexCount < 0 || size_t(part.firstIndex + part.indexCount) > all.size())
        throw Error(Format("Sub-mesh {} of \"{}\" runs past its {} indices", index, name, all.size()));
    return all.subspan(size_t(part.firstIndex), size_t(part.indexCount));
}

int Mesh::FindSubMesh(const std::string& wanted) const {
    for (int index = 0; index < subMeshes.Count(); ++index)
        if (subMeshes[index].name == wanted)
            return index;
    return -1;
}

void Mesh::AddSubMesh(const std::string& partName, std::span<const int> indices) {
    if (subMeshes.Empty() && !triangles.Empty())
        subMeshes.Add({"", 0, triangles.Count()});
    subMeshes.Add({partName, triangles.Count(), int(indices.size() / 3 * 3)});
    for (size_t i = 0; i < indices.size() / 3 * 3; ++i)
        triangles.Add(indices[i]);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (int i = 0; i + 2 < triangles.Count(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (!vertices.HasIndex(a) || !vertices.HasIndex(b) || !vertices.HasIndex(c))
            continue;
        // Clockwise from the front, so this cross product points out of the front; its length weighs by area.
        const Vec3 face = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c})
            sums[size_t(corner)] += face;
    }
    normals.Clear();
    for (const Vec3& sum : sums)
        normals.Add(sum.SqrLength() > 0 ? sum.Normalized() : Vec3::BACK);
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
    const Mesh* shown = ShownMesh();
    const Bounds local = shown ? shown->LocalBounds() : Bounds{};
    return local.Transformed(OwnerObject().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& out) {
    for (int part = 0; part < PartCount(); ++part)
        DrawPart(out, part);
}

int MeshRenderer::RenderQueue(int part) const {
    const Ref<Material>& material = materials[part];
    return material ? material->RenderQueue() : Material::GEOMETRY_QUEUE;
}

void MeshRenderer::DrawPart(DrawList& out, int part) {
    const Mesh* shown = ShownMesh();
    const Ref<Material>& material = materials[part];
    if (!shown || !material)
        return;
    const int count = shown->vertices.Count();
    const bool withUvs = shown->uvs.Count() == count, withColors = shown->colors.Count() == count;
    std::span<const int> triangles = shown->SubMeshTriangles(std::min(part, shown->SubMeshCount() - 1));
    triangles = triangles.first(triangles.size() / 3 * 3);
    const Ref<Light> key = material->lit && shown->normals.Count() == count ? Light::Key() : nullptr;

    // Only the vertices of the faces that this part shows are lit and projected: a model of many parts would
    // otherwise pay for all of its vertices in each of them, and for the faces that turn away.
    const std::optional<Vec4> eye = material->cull == FaceCull::None ? std::nullopt : out.Viewpoint();
    std::vector<int> local(size_t(count), -1);
    std::vector<Vertex> vertices;
    std::vector<Vec3> normals;
    std::vector<int> indices;
    indices.reserve(triangles.size());
    Bounds bounds;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int* corners = &triangles[first];
        for (int corner = 0; corner < 3; ++corner)
            if (corners[corner] < 0 || corners[corner] >= count)
                throw Error(Format("A triangle names vertex {} of {}", corners[corner], count));
        if (eye) {
            const Vec3 a = shown->vertices[corners[0]], b = shown->vertices[corners[1]],
                       c = shown->vertices[corners[2]];
            const Vec3 toward = eye->w != 0 ? Vec3{eye->x, eye->y, eye->z} - a : Vec3{eye->x, eye->y, eye->z};
            const bool front = Vec3::Dot(Vec3::Cross(b - a, c - a), toward) > 0;
            if (material->cull == FaceCull::Back ? !front : front)
                continue;
        }
        for (int corner = 0; corner < 3; ++corner) {
            const int index = corners[corner];
            int& at = local[size_t(index)];
            if (at < 0) {
                at = int(vertices.size());
                const Vec3 position = shown->vertices[index];
                if (at == 0)
                    bounds = {position, {}};
                bounds.Include(position);
                vertices.push_back({position, withUvs ? shown->uvs[index] : Vec2{0, 0},
                                    withColors ? shown->colors[index] : Color{1, 1, 1, 1}});
                if (key)
                    normals.push_back(shown->normals[index]);
            }
            indices.push_back(at);
        }
    }
    if (indices.empty() || out.IsOutOfView(bounds))
        return;
    if (!key) {
        material->Draw(out, vertices, indices);
        return;
    }
    TriangleSet lit;
    CutIntoTones(normals, OwnerObject().LocalToWorld(), *key, vertices, indices, lit);
    material->Draw(out, lit.vertices, lit.indices);
}

bool MeshRenderer::IsSolid() const {
    return !materials.Empty() && materials[0] && materials[0]->solid;
}

}
