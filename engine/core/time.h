#pragma once

#include <cstdint>

namespace Quorbel {

/// Game time, in seconds. It moves a frame at a time, and stands still while the engine is paused.
class Time {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;

    /// The length of this frame: FRAME_SECONDS times the scale.
    static float Delta();
    /// Since the engine started.
    static float Now() { return static_cast<float>(Exact()); }
    static double Exact();
    static float Unscaled() { return static_cast<float>(FrameCount()) * FRAME_SECONDS; }
    /// The number of the frame that is running, or of the last one; the first is 1.
    static int FrameCount();

    /// 1 is the usual speed and 0 a standstill. A change counts from the next frame.
    static float Scale();
    static void SetScale(float scale);
};

/// The clock on the wall: it goes on through a pause. In lockstep it is made from the seed and the steps taken.
class PlayClock {
public:
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    /// Since the engine started; never goes back.
    static double Seconds();
};

}
