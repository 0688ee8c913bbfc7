#pragma once

#include <limits>
#include <utility>

namespace Quorbel {

/// What the frames since the last Rest::Take asked of a window's loop.
struct RestNeed {
    bool busy = false; ///< The next frame must run.
    /// Real seconds from the end of the last frame with nothing to do; infinite when nothing waits on the clock.
    double idleSeconds = std::numeric_limits<double>::infinity();
};

/// Whether a window's loop may stop running frames while nothing moves (see RealTimeLoop).
///
/// Each service that moves things says so in every frame in which it has something to do: a tween running, a clip, a
/// particle, a body, a sound that comes to an end, a video, a transfer, a load, work beside the game. One that waits
/// on the clock (a routine's wait for seconds, a delayed call, an object destroyed later) says how long it has nothing
/// to do, and a rest lasts no longer. What a game does by itself in its frame callbacks and routines shows in what it
/// reads: only what counts time or changes by chance reads the clock (Time, PlayClock) or a random number, and each
/// such read keeps the frames going. A routine that polls with `NextFrame`, or a callback that only looks at what the
/// input or other objects say, lets a still screen rest. One that counts frames without the clock says so with Busy;
/// one that polls while it waits for a time reads the clock with Since.
class Rest {
public:
    using Need = RestNeed;

    static void Busy() { s_need.busy = true; }
    /// Nothing to do for this many seconds of the play clock, at its scale, or of frames when `scaled` is false. The
    /// nearest wait counts; one of no more than a frame is as Busy.
    static void IdleFor(double seconds, bool scaled = true);
    static Need Take() { return std::exchange(s_need, {}); }

    /// The play clock as Time gives it, read by a service that says by itself when it has work: this read keeps
    /// nothing going.
    static double Exact();
    static int FrameCount();
    static float Delta();
    static float Now() { return static_cast<float>(Exact()); }
    /// For a routine or a callback that polls, and waits for a time beside, as an idle prompt that a touch puts off:
    /// the seconds since `start` (a Time::Now), read as Time::Now() - start would be, without keeping the frames going.
    /// Until `due` seconds have passed, a rest ends by then.
    static float Since(float start, float due);
    /// Moves the play clock on over frames that a rest let pass, as if they had run with nothing to do.
    static void PassFrames(int frames);

private:
    static inline Need s_need;
};

}
