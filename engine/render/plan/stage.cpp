#include "engine/render/plan/stage.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/scenes.h"

#include <cmath>
#include <tuple>
#include <unordered_map>

namespace Quorbel::Drawing {
namespace {

/// What the stage looks for in a component, in the order that KindOf names them.
enum : uint32_t { SORTS = 1, DRAWS = 2, MASKS = 4, BENDS = 8 };

uint32_t KindOf(const Component& component) {
    return KindsOf<SortingGroup, Drawable, SpriteMask, SkinnedMeshRenderer>(component);
}

}

Stage::Stage() {
    Group& scene = m_groups.emplace_back();
    for (const SceneObject* root : Scenes::RawRoots())
        Gather(*root, &scene);
    m_overlays.Sort(
        [](const Item& a, const Item& b) { return std::tie(a.layerRank, a.order) < std::tie(b.layerRank, b.order); });
    // Noted once the lists stand, as their items' places no longer move.
    const auto note = [&](const List<Item>& items) {
        for (const Item& item : items)
            if (item.drawable && item.part == 0 && (KindOf(*item.drawable) & BENDS))
                m_bending.push_back(&item);
    };
    for (const Group& group : m_groups)
        note(group.items);
    note(m_overlays);
}

void Stage::Gather(const SceneObject& object, Group* group) {
    if (!object.IsActive())
        return;
    for (Component* component : object.RawComponents()) {
        const auto* sorting = KindOf(*component) & SORTS ? dynamic_cast<const SortingGroup*>(component) : nullptr;
        if (sorting && sorting->IsEnabled()) {
            Group* inner = &m_groups.emplace_back();
            group->items.Add(
                {nullptr, inner, SortingLayerRank(sorting->sortingLayer), sorting->sortingOrder, object.Position()});
            group = inner;
            break;
        }
    }
    for (Component* component : object.RawComponents()) {
        if (!component->IsEnabled())
            continue;
        const uint32_t kind = KindOf(*component);
        if (auto* drawable = kind & DRAWS ? dynamic_cast<Drawable*>(component) : nullptr) {
            auto& items = drawable->IsOverlay() ? m_overlays : group->items;
            const Item item{drawable,
                            nullptr,
                            SortingLayerRank(drawable->sortingLayer),
                            drawable->sortingOrder,
                            object.Position(),
                            object.layer,
                            drawable->OnlyCamera().Get()};
            Guard([&] {
                for (int part = 0, parts = drawable->PartCount(); part < parts; ++part) {
                    items.Add(item);
                    items.Last().part = part;
                    items.Last().queue = drawable->RenderQueue(part);
                }
            });
        } else if (auto* mask = kind & MASKS ? dynamic_cast<SpriteMask*>(component) : nullptr) {
            group->masks.push_back(mask);
        }
    }
    for (const SceneObject* child : object.RawChildren())
        Gather(*child, group);
}

void Stage::PlanScreen(Plan& plan, const std::function<void(const Plan&)>& planned,
                       Recorder::SolidsPlanned solids) const {
    plan.Restart(Screen::Width(), Screen::Height());
    const Rect screen{0, 0, float(plan.surface.width), float(plan.surface.height)};
    const Mat4 pixelsToClip = Mat4::Compose({-1, -1, 0}, {}, {2 / screen.width, 2 / screen.height, 0});

    const SkinnedMeshRenderer::Bent bent = BendShown();
    Recorder recorder(plan);
    recorder.TellOfSolids(std::move(solids));
    MeshRenderer::BeginLooksAhead(recorder.PictureNumber());
    struct EndLooks {
        ~EndLooks() { MeshRenderer::EndLooksAhead(); }
    } const endLooks;
    recorder.BeginView({}, pixelsToClip, screen);
    recorder.ClearColor({0, 0, 0, 1});
    for (const Ref<Camera>& camera : Camera::All())
        if (!camera->Target()) {
            RecordCamera(recorder, camera, true);
            if (planned)
                planned(plan);
        }

    recorder.BeginView({}, pixelsToClip, screen);
    recorder.ClearDepth();
    for (const Item& overlay : m_overlays)
        recorder.Add(*overlay.drawable, overlay.part, {});
    recorder.Finish();
}

SkinnedMeshRenderer::Bent Stage::BendShown() const {
    // Those that a camera of the screen sees, or the overlays show, as planning them would bend them.
    static thread_local std::vector<SkinnedMeshRenderer*> shown;
    shown.clear();
    const List<Ref<Camera>> cameras = Camera::All();
    for (const Item* item : m_bending) {
        const bool overlay = item->drawable->IsOverlay();
        const bool seen = overlay || std::ranges::any_of(cameras, [&](const Ref<Camera>& camera) {
                              return !camera->Target() && (item->onlyCamera ? item->onlyCamera == camera.Get()
                                                                            : camera->SeesLayer(item->objectLayer));
                          });
        if (seen)
            shown.push_back(static_cast<SkinnedMeshRenderer*>(item->drawable));
    }
    return SkinnedMeshRenderer::BendAll(shown);
}

void Stage::PlanTarget(Plan& plan, const Texture& target, std::span<const Ref<Camera>> cameras) const {
    plan.Restart(target.width, target.height);
    Recorder recorder(plan, &target);
    for (const Ref<Camera>& camera : cameras)
        RecordCamera(recorder, camera, false);
    recorder.Finish();
}

void Stage::RecordCamera(Recorder& recorder, const Ref<Camera>& camera, bool opaque) const {
    recorder.BeginView(camera, camera->ProjectionMatrix() * camera->ViewMatrix(), camera->ScreenRect());
    const Color back = camera->backgroundColor;
    if (camera->overlay ? camera->clear != CameraClear::Nothing : camera->clear == CameraClear::Depth) {
        recorder.ClearDepth();
    } else if (camera->clear == CameraClear::Color || camera->clear == CameraClear::Sky) {
        recorder.ClearColor({back.r, back.g, back.b, opaque ? 1 : back.a});
    }
    RecordGroup(recorder, *camera, m_groups.front(), {}, !camera->overlay && camera->clear == CameraClear::Sky);
}

void Stage::RecordSky(Recorder& recorder, const Camera& camera) {
    const Ref<Skybox> own = camera.OwnerObject().Get<Skybox>();
    const Ref<Material> sky = own && own->IsEnabled() && own->material ? own->material : RenderSettings::skybox.Get();
    if (!sky)
        return;
    // A grid of points far along the camera's rays, shaded by how high each looks. They are placed from the camera's
    // own space, so that a camera that moves without turning puts its corners on the screen the same to the last bit.
    constexpr int SIDE = 9;
    const float distance = camera.nearClip + (camera.farClip - camera.nearClip) * 0.98f;
    const Vec2 half{camera.HalfHeight(distance) * camera.Aspect(), camera.HalfHeight(distance)};
    const Quat turn = camera.OwnerObject().Rotation();
    const Texture* picture = sky->MainTexture().Get();
    const Color high = sky->GetColor("_SkyColor"), middle = sky->GetColor("_HorizonColor"),
                low = sky->GetColor("_GroundColor");
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            const Vec2 at{float(column) / (SIDE - 1), float(row) / (SIDE - 1)};
            const Vec3 seen{(2 * at.x - 1) * half.x, (2 * at.y - 1) * half.y, distance};
            const float rise = (turn * seen).Normalized().y;
            const Color shade = picture     ? sky->MainColor()
                                : rise >= 0 ? Color::Lerp(middle, high, std::sqrt(rise))
                                            : Color::Lerp(middle, low, std::sqrt(-rise));
            vertices.push_back({seen, at, shade.WithAlpha(1)});
            if (row > 0 && column > 0) {
                const int corner = row * SIDE + column;
                indices.insert(indices.end(),
                               {corner - SIDE - 1, corner - 1, corner, corner - SIDE - 1, corner, corner - SIDE});
            }
        }
    }
    // Solid at the far end of the view: drawn after the solid things, it fills only what they leave.
    Paint paint(picture);
    paint.solid = true;
    recorder.SetViewTransform(Mat4::Compose(camera.Position(), turn), camera.ProjectionMatrix());
    // The grid's corners lie on the edges of the view at its depth, where the camera's projection puts them.
    recorder.Background(paint, vertices, indices, true);
}

size_t Stage::PlanNearestFirst(Recorder& recorder, const Mat4& view, std::span<const Sorted> sorted,
                               std::span<SpriteMask* const> masks) {
    // The parts drawn first, solid meshes that write depth wherever they draw and mark nothing that what follows
    // them reads, in their order of drawing.
    size_t count = 0;
    static thread_local std::vector<float> nearest;
    nearest.clear();
    for (; count < sorted.size() && !std::get<0>(sorted[count]); ++count) {
        const Item& item = *std::get<const Item*>(sorted[count]);
        auto* renderer = dynamic_cast<MeshRenderer*>(item.drawable);
        const Ref<Material> material =
            renderer && item.part < renderer->materials.Count() ? renderer->materials[item.part] : Ref<Material>();
        if (!material || !material->solid || !masks.empty())
            return 0;
        // The nearest corner of the box round the part, or where its object stands.
        float near = std::get<4>(sorted[count]);
        if (const std::optional<Bounds> drawn = renderer->PartBounds(item.part)) {
            const Mat4 toView = view * renderer->OwnerObject().LocalToWorld();
            const Vec3 low = drawn->Min(), high = drawn->Max();
            near = INFINITY;
            for (int corner = 0; corner < 8; ++corner)
                near = std::min(near, toView
                                          .TransformPoint({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                                           corner & 4 ? high.z : low.z})
                                          .z);
            if (std::isnan(near))
                near = std::get<4>(sorted[count]);
        }
        nearest.push_back(near);
    }
    if (count < 2)
        return 0;
    // The parts of one drawable keep their own order, since what one of them hides of another is more than what the
    // nearest of them hides of all: a model's faces hide much of the outline round it.
    static thread_local std::unordered_map<const Drawable*, float> nearestOf;
    nearestOf.clear();
    for (size_t at = 0; at < count; ++at) {
        const auto [known, added] = nearestOf.try_emplace(std::get<const Item*>(sorted[at])->drawable, nearest[at]);
        known->second = std::min(known->second, nearest[at]);
    }
    bool anyMoved = false;
    for (size_t at = 0; at < count; ++at) {
        nearest[at] = nearestOf[std::get<const Item*>(sorted[at])->drawable];
        anyMoved |= at > 0 && nearest[at] < nearest[at - 1];
    }
    if (!anyMoved)
        return 0;
    // Planned nearest first, and then put back in the order of drawing, so that where two parts lie at the same depth
    // the one drawn later still wins, as before.
    static thread_local std::vector<uint32_t> order, ranks;
    order.resize(count);
    for (uint32_t at = 0; at < count; ++at)
        order[at] = at;
    std::ranges::stable_sort(order, [&](uint32_t a, uint32_t b) { return nearest[a] < nearest[b]; });
    const size_t first = recorder.PieceCount();
    ranks.clear();
    // Where each part's pieces lie, and the run from the first part in the order of drawing that is planned whole,
    // in that order: told of as it grows.
    static thread_local std::vector<std::pair<uint32_t, uint32_t>> piecesOf;
    static thread_local std::vector<uint32_t> ordered;
    piecesOf.assign(count, {0, 0});
    std::vector<bool> done(count);
    ordered.clear();
    size_t whole = 0;
    for (const uint32_t rank : order) {
        const Item& item = *std::get<const Item*>(sorted[rank]);
        const auto from = uint32_t(recorder.PieceCount());
        recorder.Add(*item.drawable, item.part, masks);
        ranks.resize(recorder.PieceCount() - first, rank);
        piecesOf[rank] = {from, uint32_t(recorder.PieceCount())};
        done[rank] = true;
        const size_t before = whole;
        for (; whole < count && done[whole]; ++whole)
            for (uint32_t piece = piecesOf[whole].first; piece < piecesOf[whole].second; ++piece)
                ordered.push_back(piece);
        if (whole > before)
            recorder.SolidsPlannedSoFar(first, ordered, whole == count);
    }
    recorder.OrderPieces(first, ranks);
    return count;
}

void Stage::RecordGroup(Recorder& recorder, const Camera& camera, const Group& group, std::vector<SpriteMask*> masks,
                        bool sky) {
    for (SpriteMask* mask : group.masks)
        if (camera.SeesLayer(mask->OwnerObject().layer))
            masks.push_back(mask);

    const Mat4 view = camera.ViewMatrix();
    std::vector<Sorted> sorted;
    sorted.reserve(group.items.size());
    for (const Item& item : group.items) {
        if (item.drawable && !(item.onlyCamera ? item.onlyCamera == &camera : camera.SeesLayer(item.objectLayer)))
            continue;
        const float distance = view.TransformPoint(item.position).z;
        // What is opaque is drawn first, whatever its layer, and nearest first, so that the depth it writes spares
        // the filling of what lies behind; the rest back to front.
        const bool translucent = item.drawable ? item.queue > Material::LAST_OPAQUE_QUEUE : true;
        const float away = std::isnan(distance) ? 0 : translucent ? -distance : distance;
        sorted.emplace_back(translucent, item.layerRank, item.order, item.queue, away, &item);
    }
    std::ranges::sort(sorted);

    // What is solid comes first; planned nearest first, what it hides may be left out of what is planned after it.
    const size_t solid = PlanNearestFirst(recorder, view, sorted, masks);
    for (const auto& entry : std::span(sorted).subspan(solid)) {
        if (sky && std::get<0>(entry)) {
            RecordSky(recorder, camera);
            sky = false;
        }
        const Item& item = *std::get<const Item*>(entry);
        if (item.drawable)
            recorder.Add(*item.drawable, item.part, masks);
        else
            RecordGroup(recorder, camera, *item.group, masks);
    }
    if (sky)
        RecordSky(recorder, camera);
}

}
