#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace Quorbel {

enum class CanvasMode {
    Overlay, ///< Over every camera. World x and y are screen pixels.
    Camera,  ///< Fills the view of a camera, in its world, and sorts among its sprites.
    World,   ///< A rectangle in the world like any other object.
};

/// Draws the graphics on and below its object, parents before children and siblings in order, and lets them take
/// pointers. Unless it is in the world, it sets its own object's size, place and scale to fill the screen.
///
/// A canvas below another follows the outermost one, and only `overrideSorting` with its layer and order count.
class Canvas final : public Drawable {
public:
    // Written directly, these take effect at the end of the frame or on Refresh.
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;        ///< Absent means the main camera; with none at all the canvas is an overlay.
    float planeDistance = 100; ///< World units in front of the camera.
    /// For a nested canvas: sorts by its own layer and order, free of the masks above it.
    bool overrideSorting = false;
    CONTENT_FIELDS(Canvas, mode, camera, planeDistance, overrideSorting)

    /// The nearest canvas on or above `object`, enabled or not; absent when there is none.
    static Ref<Canvas> Of(AnyObject object);
    /// Fits every canvas and runs every layout now, as the end of the frame would.
    static void RefreshAll();

    /// Switches to CanvasMode::Camera, at once.
    void SetCamera(Ref<Camera> through);
    void SetPlaneDistance(float distance);
    /// Fits the canvas to the screen and its camera now.
    void Refresh();

    /// The outermost canvas on or above this one's object.
    Ref<Canvas> Root() const;
    /// The camera it is seen through; absent for an overlay.
    Ref<Camera> ViewCamera() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// Canvas units.
    Vec2 Size() const;
    /// The part of the screen that is clear of cut-outs, in the outermost canvas's own space.
    Rect SafeArea() const;

    void Draw(DrawList& out) override;
    bool IsOverlay() const override;
    Ref<Camera> OnlyCamera() const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;
};

enum class CanvasScaling {
    ConstantPixels, ///< A unit is `scaleFactor` pixels.
    Match,          ///< The reference width (`match` 0) or height (1) spans the screen, or a blend of the two.
    Expand,         ///< The canvas is never smaller than the reference, so nothing is cut off.
    Shrink,         ///< The canvas is never larger than the reference.
};

/// Says how large a unit of the canvas on its object is. Without one, a unit is a pixel.
class CanvasScaler final : public EngineComponent {
public:
    CanvasScaling scaling = CanvasScaling::Expand;
    Vec2 referenceSize{1920, 1080};
    float match = 0;
    float scaleFactor = 1;
    CONTENT_FIELDS(CanvasScaler, scaling, referenceSize, match, scaleFactor)

    /// Pixels to a unit on a screen of that many pixels.
    float FactorFor(Vec2 screenSize) const;
};

/// Fades, locks or lets pointers through everything on and below its object. Nested groups multiply.
class CanvasGroup final : public EngineComponent {
public:
    bool interactable = true; ///< False locks the controls; they still stop pointers.
    bool blocksRaycasts = true;

    float Alpha() const { return m_alpha; }
    /// Clamped to 0 to 1. Unseen graphics still take pointers.
    void SetAlpha(float alpha);

private:
    float m_alpha = 1;

public:
    CONTENT_FIELDS(CanvasGroup, interactable, blocksRaycasts, m_alpha)
};

}
