/*
 * Keeps a trail twice, as marks in `lstPoint` and as positions in the line renderer. Adding a
 * point extends both and removing one shortens both, so switching the mode only has to show one
 * form and hide the other.
 */
#include "games/body/shared/sc_draw_point.h"

namespace Quorbel::MyBody {

void Sc_DrawPoint::OnStart() {
    // `AddPoint` may already have run the start. With a line found, a second run returns here and
    // keeps the points laid so far.
    if (line && m_started)
        return;
    line = Get<LineRenderer>();
    if (line)
        line->SetEnabled(false);
    lstPoint.Clear();
    m_started = true;
}

void Sc_DrawPoint::AddPoint(Vec3 pos) {
    if (!m_started)
        OnStart();
    if (!lstPoint.Empty()) {
        const float distance = (lstPoint.Last()->obj->Position() - pos).Length();
        // Both bounds are excluded: a step of 0.03 or 0.2 is refused, one of 0.1 is taken. A
        // refused point does not become the last one, so after a jump the trail goes on only from
        // within reach of its old end.
        if (distance <= fMinDistance || distance >= fMaxDistance)
            return;
    }
    if (line)
        line->points.Add(pos);

    const Ref<SceneObject> mark = pointObj->CopyAt(pos, {}, Owner());
    // With a root scale of 0.01 and a factor of 100 the mark's scale is 1.
    mark->SetLocalScale(Owner()->Root()->LocalScale() * fScaleFactor);
    if (isLineMode)
        mark->SetActive(false);
    lstPoint.Add(PointInfo{mark});
    ++nPointCount;
}

void Sc_DrawPoint::DropLastLinePosition() {
    if (line && !line->points.Empty())
        line->points.RemoveAt(line->points.Count() - 1);
}

void Sc_DrawPoint::RemovePoint(const PointInfo& point) {
    // Points are matched by their mark object, and empty entries are skipped.
    const int index = lstPoint.FindIndex([&](const auto& entry) { return entry && entry->obj == point.obj; });
    if (index < 0)
        return;
    lstPoint.RemoveAt(index);
    if (point.obj)
        point.obj->Destroy();
    DropLastLinePosition();
    --nPointCount;
}

void Sc_DrawPoint::RemovePointByIndex(int index) {
    if (index < 0 || index >= lstPoint.Count())
        return;
    // Copied out first, because the entry is gone from the list by the time its mark is destroyed.
    const std::optional<PointInfo> point = lstPoint[index];
    lstPoint.RemoveAt(index);
    if (point && point->obj)
        point->obj->Destroy();
    DropLastLinePosition();
    --nPointCount;
}

std::optional<PointInfo> Sc_DrawPoint::GetPointInfo(int index) const {
    if (index < 0 || index >= lstPoint.Count())
        return std::nullopt;
    return lstPoint[index];
}

void Sc_DrawPoint::ChangeLineMode() {
    isLineMode = !isLineMode;
    if (line)
        line->SetEnabled(isLineMode);
    for (const auto& point : lstPoint) {
        if (point && point->obj)
            point->obj->SetActive(!isLineMode);
    }
}

}
