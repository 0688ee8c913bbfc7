#include "engine/loop/real_time_loop.h"

#include <algorithm>

namespace Quorbel {
namespace {

/// A frame may run this early. Without it, a 60 Hz display that paces the loop would get none, then two, by turns.
constexpr double SLACK_SECONDS = 0.002;

}

int FramePacer::FramesDue(double now) {
    if (!m_started)
        m_nextFrame = now;
    m_started = true;

    int frames = 0;
    for (; m_nextFrame <= now + SLACK_SECONDS && frames < MAX_CATCH_UP; ++frames)
        m_nextFrame += FRAME_SECONDS;
    if (m_nextFrame <= now)
        m_nextFrame = now + FRAME_SECONDS;
    return frames;
}

double FramePacer::SecondsToNextFrame(double now) const {
    return m_started ? std::clamp(m_nextFrame - now, 0.0, FRAME_SECONDS) : 0;
}

}
