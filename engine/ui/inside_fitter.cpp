/*
 * Rescales its object when enabled and at each Refresh, by the smaller of the two ratios to the
 * parent.
 */
#include "engine/ui/inside_fitter.h"

#include "engine/scene/roster.h"

#include <algorithm>

namespace Quorbel {

void InsideFitter::Refresh() {
    const Ref<SceneObject> parent = Parent();
    const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : Ref<UiRect>();
    const Vec2 size = UiRect::Of(Owner())->Size();
    if (!outer || size.x <= 0 || size.y <= 0)
        return;
    // A 400 by 200 rectangle in an 800 by 300 parent gets min(2, 1.5) and shows as 600 by 300.
    const float scale = std::min(outer->Width() / size.x, outer->Height() / size.y);
    if (LocalScale().x != scale)
        SetLocalScale({scale, scale, 1});
}

void InsideFitter::OnEnable() {
    Roster<InsideFitter>::Add(this);
    Refresh();
}

void InsideFitter::OnDisable() {
    Roster<InsideFitter>::Remove(this);
}

}
