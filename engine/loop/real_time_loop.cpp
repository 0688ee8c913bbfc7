#include "engine/loop/real_time_loop.h"

#include "engine/core/frame.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/loop/sdl/window_events.h"
#include "engine/render/display.h"

#include <algorithm>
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
    if (window && IsResting())
        WindowEvents::Wait(std::clamp(m_wakeAt - Now(), 0.0, FramePacer::FRAME_SECONDS));
    else
        std::this_thread::sleep_for(RealSeconds(m_pacer.SecondsToNextFrame(Now())));
    // The last frame is shown as soon as it is drawn, before this one's rules.
    if (window)
        Display::ShowIfDrawn();
    const bool events = window && TakeWindowEvents();
    if (events || !window || (m_restStart >= 0 && Now() >= m_wakeAt))
        m_stillFrames = 0;
    if (onTurn)
        onTurn();
    if (Rest::Take().busy) // Something was started outside the frames.
        m_stillFrames = 0;
    if (IsResting())
        return !Engine::HasUnloaded();
    if (m_restStart >= 0) {
        // The frames that would have run meanwhile had nothing to do; the first one after the rest is due now.
        Rest::PassFrames(static_cast<int>((Now() - std::exchange(m_restStart, -1)) * Time::FRAMES_PER_SECOND));
        m_pacer = {};
    }

    const int frames = m_pacer.FramesDue(Now());
    Engine::Step(frames);
    if (Engine::HasUnloaded())
        return false;
    const bool drawn = Display::HasWindow() && !m_hidden && DrawInWindow();
    m_presented += drawn;
    // What the frames asked for, and what drawing them read.
    const Rest::Need need = Rest::Take();
    const bool busy = need.busy || Input::TouchCount() > 0 || Input::MouseHeld();
    // A hidden window shows nothing that would tell a change: it rests only while paused.
    if (busy || drawn || events || (m_hidden && !Engine::IsPaused()))
        m_stillFrames = 0;
    else
        m_stillFrames += frames;
    if (window && IsResting()) {
        m_restStart = Now();
        m_wakeAt = m_restStart + need.idleSeconds;
    }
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
