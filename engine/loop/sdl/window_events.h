#pragma once

namespace Quorbel {

/// Hands what has happened to the open window on to the input service, the screen and the engine.
class WindowEvents {
public:
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    /// What is left for the caller to act on.
    struct Requests {
        bool close = false;
        bool minimised = false; ///< How the window stands now.
        bool any = false;       ///< Something happened: input, or a change to the window.
    };
    Requests Take();
    /// Sleeps until an event comes, at most this long.
    static void Wait(double seconds);

private:
    bool m_sensorsStarted = false;
    void* m_accelerometer = nullptr;
};

}
