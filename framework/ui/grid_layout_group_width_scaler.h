#pragma once

#include "engine/ui/layout.h"
#include "framework/ui/responsive_ui_behaviour.h"

namespace Quorbel::InteractiveCore::Utils {

/// For a grid that grows sideways: fits its cells to the parent's height and makes it as wide as its columns.
class GridLayoutGroupWidthScaler : public ResponsiveUIBehaviour {
public:
    Vec2 m_maxCellSize;
    Vec2 m_minCellSize; ///< Also gives the cells their shape.
    bool m_checkOnlyActive = false;
    float m_maxSpace = 0;
    float m_minSpace = 0;
    Ref<GridLayout> m_target;
    Ref<UiRect> m_targetRectTransform;
    Ref<UiRect> m_parentRectTransform;
    CONTENT_FIELDS(GridLayoutGroupWidthScaler, m_maxCellSize, m_minCellSize, m_checkOnlyActive, m_maxSpace, m_minSpace,
                   m_target, m_targetRectTransform, m_parentRectTransform)

    void OnResolutionChanged() override;

private:
    float Spacing() const;
    int RowCount(float height, float spacing) const;
};

}
