#pragma once

#include "engine/core/list.h"
#include "engine/core/vector.h"

#include <cstdint>

namespace Quorbel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. It has a frame of its own for Began, and another for Ended or Canceled.
struct Touch {
    int fingerId = 0; ///< The lowest number that was free when it began.
    Vec2 position;    ///< Screen pixels, from the lower left corner.
    Vec2 delta;       ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Letters and digits are their ASCII capitals: Key('A').
enum class Key : int { Back = 27, Enter = 13, Space = 32, Left = 256, Right, Up, Down, Shift, Control, Alt };

enum class MouseButton { Left, Right, Middle };

/// What the child does, as of this frame. The mouse's left button is also a touch, and the first touch is also the
/// mouse.
class Input {
public:
    static constexpr int MAX_TOUCHES = 20;

    /// In the order they began.
    static const List<Touch>& Touches();
    static int TouchCount() { return Touches().Count(); }
    /// Throws on a bad index.
    static Touch GetTouch(int index) { return Touches()[index]; }
    /// When off, a finger that comes down beside another is ignored.
    static void SetMultiTouch(bool enabled);
    static bool IsMultiTouch();

    static Vec2 MousePosition();
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    static bool MousePressed(MouseButton button = MouseButton::Left);
    static bool MouseReleased(MouseButton button = MouseButton::Left);
    /// Notches in this frame; y is positive away from the user.
    static Vec2 Wheel();

    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);

    static bool HasAccelerometer();
    /// In units of gravity, along the screen's axes; zero without an accelerometer.
    static Vec3 Acceleration();
};

/// Where the window, or a test, reports what happens. It all shows in `Input` from the next frame on, and nothing is
/// lost: a press and a release that come together are spread over two frames.
class InputFeed {
public:
    /// `finger` is any number that tells the fingers on the screen apart.
    static void FingerDown(std::int64_t finger, Vec2 position);
    static void FingerMove(std::int64_t finger, Vec2 position);
    static void FingerUp(std::int64_t finger, Vec2 position);
    static void FingerCancel(std::int64_t finger);
    /// Every finger is cancelled, and every button and key let go. A pause does this too.
    static void CancelAll();

    static void MouseMove(Vec2 position);
    static void SetMouseButton(MouseButton button, bool down);
    static void TurnWheel(Vec2 notches);
    static void SetKey(Key key, bool down);
    /// The first call tells that there is an accelerometer.
    static void SetAcceleration(Vec3 acceleration);
};

}
