#pragma once

#include "engine/ui/ui_rect.h"

#include <cstdint>
#include <vector>

namespace Quorbel {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    RECORD_FIELDS(Padding, left, right, top, bottom)
};

/// Tells the layouts around its object what to make of it.
class LayoutItem final : public EngineComponent {
public:
    bool ignored = false;       ///< The parent's layout leaves it alone.
    Vec2 preferredSize{-1, -1}; ///< Below 0 leaves that side to the object's layout or graphic.
    CONTENT_FIELDS(LayoutItem, ignored, preferredSize)
};

/// The size that `object` asks for: by its layout item, else its layout, else its graphic.
Vec2 PreferredSizeOf(const SceneObject& object);

/// Places the active children that have a rectangle, at the end of a frame in which they, their order or sizes, or its
/// own size or fields changed. A child that is only moved stays where it was put until then.
class Layout : public EngineComponent {
public:
    Padding padding;
    Vec2 alignment = Align::TOP_LEFT; ///< Where the children sit in spare room.
    CONTENT_FIELDS(Layout, padding, alignment)

    /// Places the children now, changed or not.
    void Rebuild();
    /// Places them if anything changed, and says whether it did.
    bool Refresh();
    /// The size that just holds the children and the padding.
    Vec2 PreferredSize() const;

protected:
    /// A child and its rectangle, from the upper left corner inside the padding with y down.
    struct Cell {
        UiRect* child;
        Vec2 size;
        Vec2 scale{1, 1}; ///< The child takes up `size` times this.
        Vec2 corner;
    };

    /// Fills in the cells for a room of that size, and returns the size they need.
    virtual Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 Plan(std::vector<Cell>& cells) const;

    mutable std::vector<Cell> m_cells; ///< Kept only to save allocating each frame.
    std::uint64_t m_placed = 0;        ///< A digest of the last plan carried out.
};

/// One row or one column.
class LineLayout : public Layout {
public:
    float spacing = 0;
    bool controlWidth = false; ///< Gives the children their preferred widths in place of their own.
    bool controlHeight = false;
    bool expandWidth = false; ///< Shares out the spare width: as size when controlled, else as room around them.
    bool expandHeight = false;
    bool useChildScale = false;
    CONTENT_FIELDS(LineLayout, spacing, controlWidth, controlHeight, expandWidth, expandHeight, useChildScale)

protected:
    Vec2 ArrangeAlong(int axis, std::vector<Cell>& cells, Vec2 room) const;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    CONTENT_FIELDS(HorizontalLayout)

protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override { return ArrangeAlong(0, cells, room); }
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    CONTENT_FIELDS(VerticalLayout)

protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override { return ArrangeAlong(1, cells, room); }
};

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

/// Cells of one size, from the upper left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    bool columnsFirst = false; ///< Fills a column before the next, in place of a row.
    CONTENT_FIELDS(GridLayout, cellSize, spacing, constraint, constraintCount, columnsFirst)

protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;
};

/// Keeps its rectangle at the preferred size of the object's layout or graphic.
class ContentFitter : public EngineComponent {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    CONTENT_FIELDS(ContentFitter, fitWidth, fitHeight)

    /// Says whether the size changed.
    bool Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Scales its object so that the rectangle just covers the parent's, whatever the shape of the screen.
class CoverFitter : public EngineComponent {
public:
    CONTENT_FIELDS(CoverFitter)

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
