#include "content/kit/node.h"

namespace Quorbel::Kit {
namespace {

/// What a part of a model is made of: solid, lit, and seen from outside only.
Ref<Material> Surface(const Model::Part& part) {
    auto material = Material::Create({}, part.ink);
    material->name = part.name;
    material->shader = "Kit/Lit";
    material->solid = true;
    material->lit = true;
    material->cull = FaceCull::Back;
    return material;
}

/// Drawn only from behind, a little outside the model, so that its rim shows round the silhouette.
Ref<Material> Rim(Ink ink) {
    auto material = Material::Create({}, ink);
    material->name = "outline";
    material->shader = "Kit/Outline";
    material->solid = true;
    material->cull = FaceCull::Front;
    return material;
}

}

Node Node::Model3D(const Model& model, Ink outline, float width) const {
    const Bounds bounds = model.LocalBounds();
    const float longest = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    const bool outlined = outline.alpha > 0 && width > 0;
    const Model shown = outlined ? model.With(model.Hull(width * longest).Named("outline").Painted(outline)) : model;

    const auto renderer = m_object->GetOrAdd<MeshRenderer>();
    renderer->mesh = shown.MakeMesh();
    renderer->mesh->name = m_object->name;
    renderer->materials.Clear();
    const std::vector<Model::Part> parts = shown.Merged();
    for (size_t index = 0; index < parts.size(); ++index)
        renderer->materials.Add(outlined && index + 1 == parts.size() ? Rim(outline) : Surface(parts[index]));
    return *this;
}

Node Node::ModelCollider(bool exact) const {
    const auto renderer = Get<MeshRenderer>();
    const Ref<Quorbel::Mesh> mesh = renderer->mesh;
    const int outline = mesh->subMeshes.Empty() ? -1 : mesh->subMeshes.Count() - 1;
    const bool outlined = outline >= 0 && mesh->subMeshes[outline].name == "outline";
    if (!exact) {
        // The outline's rim is no part of what is hit.
        Bounds bounds{mesh->vertices.Empty() ? Vec3{} : mesh->vertices[0], {}};
        const int end = outlined ? mesh->subMeshes[outline].firstIndex : mesh->triangles.Count();
        for (int index = 0; index < end; ++index)
            bounds.Include(mesh->vertices[mesh->triangles[index]]);
        const auto box = Add<BoxCollider3D>();
        box->center = bounds.center;
        box->size = bounds.size;
        return *this;
    }
    auto body = Make<Quorbel::Mesh>();
    body->name = mesh->name + " collider";
    body->vertices = mesh->vertices;
    body->uvs = mesh->uvs;
    for (int part = 0; part < mesh->SubMeshCount() - (outlined ? 1 : 0); ++part)
        body->AddSubMesh(part < mesh->subMeshes.Count() ? mesh->subMeshes[part].name : "",
                         mesh->SubMeshTriangles(part));
    Add<MeshCollider3D>()->mesh = body;
    return *this;
}

Node Node::Town(float length, float clearance, Vec3 middle) const {
    constexpr Ink WALLS[] = {Inks::CREAM, 0xffd9a8, 0xd8ecff, 0xffe08a, 0xe6f5d0};
    constexpr Ink ROOFS[] = {Inks::RED, Inks::BLUE, 0xb05a3c, Inks::PURPLE, Inks::ORANGE};
    constexpr float STEP = 6;
    const int slots = std::max(1, int(length / STEP));
    int house = 0;
    for (const float side : {-1.0f, 1.0f})
        for (int slot = 0; slot < slots; ++slot) {
            const float z = middle.z - length / 2 + STEP * (float(slot) + 0.5f);
            // Doors and lamps face the road: the models face -x, which is the road from its right side.
            const Vec3 facing{0, side > 0 ? 0.0f : 180.0f, 0};
            const int kind = (slot + (side > 0 ? 1 : 0)) % 3;
            if (kind == 2) {
                const bool fir = slot % 2 == 0;
                Child(fir ? "fir" : "tree")
                    .Model3D(fir ? Street::Fir() : Street::Tree())
                    .ModelCollider()
                    ->SetLocalPosition({middle.x + side * (clearance + 2.2f), middle.y, z});
            } else {
                const int look = house++;
                const Node built =
                    Child("house").Model3D(Street::House(WALLS[look % 5], ROOFS[(look * 2 + 1) % 5])).ModelCollider();
                built->SetLocalPosition({middle.x + side * (clearance + 2.6f), middle.y, z});
                built->SetLocalEuler(facing);
            }
            // A row of trees further back, so that the town stands among green.
            const bool fir = (slot + house) % 3 == 0;
            Child(fir ? "fir" : "tree")
                .Model3D(fir ? Street::Fir() : Street::Tree(slot % 2 ? Inks::GREEN : 0x6fcf4f))
                .ModelCollider()
                ->SetLocalPosition({middle.x + side * (clearance + 6.5f + float(slot % 2)), middle.y, z + STEP / 3});
            if (slot % 2 == 1) {
                const Node lamp = Child("lamp_post").Model3D(Street::LampPost()).ModelCollider();
                lamp->SetLocalPosition({middle.x + side * (clearance + 0.4f), middle.y, z + STEP / 2});
                lamp->SetLocalEuler(facing);
            }
        }
    return *this;
}

Node Node::PerspectiveCamera(Vec3 from, Vec3 at, float fieldOfView, Ink sky, Ink horizon, Ink ground) const {
    const auto camera = Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fieldOfView;
    camera->nearClip = 0.1f;
    camera->farClip = 500;
    camera->clear = CameraClear::Sky;
    camera->backgroundColor = horizon;
    auto colours = Make<Material>();
    colours->name = "sky";
    colours->SetColor("_SkyColor", sky);
    colours->SetColor("_HorizonColor", horizon);
    colours->SetColor("_GroundColor", ground);
    Add<Skybox>()->material = colours;
    m_object->SetPosition(from);
    m_object->SetRotation(Quat::LookRotation(at - from));
    return Tag(Quorbel::Camera::MAIN_TAG);
}

Node Node::KeyLight(Vec3 direction) const {
    Add<Light>();
    m_object->SetRotation(Quat::LookRotation(direction));
    return *this;
}

}
