#pragma once

#include "engine/render/camera.h"
#include "framework/ui/responsive_ui_behaviour.h"

#include <optional>

namespace Quorbel {

/// Shows at least `halfWidth` world units on each side of the middle: on a screen narrower than that, the camera on its
/// object sees more height, so that what stands at the sides is not cut off. A perspective camera keeps its field of
/// view on a screen at least `halfWidth` to `halfHeight` wide, and on a narrower one widens it to see as far to the
/// sides as it would there.
class CameraKeepsWidth : public InteractiveCore::Utils::ResponsiveUIBehaviour {
public:
    float halfHeight = 5;
    float halfWidth = 6.6f;
    float fieldOfView = 0; ///< Of a perspective camera on a wide screen; 0 takes the camera's own when first fitted.
    CONTENT_FIELDS(CameraKeepsWidth, halfHeight, halfWidth, fieldOfView)

    void OnResolutionChanged() override;
};

/// Zooms the camera on its object with the mouse wheel.
class CameraController : public Component {
public:
    float zoomSpeed = 10; ///< A notch of the wheel changes the size by a tenth of this.
    float minOrthographicSize = 5;
    float maxOrthographicSize = 15;
    CONTENT_FIELDS(CameraController, zoomSpeed, minOrthographicSize, maxOrthographicSize)

    Ref<Camera> mainCamera;

protected:
    void OnStart() override { mainCamera = Get<Camera>(); }
    void OnFrame() override;
};

/// Lets the picture of the sprite renderer on its object, a backdrop, go on sideways wherever the main camera sees past
/// its sides, as a backdrop drawn to repeat without a seam does; elsewhere it is drawn once, as it stands, which keeps
/// it one opaque picture. A picture held off its middle across is left as it is. Where the camera sees more height
/// than the picture has, as one that keeps its width does on a square screen, the picture grows about its middle until
/// it covers the view from top to bottom, and goes back to its own size when the view is no taller than it.
class BackdropBeyondSides : public Component {
public:
    CONTENT_FIELDS(BackdropBeyondSides)

protected:
    void OnStart() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit();

    /// The object's own scale, before any growing, and how much it has been grown.
    std::optional<Vec3> m_restScale;
    float m_cover = 1;
};

/// Colours the background of the camera on its object by the name, such as "FFCC00", of the object tagged
/// "BGColorCode".
class UICameraColorDetector : public Component {
public:
    CONTENT_FIELDS(UICameraColorDetector)

    /// A name that is no colour gives black.
    void DecteCameraColor();
    CONTENT_METHODS(UICameraColorDetector, DecteCameraColor)
};

}
