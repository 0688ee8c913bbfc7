#pragma once

#include "engine/ui/ui_rect.h"

namespace Quorbel::InteractiveCore::Utils {

class UIUtil {
public:
    /// Moves the object with its pivot, so that an unscaled rectangle stays where it is. An absent one is ignored.
    static void SetPivot(const Ref<UiRect>& rectTransform, Vec2 pivot) {
        if (!rectTransform)
            return;
        const Vec2 size = rectTransform->Size(), shift = pivot - rectTransform->Pivot();
        const Vec3 position = rectTransform->LocalPosition();
        rectTransform->SetPivot(pivot);
        rectTransform->SetLocalPosition(position + Vec3{size.x * shift.x, size.y * shift.y, 0});
    }
};

}

namespace Quorbel {

using InteractiveCore::Utils::UIUtil;

}
