#include "content/kit/node.h"
#include "content/kit/pack.h"
#include "engine/render/hull_rim.h"

#include <functional>
#include <map>
#include <optional>

namespace Quorbel::Kit {
namespace {

/// The collider's mesh made for each mesh shown, so that copies of one model share that too.
struct ColliderMeshes {
    std::map<const Quorbel::Mesh*, Ref<Quorbel::Mesh>> byShown;
};

/// The mesh of a piece is named by its path from the model's object, so that ModelCollider knows the model's own.
std::string PieceMeshName(const std::string& model, const std::string& piece) {
    return model + "/" + piece;
}

/// Shows the model's parts on the object, and each piece on a child of its name at its pivot. A model that does not
/// bend (`rigid`) is shown without its buried faces where it is outlined, and so opaque.
void Show(Node node, const Model& model, Ink outline, float width, const std::string& meshName, bool rigid) {
    const bool outlined = outline.alpha > 0 && width > 0 && !model.Parts().empty();
    const Model shown =
        !outlined ? model
        : rigid   ? model.WithoutBuriedFaces().With(model.OutlineHull(width).Named("outline").Painted(outline))
                  : model.With(model.Hull(width).Named("outline").Painted(outline));

    const auto renderer = node->GetOrAdd<MeshRenderer>();
    const Ref<Quorbel::Mesh> made = shown.MakeMesh();
    made->name = meshName;
    renderer->mesh = node.GetPack().SharedMesh(made);
    renderer->materials.Clear();
    const std::vector<Model::Part> parts = shown.Merged();
    for (size_t index = 0; index < parts.size(); ++index) {
        if (!outlined || index + 1 < parts.size()) {
            renderer->materials.Add(ModelSurface(parts[index].name, parts[index].ink));
            continue;
        }
        // The hull lies out from the model along its normals, so only its rim round the model need be sent.
        const Ref<Material> rim = ModelOutline(outline);
        rim->SetFloat(HULL_WIDTH, width);
        renderer->materials.Add(rim);
    }

    for (const Model::Piece& piece : model.Pieces()) {
        const Ref<SceneObject> found = node->Find(piece.name);
        Node child = found && found->Parent() == node.Object() ? Node(node.GetPack(), found) : node.Child(piece.name);
        child->SetLocalPosition(piece.pivot);
        child->SetLocalRotation({});
        child->SetLocalScale(Vec3::ONE);
        Show(child, piece.model, outline, width, PieceMeshName(meshName, piece.name), rigid);
    }
}

/// Calls `visit` with each object below `object` that shows a piece of its model, and the piece's place in it.
void EachPiece(const Ref<SceneObject>& object, const std::string& meshName,
               const std::function<void(const Ref<SceneObject>&, const Ref<Quorbel::Mesh>&)>& visit) {
    for (const Ref<SceneObject>& child : object->Children()) {
        const auto renderer = child->Get<MeshRenderer>();
        const std::string name = PieceMeshName(meshName, child->name);
        if (!renderer || !renderer->mesh || renderer->mesh->name != name)
            continue;
        visit(child, renderer->mesh);
        EachPiece(child, name, visit);
    }
}

/// How many of the mesh's indices are the model's, and not its outline's.
int OwnIndices(const Ref<Quorbel::Mesh>& mesh) {
    const int last = mesh->subMeshes.Count() - 1;
    return last >= 0 && mesh->subMeshes[last].name == "outline" ? mesh->subMeshes[last].firstIndex
                                                                : mesh->triangles.Count();
}

/// The same mesh without its outline, to be hit; made once for each mesh shown.
Ref<Quorbel::Mesh> WithoutOutline(Pack& pack, const Ref<Quorbel::Mesh>& mesh) {
    Ref<Quorbel::Mesh>& kept = pack.State<ColliderMeshes>().byShown[mesh.Get()];
    if (kept)
        return kept;
    const bool outlined = OwnIndices(mesh) < mesh->triangles.Count();
    auto body = Make<Quorbel::Mesh>();
    body->name = mesh->name + " collider";
    body->vertices = mesh->vertices;
    body->uvs = mesh->uvs;
    // The vertices that only the coarser levels name come after the mesh's own, and are no part of what is hit.
    int named = 0;
    for (const int index : mesh->triangles)
        named = std::max(named, index + 1);
    if (body->uvs.Count() == body->vertices.Count())
        body->uvs.Resize(std::min(named, body->uvs.Count()));
    body->vertices.Resize(std::min(named, body->vertices.Count()));
    for (int part = 0; part < mesh->SubMeshCount() - (outlined ? 1 : 0); ++part)
        body->AddSubMesh(part < mesh->subMeshes.Count() ? mesh->subMeshes[part].name : "",
                         mesh->SubMeshTriangles(part));
    kept = body;
    return body;
}

}

Node Node::Model3D(const Model& model, Ink outline, float width) const {
    const Bounds bounds = model.LocalBounds();
    const float longest = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    Show(*this, model, outline, width * longest, m_object->name, true);
    return *this;
}

Node Node::BlendedModel3D(const Model& model, const std::vector<std::pair<std::string, Model>>& shapes, Ink outline,
                          float width) const {
    const auto renderer = m_object->GetOrAdd<SkinnedMeshRenderer>();
    // A shape that bends is drawn whole, since its coarser forms would not bend with it, and so are the faces that
    // lie buried at rest.
    const Bounds bounds = model.LocalBounds();
    const float rim = width * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    Show(*this, model.WithoutLevels(), outline, rim, m_object->name, false);
    // The mesh as Show made it, and each pose made the same way, outline and all, for their vertices to match.
    const bool outlined = outline.alpha > 0 && rim > 0 && !model.Parts().empty();
    const auto made = [&](const Model& given) {
        const Model pose = given.WithoutLevels();
        return (outlined ? pose.With(pose.Hull(rim).Named("outline").Painted(outline)) : pose).MakeMesh();
    };
    const Ref<Quorbel::Mesh> shown = renderer->mesh;
    auto blended = Make<SkinnedMesh>();
    blended->name = shown->name;
    blended->vertices = shown->vertices;
    blended->normals = shown->normals;
    blended->uvs = shown->uvs;
    blended->colors = shown->colors;
    blended->triangles = shown->triangles;
    blended->subMeshes = shown->subMeshes;
    for (const auto& [name, pose] : shapes) {
        const Ref<Quorbel::Mesh> posed = made(pose);
        if (posed->vertices.Count() != shown->vertices.Count())
            throw std::invalid_argument(Format("the shape \"{}\" of {} has {} vertices where the model has {}", name,
                                               m_object->name, posed->vertices.Count(), shown->vertices.Count()));
        BlendShape shape{name, {}, {}, {}};
        for (int vertex = 0; vertex < shown->vertices.Count(); ++vertex) {
            const Vec3 offset = posed->vertices[vertex] - shown->vertices[vertex];
            const Vec3 turning = posed->normals[vertex] - shown->normals[vertex];
            if (offset.SqrLength() < 1e-12f && turning.SqrLength() < 1e-12f)
                continue;
            shape.indices.Add(vertex);
            shape.offsets.Add(offset);
            shape.turnings.Add(turning);
        }
        blended->blendShapes.Add(shape);
    }
    renderer->mesh = GetPack().SharedMesh(blended);
    return *this;
}

Node Node::SameModel3D(const Node& shown) const {
    const auto renderer = m_object->GetOrAdd<MeshRenderer>();
    renderer->mesh = shown.Get<MeshRenderer>()->mesh;
    renderer->materials = shown.Get<MeshRenderer>()->materials;
    return *this;
}

Node Node::ModelCollider(bool exact) const {
    const Ref<Quorbel::Mesh> mesh = Get<MeshRenderer>()->mesh;
    if (exact) {
        // Each piece is hit where it is, as it moves.
        Add<MeshCollider3D>()->mesh = WithoutOutline(GetPack(), mesh);
        EachPiece(m_object, mesh->name, [&](const Ref<SceneObject>& piece, const Ref<Quorbel::Mesh>& shown) {
            if (!piece->Get<MeshCollider3D>())
                piece->Add<MeshCollider3D>()->mesh = WithoutOutline(GetPack(), shown);
        });
        return *this;
    }
    // One box round the model and its pieces where they are now; the outline's rim is no part of what is hit.
    std::optional<Bounds> bounds;
    const auto include = [&](const Ref<Quorbel::Mesh>& shown, const SceneObject* piece) {
        for (int index = 0, end = OwnIndices(shown); index < end; ++index) {
            Vec3 at = shown->vertices[shown->triangles[index]];
            if (piece)
                at = m_object->ToLocal(piece->ToWorld(at));
            if (bounds)
                bounds->Include(at);
            else
                bounds = Bounds{at, {}};
        }
    };
    include(mesh, nullptr);
    EachPiece(m_object, mesh->name,
              [&](const Ref<SceneObject>& piece, const Ref<Quorbel::Mesh>& shown) { include(shown, piece.Get()); });
    const auto box = Add<BoxCollider3D>();
    box->center = bounds ? bounds->center : Vec3{};
    box->size = bounds ? bounds->size : Vec3{};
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
