/*
 * Plans where children go, and moves them only when a digest of the plan differs from the last one
 * carried out. Sizes flow upwards through PreferredSizeOf, which asks a nested layout to plan its
 * own children. The fitters size or scale their own object instead. Layouts and fitters enter
 * rosters while they are enabled.
 */
#include "engine/ui/layout.h"

#include "engine/scene/roster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lookup.h"

#include <algorithm>
#include <bit>

namespace Quorbel {
namespace {

struct Digest {
    std::uint64_t value = 14695981039346656037u;

    // The rotation makes the order of the words count, so children that swap places change the
    // digest.
    void Add(std::uint64_t word) { value = (std::rotl(value, 23) ^ word) * 1099511628211u; }
    void Add(Vec2 pair) { Add(std::bit_cast<std::uint64_t>(pair)); }
};

}

Vec2 PreferredSizeOf(const SceneObject& object) {
    Vec2 size;
    if (const auto layout = EnabledOn<Layout>(object))
        size = layout->PreferredSize();
    else if (const auto graphic = EnabledOn<Graphic>(object))
        size = graphic->PreferredSize();
    // Each side is overridden by itself: {200, -1} sets the width and keeps the height found
    // above.
    if (const auto item = EnabledOn<LayoutItem>(object))
        for (int axis : {0, 1})
            if (item->preferredSize[axis] >= 0)
                size[axis] = item->preferredSize[axis];
    return size;
}

// Arrange sees only the room inside the padding; the margins are taken off first and added back to
// its result.
Vec2 Layout::Plan(std::vector<Cell>& cells) const {
    cells.clear();
    for (SceneObject* child : OwnerObject().RawChildren()) {
        UiRect* rect = child->IsActiveSelf() ? FindOn<UiRect>(*child) : nullptr;
        const LayoutItem* item = EnabledOn<LayoutItem>(*child);
        if (rect && !(item && item->ignored))
            cells.push_back({rect, rect->Size(), {1, 1}, {}});
    }
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    return Arrange(cells, UiRect::Of(Owner())->Size() - margins) + margins;
}

Vec2 Layout::PreferredSize() const {
    return Plan(m_cells);
}

void Layout::Rebuild() {
    // A digest that matches no plan makes Refresh place the children even if nothing changed.
    m_placed = 0;
    Refresh();
}

bool Layout::Refresh() {
    Plan(m_cells);
    Digest digest;
    for (Cell& cell : m_cells) {
        const Vec2 pivot = cell.child->Pivot();
        // Goes from the cell's upper left corner to the child's pivot, whose y counts from below.
        // With padding 10 left and 5 above, a 100 by 40 child with a central pivot gets (60, 25).
        cell.corner += Vec2{padding.left, padding.top} + cell.size * cell.scale * Vec2{pivot.x, 1 - pivot.y};
        digest.Add(cell.corner);
        digest.Add(cell.size);
        // The child's present size counts as well as the planned one, so a child resized from
        // elsewhere is put back.
        digest.Add(cell.child->Size());
        digest.Add(reinterpret_cast<std::uintptr_t>(cell.child));
        digest.Add(cell.child->ParentChanges());
    }
    if (std::exchange(m_placed, digest.value) == digest.value)
        return false;
    for (const Cell& cell : m_cells) {
        cell.child->SetAnchor(Align::TOP_LEFT);
        cell.child->SetSizeDelta(cell.size);
        cell.child->SetAnchoredPosition({cell.corner.x, -cell.corner.y});
    }
    return true;
}

void Layout::OnEnable() {
    m_placed = 0;
    Roster<Layout>::Add(this);
}

void Layout::OnDisable() {
    Roster<Layout>::Remove(this);
}

bool ContentFitter::Refresh() {
    if (!fitWidth && !fitHeight)
        return false;
    const Ref<UiRect> rect = UiRect::Of(Owner());
    const Vec2 before = rect->Size();
    // Read once, before the width is set: a height that depends on the width is still the one for
    // the old width.
    const Vec2 preferred = PreferredSizeOf(*Owner());
    if (fitWidth && preferred.x != before.x)
        rect->SetWidth(preferred.x);
    if (fitHeight && preferred.y != before.y)
        rect->SetHeight(preferred.y);
    return rect->Size() != before;
}

void ContentFitter::OnEnable() {
    Roster<ContentFitter>::Add(this);
}

void ContentFitter::OnDisable() {
    Roster<ContentFitter>::Remove(this);
}

void CoverFitter::Refresh() {
    const Ref<SceneObject> parent = Parent();
    const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : Ref<UiRect>();
    const Vec2 size = UiRect::Of(Owner())->Size();
    if (!outer || size.x <= 0 || size.y <= 0)
        return;
    // The larger ratio leaves no gap: 400 by 200 in 800 by 300 gets max(2, 1.5) and runs over by
    // 100 in height.
    const float scale = std::max(outer->Width() / size.x, outer->Height() / size.y);
    if (LocalScale().x != scale)
        SetLocalScale({scale, scale, 1});
}

void CoverFitter::OnEnable() {
    Roster<CoverFitter>::Add(this);
    Refresh();
}

void CoverFitter::OnDisable() {
    Roster<CoverFitter>::Remove(this);
}

}
