#pragma once

#include "engine/ui/ui_rect.h"

namespace Quorbel {

/// Scales its object so that its rectangle fits just within the parent's, keeping its shape, whatever the shape of
/// the screen: a picture that must show whole, as large as the room around it allows. Its pivot stays where it is.
class InsideFitter : public EngineComponent {
public:
    CONTENT_FIELDS(InsideFitter)

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
