#pragma once

#include "games/puzzle/carriage/drag_item.h"

namespace Quorbel::Dev {

/// Base of a puzzle whose parts are taken by their slots as soon as they are dragged near. Its phases pass at once: it
/// lives on bus events and frames, and only a subclass's `GameWin` ends it.
class DragCtrl : public BaseGameFramework {
public:
    using Item = Ref<DragKit::DragItem>;
    using Slot = Ref<DragKit::DragSlot>;

    float slotDist = 100;   ///< World units; about 1 suits the usual camera.
    bool isRandPos = false; ///< Mixes the parts' places at the set-up.
    /// One of each for each of the two layouts. The n-th slot and the n-th part below them are a pair.
    List<Ref<SceneObject>> slotParentList, itemParentList;
    Ref<SceneObject> slotParent, itemParent;
    List<Slot> availSlots;
    List<Item> availItems;
    Item currDragItem;
    List<std::string> CarList{"TopBody", "RightBody", "CenterBody", "LeftBody", "RightWheel", "LeftWheel"};
    int r = 0; ///< The chosen layout.
    CONTENT_FIELDS(DragCtrl, slotDist, isRandPos, slotParentList, itemParentList, CarList)

    void InitGame() override;
    Routine OnGameIntro() override { co_await NextFrame(); }
    Routine OnGameLoop() override { co_await NextFrame(); }
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override { co_await NextFrame(); }

protected:
    virtual void RegisterEvents();
    void OnFrame() override { Detection(); }
    virtual void OnDragPointerDown(Item item) { currDragItem = item; }
    virtual void OnDragPointerUp(Item) { currDragItem = {}; }
    virtual void AttachedItem(Item) {}
    /// Started when the last part is paired.
    virtual Routine GameWin() { co_await NextFrame(); }

private:
    void Init();
    void WriteKey(const List<std::string>& keyList);
    void ResetPos();
    void Detection();
    void Pair(Item item, Slot slot);
};

}
