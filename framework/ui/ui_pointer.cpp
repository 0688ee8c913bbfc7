#include "framework/ui/ui_pointer.h"

namespace Quorbel {
namespace {

/// Takes a copy, so that a callback may replace itself.
void Invoke(std::function<void()> callback) {
    if (callback)
        callback();
}

}

void UIPointer::OnPointerEnter(const PointerEvent&) {
    Invoke(onPointerEnter);
}

void UIPointer::OnPointerExit(const PointerEvent&) {
    Invoke(onPointerExit);
}

void UIPointer::OnPointerDown(const PointerEvent&) {
    Invoke(onPointerDown);
}

void UIPointer::OnPointerClick(const PointerEvent&) {
    Invoke(onPointerClick);
}

}
