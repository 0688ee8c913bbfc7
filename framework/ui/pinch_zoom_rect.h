#pragma once

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace Quorbel {

/// Lets two fingers pan and zoom its rectangle, which `targetRect` follows. A picture that is left zoomed out, or
/// hardly zoomed in, glides back.
class PinchZoomBase : public Component {
public:
    Ref<UiRect> targetRect;
    Ref<UiRect> rectTransform;
    bool isActive = false;
    float maxScale = 5;
    float minScale = 0.1f;
    CONTENT_FIELDS(PinchZoomBase, targetRect, isActive, maxScale, minScale)

protected:
    virtual List<Touch> Touches() const = 0;
    /// The class's flag: true while two fingers hold the picture.
    virtual bool& Zooming() const = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    static constexpr float autoScaleSensitivity = 0.1f;
    static constexpr float autoPositionSensitivity = 0.1f; ///< A share of the width.
    static constexpr float autoSpeed = 0.2f;               ///< The share of the way back covered in a frame.

    void Pinch(const Touch& first, const Touch& second);
    void Settle();
};

/// The usual one, which reads the framework's touches.
class PinchZoomRect : public PinchZoomBase {
public:
    static inline PerRun<bool> isZooming;
    CONTENT_FIELDS(PinchZoomRect)

protected:
    List<Touch> Touches() const override;
    bool& Zooming() const override { return isZooming; }
};

}
