#pragma once

#include "engine/scene/component.h"

namespace Quorbel::InteractiveCore::Utils {

/// Adapts to the screen when it is created and again when it starts. A later change of the screen is not followed.
class ResponsiveUIBehaviour : public Component {
public:
    CONTENT_FIELDS(ResponsiveUIBehaviour)

    virtual void OnResolutionChanged() = 0;

protected:
    void OnCreate() override { OnResolutionChanged(); }
    void OnStart() override { OnResolutionChanged(); }
};

}
