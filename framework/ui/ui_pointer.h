#pragma once

#include "engine/ui/pointers.h"

#include <functional>

namespace Quorbel {

/// Hands the pointer events of its UI element to callbacks, each of which may be left unset or cleared while it runs.
class UIPointer : public Component, public PressHandler, public HoverHandler {
public:
    std::function<void()> onPointerEnter, onPointerExit, onPointerDown, onPointerClick;
    CONTENT_FIELDS(UIPointer)

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
};

}
