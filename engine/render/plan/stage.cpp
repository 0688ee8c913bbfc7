#include "engine/render/plan/stage.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"

#include <cmath>
#include <tuple>

namespace Quorbel::Drawing {

Stage::Stage() {
    Group& scene = m_groups.emplace_back();
    for (const SceneObject* root : Scenes::RawRoots())
        Gather(*root, &scene);
    m_overlays.Sort(
        [](const Item& a, const Item& b) { return std::tie(a.layerRank, a.order) < std::tie(b.layerRank, b.order); });
}

void Stage::Gather(const SceneObject& object, Group* group) {
    if (!object.IsActive())
        return;
    for (Component* component : object.RawComponents()) {
        const auto* sorting = dynamic_cast<const SortingGroup*>(component);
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
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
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
        } else if (auto* mask = dynamic_cast<SpriteMask*>(component)) {
            group->masks.push_back(mask);
        }
    }
    for (const SceneObject* child : object.RawChildren())
        Gather(*child, group);
}

void Stage::PlanScreen(Plan& plan) const {
    plan.Restart(Screen::Width(), Screen::Height());
    const Rect screen{0, 0, float(plan.surface.width), float(plan.surface.height)};
    const Mat4 pixelsToClip = Mat4::Compose({-1, -1, 0}, {}, {2 / screen.width, 2 / screen.height, 0});

    Recorder recorder(plan);
    recorder.BeginView({}, pixelsToClip, screen);
    recorder.ClearColor({0, 0, 0, 1});
    for (const Ref<Camera>& camera : Camera::All())
        if (!camera->Target())
            RecordCamera(recorder, camera, true);

    recorder.BeginView({}, pixelsToClip, screen);
    recorder.ClearDepth();
    for (const Item& overlay : m_overlays)
        recorder.Add(*overlay.drawable, overlay.part, {});
    recorder.Finish();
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
    // A grid of points far along the camera's rays, shaded by how high each looks.
    constexpr int SIDE = 9;
    const float distance = camera.nearClip + (camera.farClip - camera.nearClip) * 0.98f;
    const Texture* picture = sky->MainTexture().Get();
    const Color high = sky->GetColor("_SkyColor"), middle = sky->GetColor("_HorizonColor"),
                low = sky->GetColor("_GroundColor");
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            const Vec2 at{float(column) / (SIDE - 1), float(row) / (SIDE - 1)};
            const Vec3 point = camera.ViewportToWorld({at.x, at.y, distance});
            const float rise = (point - camera.Position()).Normalized().y;
            const Color shade = picture     ? sky->MainColor()
                                : rise >= 0 ? Color::Lerp(middle, high, std::sqrt(rise))
                                            : Color::Lerp(middle, low, std::sqrt(-rise));
            vertices.push_back({point, at, shade.WithAlpha(1)});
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
    recorder.SetTransform({});
    recorder.Background(paint, vertices, indices);
}

void Stage::RecordGroup(Recorder& recorder, const Camera& camera, const Group& group, std::vector<SpriteMask*> masks,
                        bool sky) {
    for (SpriteMask* mask : group.masks)
        if (camera.SeesLayer(mask->OwnerObject().layer))
            masks.push_back(mask);

    const Mat4 view = camera.ViewMatrix();
    std::vector<std::tuple<bool, int, int, int, float, const Item*>>
        sorted; // The address is the place in the hierarchy.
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

    for (const auto& entry : sorted) {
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
