#pragma once

#include "engine/core/per_run.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics.h"
#include "engine/routine/routine.h"
#include "framework/touch/drag_to_target.h"
#include "framework/touch/touch_reciever.h"

#include <array>
#include <optional>

namespace Quorbel {

/// Base of a thing dragged onto targets in a perspective view, at the depth where it was grabbed. When the finger
/// rests the object stops following, and soon after the drop is judged as if the finger had lifted.
class TouchFramework3D : public DragToTarget {
public:
    static constexpr float JUDGING_DELAY = 0.2f; ///< Seconds of rest beyond `positionTimeout`.
    static constexpr int MAX_RAY_HITS = 16;

    float positionTimeout = 0.1f;       ///< Seconds of rest after which the object stops following.
    float positionCompareThreshold = 1; ///< Pixels; a finger that moves less is resting.
    CONTENT_FIELDS(TouchFramework3D, positionTimeout, positionCompareThreshold)

    Ref<TouchReciever3D> TouchReciever;
    float lastPositionTime = 0; ///< When the finger was last seen moving.
    Vec3 dragOffset;            ///< From the grabbed point to the object.
    float dragDepth = 0;        ///< From the camera to the grabbed point, along its view.
    Vec2 dragRecordedPos;       ///< The finger, sampled every second frame.
    Vec2 touchRecordedPos;      ///< The finger, as last seen.
    bool nowDragging = false;
    bool dragTimeOut = false;

    void TouchEventSetting() override;
    /// Measures `dragDepth` and `dragOffset`; an override calls it too.
    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    /// Once for each long rest, with the finger still down.
    virtual void DragTimeOut() { TouchEndCustom(); }
    void ActiveTouch(bool active) override;

    /// The nearest point where the ray meets a collider that is neither a trigger nor excluded.
    static std::optional<Vec3> TryRaycastExcluding(const Ray& ray, const List<Ref<Collider3D>>& excluded);

    void OnOverlapBegin3D(Ref<Collider3D> other) override;
    void OnOverlapEnd3D(Ref<Collider3D> other) override;

protected:
    void OnStart() override;

private:
    /// Where a pick-up looks for its point; only the first hits that the query gives are weighed.
    static inline PerRun<std::array<Hit3D, MAX_RAY_HITS>> _rayHits;

    void HandleBegin();
    void HandleDrag(const Touch& touch);
    void HandleEnd();
    std::optional<Vec3> PointOnOwnPlane(const Ray& ray) const;
    Routine SamplePosition();
    Routine WatchForRest();
};

}
