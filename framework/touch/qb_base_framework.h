#pragma once

#include "engine/core/per_run.h"
#include "framework/touch/first_touch_dispatcher.h"

namespace Quorbel {

/// The dispatcher of the `QBBaseInteractive`s. It keeps the finger away from the screen's edges, and yields to the UI.
class QBBaseFramework : public FirstTouchDispatcher {
public:
    /// While true nothing is dispatched, and what is held stays held. A new dispatcher clears it.
    static inline PerRun<bool> isTouchBen;
    /// Set it to have the next frame let go of everything.
    static inline PerRun<bool> isTouchClear;
    /// In the world, at the latest begin or move.
    static inline PerRun<Vec2> curTouchPos;

    Vec3 screenBoundMin, screenBoundMax; ///< Pixels.
    CONTENT_FIELDS(QBBaseFramework)

    void OnTouchBegin(const Touch& touch) override;
    void DoTouchClear() { TouchClear(); }
    CONTENT_METHODS(QBBaseFramework, DoTouchClear)

    /// Bans touches. The routine that would lift the ban is never run, so it lasts until the next dispatcher.
    static void TouchBen(float seconds);
    static bool IsPointerOverUIObject();
    /// A frame step on the mouse alone, for trying a game on a desktop.
    void InputTouchEditor();

protected:
    Vec2 Follow(Vec2 screenPoint) override;
    Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const override;

    void OnCreate() override;
    void OnFrame() override;
};

/// Base of what a `QBBaseFramework` touches.
class QBBaseInteractive : public TapInteractive {
public:
    CONTENT_FIELDS(QBBaseInteractive)

    void DoSound() override;

protected:
    Vec2 FingerPosition() const override { return *QBBaseFramework::curTouchPos; }
};

/// A touchable with nothing but the usual answers.
class TouchObj : public QBBaseInteractive {
public:
    CONTENT_FIELDS(TouchObj)
};

}
