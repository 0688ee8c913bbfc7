#pragma once

#include "engine/core/list.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// What a camera does with the picture of the cameras before it.
enum class CameraClear {
    Color,   ///< Covers it with the background colour.
    Depth,   ///< Draws over it.
    Nothing, ///< Draws over it, but behind its solid things where they are nearer.
    Sky,     ///< Covers it with RenderSettings::skybox, or the background colour when there is none.
};

/// Looks along its object's +z; the object's scale plays no part.
///
/// Screen points are pixels from the lower left corner, viewport points 0 to 1 across the camera's picture. In both, z
/// is the distance in front of the camera in world units.
class Camera : public EngineComponent {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    bool orthographic = true;
    float orthographicSize = 5; ///< Half the height of the view, in world units.
    float fieldOfView = 60;     ///< Degrees from bottom to top, when not orthographic.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0; ///< Cameras draw from the lowest depth to the highest.
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = {0, 0, 0, 1};
    int cullingMask = ~0;             ///< Bit n set: objects of layer n are drawn.
    Rect viewport = {0, 0, 1, 1};     ///< The share of the screen or target that it fills.
    Ref<RenderTexture> targetTexture; ///< Drawn into in place of the screen.
    /// Drawn only in the stack of a base camera, right after it, into its picture and viewport, and never clearing its
    /// colours: Color and Depth clear only depth. Its own depth, target and viewport play no part.
    bool overlay = false;
    List<Ref<Camera>> stack; ///< Of a base camera: the overlays drawn after it, in order.
    CONTENT_FIELDS(Camera, orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, clear,
                   backgroundColor, cullingMask, viewport, targetTexture, overlay, stack)

    /// The first enabled camera on an active object tagged MAIN_TAG; absent when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras on active objects, in drawing order: base cameras from the lowest depth to the highest, each
    /// followed by the overlays of its stack. An overlay in no stack is not drawn.
    static List<Ref<Camera>> All();
    /// The base camera whose stack draws this overlay: itself for a base camera, absent for an overlay in no stack.
    Ref<Camera> Base() const;
    /// Where it draws: its base camera's target.
    Ref<RenderTexture> Target() const;
    /// The last camera to draw `object` on the screen, going by its canvas or else its layer. Absent for an overlay,
    /// whose world x and y are screen pixels already, and when no camera draws it.
    static Ref<Camera> Showing(const AnyObject& object);

    /// `viewport` in pixels.
    Rect ScreenRect() const;
    /// Width over height.
    float Aspect() const;
    /// Half the height of what it sees `distance` ahead. When the window has grown narrower since the camera was
    /// enabled, it sees more above and below, so that all that was laid out across it stays in view.
    float HalfHeight(float distance) const;
    bool SeesLayer(int layer) const { return (unsigned(cullingMask) >> (layer & 31)) & 1; }

    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;
    Vec3 WorldToViewport(Vec3 worldPoint) const;
    Vec3 ScreenToViewport(Vec3 screenPoint) const;
    Vec3 ViewportToScreen(Vec3 viewportPoint) const;
    /// From the near plane away from the camera; the direction has length 1.
    Ray ScreenRay(Vec2 screenPoint) const;
    Ray ViewportRay(Vec2 viewportPoint) const;

    /// World to camera space: x right, y up, z ahead.
    Mat4 ViewMatrix() const;
    /// Camera space to clip space, -1 to 1 on every axis.
    Mat4 ProjectionMatrix() const;

    /// Draws into `targetTexture` now, even when disabled or headless. Throws without a target or a graphics device.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// While Render draws a stack, its base, which may be disabled.
    Camera* m_rendering = nullptr;
    float m_enabledScreenAspect = 0; ///< The screen's width over height when it was enabled.
};

}
