#pragma once

namespace Quorbel {

/// Whether a window's loop may stop running frames while nothing moves (see RealTimeLoop).
///
/// Each service that moves things, or waits on the clock, says so in every frame in which it has something to do: a
/// tween running, a routine or a delayed call waiting, a clip, a particle, a body, a sound, a video, a transfer, a
/// load, work beside the game. What a component does in its own frame callbacks nothing can tell, so a scene rests only
/// where it allows it: one whose components change nothing by themselves but through those services, the input or the
/// host.
class Rest {
public:
    static void Busy() { s_busy = true; }
    /// True if anything was busy since the last call.
    static bool TakeBusy() {
        const bool busy = s_busy;
        s_busy = false;
        return busy;
    }

    /// For the scene that is shown; no longer allowed at the end of the run.
    static void Allow(bool allowed) { s_allowed = allowed; }
    static bool IsAllowed() { return s_allowed; }

private:
    static inline bool s_busy = false;
    static inline bool s_allowed = false;
};

}
