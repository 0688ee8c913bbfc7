/*
 * Forwards the pointer calls that its object receives to bindable events of the same kind. The
 * Takes methods let the search for a taker pass this component by when nobody listens, so that an
 * object above can have the event.
 */
#include "engine/ui/pointers.h"

namespace Quorbel {

void PointerEvents::OnPointerDown(const PointerEvent& event) {
    onDown(event);
}

void PointerEvents::OnPointerUp(const PointerEvent& event) {
    onUp(event);
}

void PointerEvents::OnPointerClick(const PointerEvent& event) {
    onClick(event);
}

void PointerEvents::OnPointerEnter(const PointerEvent& event) {
    onEnter(event);
}

void PointerEvents::OnPointerExit(const PointerEvent& event) {
    onExit(event);
}

void PointerEvents::OnBeginDrag(const PointerEvent& event) {
    onBeginDrag(event);
}

void PointerEvents::OnDrag(const PointerEvent& event) {
    onDrag(event);
}

void PointerEvents::OnEndDrag(const PointerEvent& event) {
    onEndDrag(event);
}

void PointerEvents::OnDrop(const PointerEvent& event) {
    onDrop(event);
}

// One listener of the three is enough to claim the whole press, including the parts without a
// listener.
bool PointerEvents::TakesPresses() const {
    return !onDown.Empty() || !onUp.Empty() || !onClick.Empty();
}

bool PointerEvents::TakesDrags() const {
    return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty();
}

bool PointerEvents::TakesDrops() const {
    return !onDrop.Empty();
}

}
