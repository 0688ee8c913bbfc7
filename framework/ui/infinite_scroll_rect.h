#pragma once

#include "engine/ui/scroll_view.h"

#include <map>

namespace Quorbel {

/// A scroll view over a fixed set of item views. It opens at its start, shows every item again each time it is
/// enabled and tells each which data index it stands for; in snapshot mode a vertical list reuses its views for a
/// longer run of data, shifting the window of indices and moving the content back as views leave the viewport.
///
/// The items must not change after the list wakes. Each namespace that has lists of its own says what an item is
/// told through `TellItem`.
class InfiniteScrollBase : public ScrollView {
public:
    float m_buffer = 100; ///< How far a view must be beyond the viewport before it is reused. 300 once woken.
    bool m_snapshotMode = false;
    CONTENT_FIELDS(InfiniteScrollBase, m_buffer, m_snapshotMode)

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int IndexMin() const { return m_indexMin; }
    int IndexMax() const { return m_indexMax; }
    Vec2 Delta() const { return m_delta; }
    /// The data index recorded for an item view; -1 for one added after waking.
    int IndexOf(const Ref<SceneObject>& item) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void SetContentPosition(Vec2 anchoredPosition) override;

    /// Tells every component of the item that understands it which data index it shows.
    virtual void TellItem(const Ref<SceneObject>& item, int index) = 0;
    /// The usual way to: each component of the item that is a `Content` hears `Update(index)`.
    template <class Content>
    static void TellEach(const Ref<SceneObject>& item, int index) {
        for (const Ref<Component>& component : item->GetAll<Component>())
            if (auto* understood = dynamic_cast<Content*>(component.Get()))
                understood->Update(index);
    }

private:
    void OnValueChange(Vec2 position);
    void VerticalSnapshot();
    /// Shows every view and tells it its index, from `m_indexMin` up, in the order recorded at wake.
    void Refill();
    /// A corner offset of an item's rectangle, as a point of the content.
    Vec3 InContent(Vec2 offset) const;
    /// A point of the content, in its parent's space.
    Vec3 InContentParent(Vec3 point) const;

    std::map<const SceneObject*, int> m_contents;
    List<Ref<SceneObject>> m_contents2;
    int m_indexMin = 0, m_indexMax = 0;
    Vec2 m_delta;
    bool m_isDrag = false;
    bool m_isUpdate = false;
};

namespace Dev {

/// An item of a list that wants to know which data index it shows. The answer is not used.
class IContent {
public:
    virtual ~IContent() = default;
    virtual bool Update(int index) = 0;
};

/// The choice lists of the makeover games.
class InfiniteScrollRect : public InfiniteScrollBase {
public:
    CONTENT_FIELDS(InfiniteScrollRect)

protected:
    void TellItem(const Ref<SceneObject>& item, int index) override;
};

}

}
