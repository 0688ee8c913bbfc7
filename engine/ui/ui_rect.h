#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>

namespace Quorbel {

class Camera;

/// Places in a rectangle, for anchors, pivots and alignments: (0, 0) is the lower left corner, (1, 1) the upper right.
namespace Align {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}

/// Gives its object a rectangle that is anchored in the parent's, in the object's local units.
///
/// The object's position is the pivot. It can be moved by the anchored position or by the object's own local or world
/// position: each shows in the others at once. So does a change of size in the rectangles below.
class UiRect final : public EngineComponent {
public:
    static constexpr Vec2 DEFAULT_SIZE{100, 100};

    /// The rectangle of `object`, which gets one if it has none.
    static Ref<UiRect> Of(AnyObject object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the area between the anchors: the whole size when they lie together.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The whole size, whatever the anchors, before the object's scale.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetWidth(float width);
    void SetHeight(float height);

    // Anchors are shares of the parent's rectangle, the pivot a share of this one. Changing either keeps the anchored
    // position and the size delta, so the rectangle moves.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less `margin` on each side.
    void Stretch(Vec2 margin = {});

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

    // Screen points are pixels. Without a camera, the one of the rectangle's canvas is used, or none for an overlay.
    /// Where the screen point meets the rectangle's plane, inside it or not; nothing when the plane is seen edge on.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera = {}) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera = {}) const;
    bool ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera = {}) const;
    std::optional<Vec2> RayToLocal(const Ray& worldRay) const;
    Vec2 LocalToScreen(Vec2 localPoint, Ref<Camera> camera = {}) const;
    Vec2 ScreenCenter() const;
    /// The upright box of pixels around the corners.
    Rect ScreenRect() const;

    /// Rises whenever the object gets a parent, so that a layout notices a child that left and came back.
    int ParentChanges() const { return m_parentChanges; }

protected:
    void OnAttached() override;
    void OnCreate() override;
    void OnParentChanged(Keep keep) override;

private:
    /// Works out the size and the anchors' place again, and puts the pivot at `anchoredPosition` from them.
    void Resolve(Vec2 anchoredPosition);
    void ResolveChildren();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 m_anchorMin = Align::CENTER;
    Vec2 m_anchorMax = Align::CENTER;
    Vec2 m_pivot = Align::CENTER;
    Vec2 m_sizeDelta = DEFAULT_SIZE;
    Vec2 m_size = DEFAULT_SIZE;
    Vec2 m_anchorPoint; ///< Where the anchored position counts from, in the parent's space.
    /// The anchored position as last set. It is answered while the object stays there, so that it reads back exactly.
    Vec2 m_anchored;
    int m_parentChanges = 0;

public:
    CONTENT_FIELDS(UiRect, m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, m_size, m_anchorPoint, m_anchored)
};

}
