#include "engine/loop/real_time_loop.h"

#include "engine/core/frame.h"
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
    std::this_thread::sleep_for(RealSeconds(m_pacer.SecondsToNextFrame(Now())));
    if (Display::HasWindow() && !Display::IsMakingWindow())
        TakeWindowEvents();
    if (onTurn)
        onTurn();

    Engine::Step(m_pacer.FramesDue(Now()));
    if (Engine::HasUnloaded())
        return false;
    if (Display::HasWindow() && !m_hidden)
        DrawInWindow();
    return true;
}

void RealTimeLoop::DrawInWindow() {
    try {
        Display::Draw();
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

void RealTimeLoop::TakeWindowEvents() {
    if (!m_events)
        m_events = std::make_shared<WindowEvents>();
    const WindowEvents::Requests requests = m_events->Take();
    if (std::exchange(m_hidden, requests.minimised) != requests.minimised && onHidden)
        onHidden(m_hidden);
    if (requests.close && onCloseRequest)
        onCloseRequest();
}

}
