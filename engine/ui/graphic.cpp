/*
 * Keeps a graphic in the shared roster while it is enabled, and looks up its rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/roster.h"

namespace Quorbel {

Ref<UiRect> Graphic::Area() const {
    return UiRect::Of(Owner());
}

void Graphic::OnCreate() {
    Area();
}

void Graphic::OnEnable() {
    Roster<Graphic>::Add(this);
}

void Graphic::OnDisable() {
    Roster<Graphic>::Remove(this);
}

}
