#pragma once

#include "framework/framework.h"

namespace Quorbel::FruitTracing {

/// The base of a cutting game: the flags that every touch obeys, and the sounds that its pieces ask for.
class TracingGameManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<TracingGameManager>> Instance;

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> fx_trace; ///< Follows the finger along a cut.
    CONTENT_FIELDS(TracingGameManager, fx_trace)

    bool IsGameEnd = false;
    bool IsTouchBan = true;

    void InitGame() override {}
    Routine OnGameIntro() override { co_await NextFrame(); }
    Routine OnGameLoop() override { co_await NextFrame(); }
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override { co_await NextFrame(); }

    virtual void PlaySound_Trans() {}
    virtual void PlaySound_Start() {}
    virtual void PlaySound_Popup() {}
    virtual void PlaySound_Appear() {}
    virtual void PlaySound_ToolAppear() {}
    virtual void PlaySound_TracingTouch() {}
    virtual void PlaySound_TracingDone() {}
    virtual void PlaySound_TracingEnding() {}
    virtual void PlaySound_TracingOut() {}
    virtual void PlaySound_End01() {}
    virtual void PlaySound_End02() {}
    virtual void PlaySound_EndWithName(const std::string& targetName) {}

protected:
    void OnCreate() override { Instance = Ref<TracingGameManager>(this); }
};

}
