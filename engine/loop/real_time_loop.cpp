#include "engine/loop/real_time_loop.h"

#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/input/input.h"
#include "engine/loop/sdl/window_events.h"
#include "engine/render/display.h"

#include <chrono>
#include <thread>
#include <utility>

namespace Quorbel {
namespace {

using RealSeconds = std::chrono::duration<double>;

double Now() {
    return RealSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}

bool RealTimeLoop::Turn() {
    if (Engine::HasUnloaded())
        return false;
    const bool window = Display::HasWindow() && !Display::IsMakingWindow();
    const bool resting = window && IsResting();
    if (resting)
        WindowEvents::Wait(FramePacer::FRAME_SECONDS);
    else
        std::this_thread::sleep_for(RealSeconds(m_pacer.SecondsToNextFrame(Now())));
    const bool events = window && TakeWindowEvents();
    if (events || !window)
        m_stillFrames = 0;
    if (onTurn)
        onTurn();
    if (Rest::TakeBusy()) // Something was started outside the frames.
        m_stillFrames = 0;
    if (IsResting())
        return !Engine::HasUnloaded();
    if (resting)
        m_pacer = {}; // The clock stood still: the first frame after a rest is due now, and no more.

    const int frames = m_pacer.FramesDue(Now());
    Engine::Step(frames);
    if (Engine::HasUnloaded())
        return false;
    const bool busy = Rest::TakeBusy() || Input::TouchCount() > 0 || Input::MouseHeld();
    const bool drawn = Display::HasWindow() && !m_hidden && DrawInWindow();
    // A hidden window shows nothing that would tell a change: it rests only while paused.
    m_presented += drawn;
    if (busy || drawn || events || !Rest::IsAllowed() || (m_hidden && !Engine::IsPaused()))
        m_stillFrames = 0;
    else
        m_stillFrames += frames;
    return true;
}

bool RealTimeLoop::DrawInWindow() {
    try {
        return Display::Draw().drawn;
    } catch (...) {
        // The window could not be made after all, and nothing can be shown.
        if (!Display::IsOpen())
            Engine::RequestUnload();
        throw;
    }
}

void RealTimeLoop::Run() {
    while (Turn()) {
    }
}

bool RealTimeLoop::TakeWindowEvents() {
    if (!m_events)
        m_events = std::make_shared<WindowEvents>();
    const WindowEvents::Requests requests = m_events->Take();
    if (std::exchange(m_hidden, requests.minimised) != requests.minimised && onHidden)
        onHidden(m_hidden);
    if (requests.close && onCloseRequest)
        onCloseRequest();
    return requests.any;
}

}
