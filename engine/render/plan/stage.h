#pragma once

#include "engine/render/camera.h"
#include "engine/render/plan/recorder.h"
#include "engine/render/skinned_mesh.h"

#include <deque>
#include <functional>
#include <span>
#include <tuple>

namespace Quorbel::Drawing {

/// All that the scene has to show at one moment, and the order in which each camera shows it.
class Stage {
public:
    /// Looks through the active objects. The scene must not change while the stage is in use.
    Stage();

    /// The screen: black, then each camera without a target, then the overlays. `planned` is called once each camera
    /// has been planned, with the plan as it stands, which only grows after; `solids` as the recorder tells of them.
    void PlanScreen(Plan& plan, const std::function<void(const Plan&)>& planned = {},
                    Recorder::SolidsPlanned solids = {}) const;
    /// What these cameras, in this order, draw into the target that they share.
    void PlanTarget(Plan& plan, const Texture& target, std::span<const Ref<Camera>> cameras) const;

private:
    struct Group;

    /// A drawable or a sorting group.
    struct Item {
        Drawable* drawable;
        const Group* group;
        int layerRank, order;
        Vec3 position;
        int objectLayer = 0;
        const Camera* onlyCamera = nullptr;
        int part = 0;
        int queue = 3000;
    };

    struct Group {
        List<Item> items; ///< In hierarchy order.
        std::vector<SpriteMask*> masks;
    };

    /// An item as it is drawn: whether it is translucent, its layer, order, queue and distance. The address is its
    /// place in the hierarchy.
    using Sorted = std::tuple<bool, int, int, int, float, const Item*>;

    void Gather(const SceneObject& object, Group* group);
    /// Bends at once the meshes that the screen's cameras and overlays show bent, which stand so while what it gives
    /// lives.
    SkinnedMeshRenderer::Bent BendShown() const;
    void RecordCamera(Recorder& recorder, const Ref<Camera>& camera, bool opaque) const;
    static void RecordSky(Recorder& recorder, const Camera& camera);
    /// `masks` are those of the groups around this one.
    /// With `sky`, the camera's sky comes after the solid things.
    static void RecordGroup(Recorder& recorder, const Camera& camera, const Group& group,
                            std::vector<SpriteMask*> masks, bool sky = false);
    /// Plans the solid parts that come first among `sorted`, seen through `view`, nearest first where each is a solid
    /// mesh's, and tells how many it planned: none, to be planned in turn, where any is not.
    static size_t PlanNearestFirst(Recorder& recorder, const Mat4& view, std::span<const Sorted> sorted,
                                   std::span<SpriteMask* const> masks);

    std::deque<Group> m_groups; ///< The first is the scene itself.
    List<Item> m_overlays;
    /// The renderers that bend their meshes, each once, as the first item of each.
    std::vector<const Item*> m_bending;
};

}
