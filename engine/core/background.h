#pragma once

#include <functional>

namespace Quorbel {

/// Work that would hold up a frame, such as encoding a picture, done on a thread beside the game, one piece after
/// another in the order given. `onDone` runs on the main thread at the start of a frame once the work has ended. In
/// lockstep it runs at the start of the next frame, which waits for the work, so that replays are exact. Unloading the
/// engine finishes the work that is left and calls nothing back.
class Background {
public:
    /// `work` must touch nothing that the game uses meanwhile: give it copies. It must not throw, nor log.
    static void Run(std::function<void()> work, std::function<void()> onDone = {});

    /// The real time that frames have spent waiting for work beside the game, which a host that keeps to the clock
    /// would not wait for: this work and transfers in lockstep.
    /// Milliseconds since the engine started.
    static double LockstepWaitMilliseconds();
    /// For the others, which wait on threads of their own.
    static void AddLockstepWait(double milliseconds);
};

}
