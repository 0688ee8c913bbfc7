#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Quorbel {

/// Triangles in an object's own space.
class Mesh : public Asset {
public:
    List<Vec3> vertices;
    List<Vec2> uvs;      ///< One a vertex, or none.
    List<Color> colors;  ///< One a vertex, or none.
    List<int> triangles; ///< Three vertex indices each, clockwise seen from the front.
    CONTENT_FIELDS(Mesh, vertices, uvs, colors, triangles)

    /// A rectangle about the origin that faces a camera looking along +z, with the whole texture on it.
    static Ref<Mesh> Quad(Vec2 size = {1, 1});

    Bounds LocalBounds() const;
};

/// Shows a mesh, once with each of its materials.
class MeshRenderer : public Drawable {
public:
    Ref<Mesh> mesh;
    List<Ref<Material>> materials; ///< Shared with whatever else uses them: change them through OwnMaterials.
    CONTENT_FIELDS(MeshRenderer, mesh, materials)

    /// Replaces each shared material by a copy named with " (Instance)", once, and returns `materials`.
    List<Ref<Material>>& OwnMaterials();
    /// The first of OwnMaterials; absent when there is none.
    Ref<Material> OwnMaterial();
    Bounds WorldBounds() const;

    void Draw(DrawList& out) override;
    bool IsSolid() const override;

private:
    List<Ref<Material>> m_owned;
};

}
