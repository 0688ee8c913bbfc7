#pragma once

#include "engine/core/time.h"

#include <functional>
#include <memory>

namespace Quorbel {

class WindowEvents;

/// Shares real time out into frames of 1/60 s.
class FramePacer {
public:
    static constexpr double FRAME_SECONDS = 1.0 / Time::FRAMES_PER_SECOND;
    /// Time beyond this many frames is dropped: a very slow machine plays slowly, and a stall is not made up for.
    static constexpr int MAX_CATCH_UP = 5;

    /// How many frames to run now. `now` is in seconds, on any steady clock; the first call gives one.
    int FramesDue(double now);
    double SecondsToNextFrame(double now) const;

private:
    bool m_started = false;
    double m_nextFrame = 0;
};

/// Runs the started engine in real time. With a window (Display::OpenWindow) it also feeds the input and draws.
///
/// In a window, a still screen rests (see Rest): once a few frames in a row have had nothing to do, taken no event and
/// changed nothing on the screen, no frame runs and nothing is drawn until the window has an event, Wake is called, or
/// the nearest wait on the clock is over. The play clock then goes on over the rest as if its frames had run. Each turn
/// of a rest waits for an event, at most 1/60 s. Everywhere else every turn runs the frames that are due, 60 a second.
class RealTimeLoop {
public:
    /// Frames in a row that must be still before the loop rests.
    static constexpr int STILL_FRAMES = 6;

    /// Called once a turn before the frames, also while paused: the place to take the host's messages.
    std::function<void()> onTurn;
    /// The user asked to close the window. Nothing else happens by itself.
    std::function<void()> onCloseRequest;
    /// The window was minimised (true) or brought back (false).
    std::function<void(bool hidden)> onHidden;

    /// Waits until a frame is due, at most 1/60 s; takes the window's events; runs the frames that are due; draws.
    /// False once the engine has unloaded. A window that can't be made after all throws, and unloads the engine.
    bool Turn();
    /// Turns until the engine has unloaded.
    void Run();
    /// Ends a rest: for what came from outside the window, such as the host's messages.
    void Wake() { m_stillFrames = 0; }
    bool IsResting() const { return m_stillFrames >= STILL_FRAMES; }
    /// The pictures shown in the window so far.
    int PresentedCount() const { return m_presented; }

private:
    /// True if the window had an event.
    bool TakeWindowEvents();
    bool DrawInWindow();

    FramePacer m_pacer;
    std::shared_ptr<WindowEvents> m_events;
    bool m_hidden = false;
    int m_stillFrames = 0;
    int m_presented = 0;
    double m_restStart = -1; ///< Real seconds, while resting.
    double m_wakeAt = 0;
};

}
