#pragma once

#include "engine/core/settings.h"

namespace Quorbel {

enum class Phase {
    // A frame, in order.
    Messages, ///< Host messages, finished loads and scene changes.
    Input,
    Start,
    Physics,
    Frame,
    Routines,
    Tweens,
    Animation,
    Late,
    Layout,
    EndOfFrame,
    Destruction,

    // Outside the frames.
    Startup,
    Pause,
    Resume,
    Focus,  ///< Gained or lost: see Engine::HasFocus.
    Quit,   ///< The run ends: components are told, and the scene is destroyed.
    Unload, ///< After that, and before the PerRun values are reset.
};

/// A service's work in one phase, as a static of its source file:
///
///     const FrameHook advanceTweens(Phase::Tweens, [] { ... });
///
/// Within a phase, a lower `order` runs first. The scene and the input themselves use -100.
class FrameHook {
public:
    FrameHook(Phase phase, void (*work)(), int order = 0);
};

/// One run. Only one exists at a time; when it goes, everything is destroyed and every PerRun is fresh again.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists();
    /// The defaults while there is no engine.
    static const EngineSettings& Settings();

    /// Runs frames. A paused or unloaded engine only lets the play clock move on.
    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// The phase that is running, or the last one that ran.
    static Phase CurrentPhase();

    /// Between frames only.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetFocus(bool focused);
    static bool HasFocus();

    /// The run ends after this frame (or at the next Step), paused or not.
    static void RequestUnload();
    /// True from the Quit phase on. Whoever owns the engine should then destroy it.
    static bool HasUnloaded();
};

}
