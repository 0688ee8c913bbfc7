/*
 * Keeps a fixed row of item views in step with a moving window of data indices. Waking records the
 * views and their order, and the first frame after enabling shows them and tells them their
 * indices. In snapshot mode each scroll event then counts the views that have left the viewport,
 * moves the window by that count, tells all views their new indices and moves the content back by
 * the same distance, so the picture seems to scroll on. A drag in progress is corrected through
 * `m_delta`.
 */
#include "framework/ui/infinite_scroll_rect.h"

#include "engine/core/log.h"

namespace Quorbel {

void InfiniteScrollBase::OnCreate() {
    m_buffer = 300;
    onValueChanged.Add(this, [this](Vec2 position) { OnValueChange(position); });
    m_contents.clear();
    m_contents2.Clear();
    if (!content)
        return;
    const List<Ref<SceneObject>> items = content->Owner()->Children();
    for (int index = 0; index < items.Count(); ++index) {
        m_contents[items[index].Get()] = index;
        m_contents2.Add(items[index]);
    }
    // The window is half open: ten items give 0 to 10, and the last view shows index 9.
    m_indexMin = 0;
    m_indexMax = items.Count();
    if (vertical)
        SetVerticalPosition(1);
    else if (horizontal)
        SetHorizontalPosition(0);
}

void InfiniteScrollBase::OnEnable() {
    ScrollView::OnEnable();
    m_isUpdate = true;
}

void InfiniteScrollBase::OnDisable() {
    ScrollView::OnDisable();
    m_isDrag = false;
}

void InfiniteScrollBase::OnDestroy() {
    onValueChanged.Clear();
    m_contents.clear();
    ScrollView::OnDestroy();
}

void InfiniteScrollBase::OnFrame() {
    if (!m_isUpdate || !content)
        return;
    // Cleared before the loop, so an unrecorded item throws once per enabling and not on every
    // frame.
    m_isUpdate = false;
    for (const Ref<SceneObject>& item : content->Owner()->Children()) {
        item->SetActive(true);
        const auto recorded = m_contents.find(item.Get());
        if (recorded == m_contents.end())
            throw Error(Format("\"{}\" came into the list after it woke", item->Path()));
        TellItem(item, recorded->second);
    }
}

int InfiniteScrollBase::IndexOf(const Ref<SceneObject>& item) const {
    const auto recorded = m_contents.find(item.Get());
    return recorded == m_contents.end() ? -1 : recorded->second;
}

void InfiniteScrollBase::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    m_isDrag = true;
}

void InfiniteScrollBase::OnEndDrag(const PointerEvent& event) {
    m_isDrag = false;
    m_delta = {};
    ScrollView::OnEndDrag(event);
}

void InfiniteScrollBase::SetContentPosition(Vec2 anchoredPosition) {
    // The position asked for knows nothing of the shifts made during this drag. Without the
    // subtraction, the next pointer move would undo them.
    ScrollView::SetContentPosition(anchoredPosition - m_delta);
}

void InfiniteScrollBase::OnValueChange(Vec2) {
    if (m_snapshotMode)
        VerticalSnapshot();
}

Vec3 InfiniteScrollBase::InContent(Vec2 offset) const {
    return {offset.x, offset.y, 0};
}

Vec3 InfiniteScrollBase::InContentParent(Vec3 point) const {
    const Ref<SceneObject> owner = content->Owner();
    const Vec3 world = owner->ToWorld(point);
    const Ref<SceneObject> parent = owner->Parent();
    return parent ? parent->ToLocal(world) : world;
}

void InfiniteScrollBase::Refill() {
    for (int slot = 0; slot < m_contents2.Count(); ++slot) {
        m_contents2[slot]->SetActive(true);
        TellItem(m_contents2[slot], m_indexMin + slot);
    }
}

void InfiniteScrollBase::VerticalSnapshot() {
    if (!content)
        return;
    const Ref<UiRect> view = viewport ? viewport : UiRect::Of(Owner());
    const Ref<SceneObject> contentObject = content->Owner();
    // Item edges are offsets within the content, so the viewport's edges are brought into that
    // space before they are compared.
    const float viewY = contentObject->ToLocal(view->Owner()->Position()).y;
    const Rect window = view->LocalRect();
    const float top = viewY + window.Min().y + window.Size().y;
    const float bottom = viewY + window.Min().y;

    // Puts the content at the height of `place`, given in the parent's space, and leaves x alone.
    // During a drag it also adds the jump to `m_delta`, which `SetContentPosition` takes off
    // again.
    const auto shift = [&](Vec3 place, Vec2 ownOffset, float extra) {
        if (m_isDrag)
            m_delta += ownOffset - Vec2(place);
        const Vec3 now = contentObject->LocalPosition();
        // The content is placed through its anchored position, so that its layout keeps the place.
        content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, place.y + extra - now.y));
    };

    if (velocity.y > 0) {
        int passed = 0;
        for (const Ref<SceneObject>& item : m_contents2)
            if (UiRect::Of(item)->OffsetMin().y > top + m_buffer)
                ++passed;
        if (passed == 0)
            return;
        // With ten views and two passed, 0 to 10 becomes 2 to 12: the first view now hears 2 and
        // the last 11.
        m_indexMin += passed;
        m_indexMax += passed;
        Refill();
        // The first view now shows what the view at `passed` showed, so the content's top goes to
        // where that view's top edge was.
        const Vec3 place = InContentParent(InContent(UiRect::Of(contentObject->Child(passed))->OffsetMax()));
        shift(place, content->OffsetMax(), 0);
    } else if (velocity.y < 0) {
        int passed = 0;
        for (const Ref<SceneObject>& item : m_contents2)
            if (UiRect::Of(item)->OffsetMax().y < bottom - m_buffer)
                ++passed;
        if (passed == 0)
            return;
        m_indexMin -= passed;
        m_indexMax -= passed;
        Refill();
        // The mirror case: with ten views and two passed, the last view takes over from child 7,
        // whose lower edge becomes the content's lower edge.
        const int last = contentObject->ChildCount() - 1 - passed;
        const Vec3 place = InContentParent(InContent(UiRect::Of(contentObject->Child(last))->OffsetMin()));
        // The content is placed by its top, so its height is added to the lower edge.
        shift(place, content->OffsetMin(), content->Height());
    }
}

namespace Dev {

void InfiniteScrollRect::TellItem(const Ref<SceneObject>& item, int index) {
    TellEach<IContent>(item, index);
}

}

}
