#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/ui/responsive_ui_behaviour.h"

namespace Quorbel::InteractiveCore::Utils {

/// Fills its parent, but keeps its rectangle's shape between two ratios, centred.
class AspectRatioClamper : public ResponsiveUIBehaviour {
public:
    Vec2 MaxRatio{21, 9};
    Vec2 MinRatio{4, 3};
    CONTENT_FIELDS(AspectRatioClamper, MaxRatio, MinRatio)

    void OnResolutionChanged() override { SetRatio(); }
    void SetRatio();
};

/// Gives the canvas scaler on its object another match on screens wider than `MaxRatio`.
class AspectRatioMatchSize : public ResponsiveUIBehaviour {
public:
    float DefaultMatch = 0.5f;
    float OverMatch = 1;
    Vec2 MaxRatio{16, 9};
    CONTENT_FIELDS(AspectRatioMatchSize, DefaultMatch, OverMatch, MaxRatio)

    void OnResolutionChanged() override { SetRatio(); }
    void SetRatio();
};

/// Sizes a camera to show the height of a canvas, at 100 canvas units to a world unit.
class CameraCanvasSync : public ResponsiveUIBehaviour {
public:
    Ref<Canvas> m_targetCanvas;
    bool ClampRatioMode = false; ///< Beyond the two ratios, shows half of the excess as extra world.
    Vec2 MinRatio{4, 3};
    Vec2 MaxRatio{21, 9};
    Ref<Camera> m_targetCamera;
    CONTENT_FIELDS(CameraCanvasSync, m_targetCanvas, ClampRatioMode, MinRatio, MaxRatio, m_targetCamera)

    void OnResolutionChanged() override;

protected:
    void OnCreate() override;

private:
    float ClampFactor() const;
};

}

namespace Quorbel {

enum class CanvasScaleMode { None, PreferOuter, PreferCenter, ForceWidth, ForceHeight };

/// On a screen that is not 16:9, makes the canvas scaler on its object follow the width or the height.
class CanvasFitter : public Component {
public:
    bool autoReScale = true;
    CanvasScaleMode scaleMode = CanvasScaleMode::None;
    CONTENT_FIELDS(CanvasFitter, autoReScale, scaleMode)

    /// None stands for `scaleMode`.
    void ReScale(CanvasScaleMode _mode = CanvasScaleMode::None);

protected:
    void OnStart() override;
};

}
