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
class RealTimeLoop {
public:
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

private:
    void TakeWindowEvents();
    void DrawInWindow();

    FramePacer m_pacer;
    std::shared_ptr<WindowEvents> m_events;
    bool m_hidden = false;
};

}
