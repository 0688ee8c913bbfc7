/*
 * Sizes the cells of a grid to fill the parent's height, then sets the grid's own width to hold
 * the columns that its children need. Spacing comes first, because the row count and the cell size
 * both depend on it.
 */
#include "framework/ui/grid_layout_group_width_scaler.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace Quorbel::InteractiveCore::Utils {

void GridLayoutGroupWidthScaler::OnResolutionChanged() {
    m_target = Get<GridLayout>();
    m_targetRectTransform = UiRect::Of(this);
    m_parentRectTransform = Parent()->Get<UiRect>();

    const float spacing = Spacing();
    m_target->spacing = {spacing, spacing};
    const Padding padding = m_target->padding;
    const float height = m_parentRectTransform->Height() - padding.top - padding.bottom;
    // At least one row is kept, since the row count is a divisor below.
    const int rows = Math::Max(RowCount(height, spacing), 1);

    // Each row takes a cell and a gap, except that the last has no gap, hence the added spacing. A
    // height of 320 with spacing 20 and two rows gives 340 / 2 - 20 = 150, before clamping.
    const float cellHeight = Math::Clamp((height + spacing) / rows - spacing, m_minCellSize.y, m_maxCellSize.y);
    const float cellWidth = m_minCellSize.y > 0 ? m_minCellSize.x / m_minCellSize.y * cellHeight : cellHeight;
    m_target->cellSize = {cellWidth, cellHeight};

    const int count = Owner()->Children().CountIf(
        [this](const Ref<SceneObject>& child) { return !m_checkOnlyActive || child->IsActiveSelf(); });
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    const int columns = (count + rows - 1) / rows;
    const float width = columns * (cellWidth + spacing) - spacing + padding.left + padding.right;
    m_targetRectTransform->SetSizeDelta({width, m_targetRectTransform->SizeDelta().y});
}

float GridLayoutGroupWidthScaler::Spacing() const {
    // A whole number, so every landscape screen narrower than 2:1 gets the same spacing.
    const int wholeRatio = Screen::Width() / Screen::Height();
    return Math::Lerp(m_minSpace, m_maxSpace, wholeRatio / (16.0f / 9));
}

int GridLayoutGroupWidthScaler::RowCount(float height, float spacing) const {
    if (m_target->constraint == GridConstraint::FixedRows)
        return m_target->constraintCount;
    // Counts how many rows of the minimum height fit: with a height of 320, spacing 20 and a
    // minimum of 100, 340 / 120 rounds down to 2.
    if (m_target->constraint == GridConstraint::Flexible)
        return Math::FloorToInt((height + spacing) / (spacing + m_minCellSize.y));
    Log::Warning("GridLayoutGroupWidthScaler는 세로를 지원하지 않습니다.");
    return 1;
}

}
