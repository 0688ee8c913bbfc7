#include "content/kit/characters/child_making.h"
#include "content/kit/models/model.h"
#include "engine/render/hull_rim.h"
#include "engine/scene/scene_object.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <span>

namespace Quorbel::Kit {

using namespace ChildMaking;

namespace {

Ref<SkinnedMesh> HairMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::HAIR1);
    // Low at the back, a fringe in front with a few locks.
    builder.Ellipsoid(
        HEAD_CENTER + Vec3{0, 0.012f, 0.008f}, HEAD_RADII * 1.055f, looks.hair, [](Vec3) { return Only(HEAD); },
        [](float turn) {
            const float front = (1 + std::cos(turn)) / 2;
            return PI * (0.72f - 0.42f * front * front) + 0.06f * std::sin(turn * 7) * front;
        },
        14, 42);
    return builder.Done(RIM);
}

Ref<SkinnedMesh> TuftMesh(const ChildLooks& looks) {
    Builder builder(looks.bunches ? "bunches" : "tuft");
    const Weigh head = [](Vec3) { return Only(HEAD); };
    if (looks.bunches) {
        for (float side : {-1.0f, 1.0f})
            builder.Ellipsoid(HEAD_CENTER + Vec3{side * 0.28f, 0.1f, 0.05f}, {0.1f, 0.12f, 0.1f}, looks.hair, head);
    } else {
        builder.Tube({HEAD_CENTER + Vec3{0.02f, 0.24f, 0.02f}, HEAD_CENTER + Vec3{0.05f, 0.3f, 0.02f},
                      HEAD_CENTER + Vec3{0.1f, 0.32f, 0.02f}, HEAD_CENTER + Vec3{0.13f, 0.3f, 0.02f}},
                     {0.045f, 0.035f, 0.02f, 0}, looks.hair, head, 0.6f, 10);
    }
    return builder.Done(RIM);
}

Ref<SkinnedMesh> BodyMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::BODY);
    builder.Under();
    Trunk(builder, looks.skin, 0.2f, 0.58f, 0, true);
    builder.Capsule({0, 0.55f, 0}, {0, 0.66f, 0}, 0.06f, 0.06f, looks.skin,
                    [](Vec3 at) { return at.y > 0.6f ? Only(HEAD) : Only(NECK); });
    Arms(builder, looks.skin, 0.045f, 2);
    Legs(builder, looks.skin, 0.058f, 2);
    for (int side : {HAND_L, HAND_R})
        builder.Ellipsoid(
            JOINTS[side] + Vec3{0, -0.035f, 0}, {0.05f, 0.055f, 0.045f}, looks.skin,
            [side](Vec3) { return Only(side); }, {}, 8, 12);
    for (int side : {FOOT_L, FOOT_R})
        builder.Ellipsoid(
            JOINTS[side] + Vec3{0, -0.015f, -0.025f}, {0.058f, 0.04f, 0.085f}, looks.skin,
            [side](Vec3) { return Only(side); }, {}, 8, 12);
    return builder.Done(RIM);
}

/// Where a vertex lies, to a hundred-thousandth of a unit: vertices of one place count as one.
using Place = std::array<int32_t, 3>;
Place PlaceOf(const SkinnedMesh& mesh, int vertex) {
    const Vec3 at = mesh.vertices[vertex];
    return Place{int32_t(std::lround(at.x * 1e5f)), int32_t(std::lround(at.y * 1e5f)),
                 int32_t(std::lround(at.z * 1e5f))};
}

/// Whether a blend shape moves a vertex of these faces.
bool TakesShapes(const SkinnedMesh& mesh, std::span<const int> triangles) {
    std::vector<uint8_t> named(size_t(mesh.vertices.Count()));
    for (const int vertex : triangles)
        named[size_t(vertex)] = 1;
    for (const BlendShape& shape : mesh.blendShapes)
        for (const int vertex : shape.indices)
            if (named[size_t(vertex)])
                return true;
    return false;
}

/// Whether the faces are closed: each side of one runs along one other face the other way, of the same bone, where
/// vertices of one place count as one. Faces with two corners at one place have no sides.
bool Closed(const SkinnedMesh& mesh, std::span<const int> triangles) {
    const auto placeOf = [&](int vertex) { return PlaceOf(mesh, vertex); };
    std::map<std::pair<Place, Place>, std::pair<int, int>> sides; // How often each runs so, and its bone.
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const int bone = mesh.boneWeights[triangles[first]].bone0;
        const Place corners[3] = {placeOf(triangles[first]), placeOf(triangles[first + 1]),
                                  placeOf(triangles[first + 2])};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0])
            continue;
        for (int corner = 0; corner < 3; ++corner) {
            if (mesh.boneWeights[triangles[first + size_t(corner)]].bone0 != bone)
                return false;
            auto& [count, owner] = sides[{corners[corner], corners[(corner + 1) % 3]}];
            count += 1;
            owner = bone;
        }
    }
    for (const auto& [side, seen] : sides) {
        const auto back = sides.find({side.second, side.first});
        if (seen.first != 1 || back == sides.end() || back->second.first != 1 || back->second.second != seen.second)
            return false;
    }
    return true;
}

/// Whether no pose shows the back of a face of the sub-mesh: no blend shape moves its vertices, each of which moves
/// with one bone alone, and each of its shapes at each of its levels, and the rest of it, is closed and moves with one.
bool ShowsNoBack(const SkinnedMesh& mesh, int subMesh) {
    if (mesh.boneWeights.Count() != mesh.vertices.Count() || mesh.vertices.Empty())
        return false;
    const std::span<const int> own = mesh.SubMeshTriangles(subMesh);
    if (TakesShapes(mesh, own))
        return false;
    for (const int vertex : own)
        if (mesh.boneWeights[vertex].weight0 != 1)
            return false;
    const int start = int(own.data() - mesh.triangles.Data()), end = start + int(own.size());
    std::vector<int> rest;
    int next = start;
    for (int section = 0; section < mesh.sections.Count(); ++section) {
        const MeshSection& shape = mesh.sections[section];
        if (shape.subMesh != subMesh)
            continue;
        for (int level = 0; level < mesh.LevelCount(section); ++level)
            if (!Closed(mesh, mesh.SectionTriangles(level, section)))
                return false;
        rest.insert(rest.end(), mesh.triangles.Data() + next, mesh.triangles.Data() + shape.firstIndex);
        next = shape.firstIndex + shape.indexCount;
    }
    rest.insert(rest.end(), mesh.triangles.Data() + std::min(next, end), mesh.triangles.Data() + end);
    return Closed(mesh, rest);
}

/// The faces of the closed shapes that the child's shells lie over, at rest: its skin and its head, which are of the
/// same shape whatever it looks like. Each with the ball round it, to pass over those far from a point at once.
struct CoveredFace {
    Vec3 a, b, c, middle;
    float radius;
};

const std::vector<CoveredFace>& CoveredFaces() {
    static const std::vector<CoveredFace> faces = [] {
        std::vector<CoveredFace> all;
        const ChildLooks looks;
        for (const Ref<SkinnedMesh>& mesh : {BodyMesh(looks), FaceMesh(looks)}) {
            const std::span<const int> skin = mesh->SubMeshTriangles(0);
            for (size_t first = 0; first + 2 < skin.size(); first += 3) {
                const Vec3 a = mesh->vertices[skin[first]], b = mesh->vertices[skin[first + 1]],
                           c = mesh->vertices[skin[first + 2]], middle = (a + b + c) / 3;
                all.push_back(
                    {a, b, c, middle, std::max({(a - middle).Length(), (b - middle).Length(), (c - middle).Length()})});
            }
        }
        return all;
    }();
    return faces;
}

/// Of an open sub-mesh that no blend shape moves, how far at most its rim, the sides of its faces that run along no
/// other face, stands off the skin or the head: its backs show only through that gap (see SHELL_GAP). 0 where it has
/// no rim, or takes shapes, which move it off what it covers. Found once for each rim, which the kit's parts share
/// whatever their colours.
float ShellGap(const SkinnedMesh& mesh, int subMesh) {
    const std::span<const int> own = mesh.SubMeshTriangles(subMesh);
    if (TakesShapes(mesh, own))
        return 0;
    const auto placeOf = [&](int vertex) { return PlaceOf(mesh, vertex); };
    std::map<std::pair<Place, Place>, int> sides;
    for (size_t first = 0; first + 2 < own.size(); first += 3)
        for (size_t corner = 0; corner < 3; ++corner)
            sides[{placeOf(own[first + corner]), placeOf(own[first + (corner + 1) % 3])}] += 1;
    std::map<Place, Vec3> rim;
    for (size_t first = 0; first + 2 < own.size(); first += 3)
        for (size_t corner = 0; corner < 3; ++corner) {
            const int from = own[first + corner], to = own[first + (corner + 1) % 3];
            if (!sides.contains({placeOf(to), placeOf(from)})) {
                rim.emplace(placeOf(from), mesh.vertices[from]);
                rim.emplace(placeOf(to), mesh.vertices[to]);
            }
        }
    if (rim.empty())
        return 0;
    static std::mutex lock;
    static std::map<std::vector<Place>, float> found;
    std::vector<Place> key;
    for (const auto& [place, at] : rim)
        key.push_back(place);
    const std::lock_guard hold(lock);
    if (const auto known = found.find(key); known != found.end())
        return known->second;
    float gap = 0;
    for (const auto& [place, at] : rim) {
        float nearest = INFINITY;
        for (const CoveredFace& face : CoveredFaces())
            if ((at - face.middle).Length() - face.radius < nearest)
                nearest = std::min(nearest, DistanceToTriangle(at, face.a, face.b, face.c));
        gap = std::max(gap, nearest);
    }
    found.emplace(std::move(key), gap);
    return gap;
}

/// One material a sub-mesh: the surface, lit, the face's marks, and the outline. Their colours are the vertices'. The
/// body is closed, and so are the head and shoes, so their faces that turn away are hidden and left out; the rest is
/// seen from both sides, since hair, brows and clothes are open shells and the face's marks lie on it.
List<Ref<Material>> ChildMaterials(const Ref<SkinnedMesh>& mesh) {
    List<Ref<Material>> materials;
    for (int part = 0; part < mesh->SubMeshCount(); ++part) {
        if (part > 0 && mesh->subMeshes[part].name == "outline") {
            // Its band is RIM wide: where that spans too little of a pixel to show, the hull is not sent.
            const Ref<Material> outline = ModelOutline(Inks::WHITE);
            outline->SetFloat(HULL_WIDTH, RIM);
            materials.Add(outline);
            continue;
        }
        const bool closed = (part == 0 && mesh->name == ChildRig::BODY) || ShowsNoBack(*mesh, part);
        const Ref<Material> material = ModelSurface("child", Inks::WHITE, closed ? FaceCull::Back : FaceCull::None);
        // An open shell's backs show only through the gap round its rim, which far away is too thin to see.
        if (const float gap = closed ? 0 : ShellGap(*mesh, part); gap > 0)
            material->SetFloat(SHELL_GAP, gap);
        materials.Add(material);
    }
    return materials;
}

void Attach(const Ref<SceneObject>& parent, const std::string& name, const Ref<SkinnedMesh>& mesh,
            const Ref<SceneObject>& skeleton) {
    auto renderer = SceneObject::Create(name, parent)->Add<SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = ChildMaterials(mesh);
    renderer->BindBones(skeleton);
    renderer->rootBone = skeleton->FindDeep(BONES[HIPS]);
}

Ref<SceneObject> MakeArmature(const Ref<SceneObject>& root) {
    auto armature = SceneObject::Create(ChildRig::ARMATURE, root);
    std::vector<Ref<SceneObject>> bones;
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        const Ref<SceneObject> parent = PARENTS[bone] < 0 ? armature : bones[size_t(PARENTS[bone])];
        bones.push_back(SceneObject::Create(BONES[bone], parent));
        bones.back()->SetLocalPosition(JOINTS[bone] - (PARENTS[bone] < 0 ? Vec3{} : JOINTS[PARENTS[bone]]));
    }
    auto point = SceneObject::Create("HeadPoint", bones[HEAD]);
    point->SetLocalPosition(HEAD_CENTER - JOINTS[HEAD]);
    return armature;
}

}

void BuildChild(const Ref<SceneObject>& root, const ChildLooks& looks) {
    const Ref<SceneObject> armature = MakeArmature(root);
    Attach(root, ChildRig::BODY, BodyMesh(looks), armature);
    Attach(root, ChildRig::FACE, FaceMesh(looks), armature);
    Attach(root, ChildRig::GUM, GumMesh(), armature);
    Attach(root, ChildRig::TONGUE, TongueMesh(), armature);
    Attach(root, ChildRig::EYEBROW, BrowMesh(looks.hair.Darker(0.1f)), armature);
    Attach(root, ChildRig::HAIR1, HairMesh(looks), armature);
    Attach(root, ChildRig::HAIR2, TuftMesh(looks), armature);
    SceneObject::Create(ChildRig::PARTS, root);
}

Ref<SkinnedMeshRenderer> DressChild(const Ref<SceneObject>& root, const ChildPart& part) {
    Ref<SceneObject> parts = root->Find(ChildRig::PARTS);
    if (!parts)
        parts = SceneObject::Create(ChildRig::PARTS, root);
    Attach(parts, part.name, part.mesh, root->Find(ChildRig::ARMATURE));
    // The tuft on top would poke through a hat or a hood; bunches stay.
    const Ref<SceneObject> hair = root->Find(ChildRig::HAIR2);
    if (hair && hair->Get<SkinnedMeshRenderer>()->mesh->name == "tuft" &&
        (part.wear == Wear::Hat || part.wear == Wear::Set))
        hair->SetActive(false);
    return parts->Child(parts->ChildCount() - 1)->Get<SkinnedMeshRenderer>();
}

void BuildChildPart(const Ref<SceneObject>& object, const ChildPart& part) {
    const Ref<SceneObject> skeleton = MakeArmature(object);
    skeleton->SetActive(false);
    auto renderer = object->GetOrAdd<SkinnedMeshRenderer>();
    renderer->mesh = part.mesh;
    renderer->materials = ChildMaterials(part.mesh);
    renderer->BindBones(skeleton);
}

void SetChildFace(const Ref<SceneObject>& root, Mood mood) {
    const ChildFace face = ChildFaceFor(mood);
    const auto set = [&](const char* name, const List<std::pair<int, float>>& weights) {
        const auto renderer = root->Find(name)->Get<SkinnedMeshRenderer>();
        renderer->blendWeights.Clear();
        for (const auto& [shape, weight] : weights)
            renderer->SetBlendShapeWeight(shape, weight);
    };
    set(ChildRig::FACE, face.face);
    set(ChildRig::EYEBROW, face.eyebrows);
}

}
