#pragma once

#include "framework/framework.h"

namespace Quorbel::TapRace {

/// Reads every finger, and passes its begin, drag and end to the `QBBaseInteractive` that it came down on.
class QBSharkBaseFramework : public FingerDispatcher {
public:
    static constexpr int MAX_FINGERS = FINGER_SLOTS;

    /// While set, touches are neither read nor cleared.
    static inline PerRun<bool> isTouchBen;
    /// Set it to have the next frame let go of everything.
    static inline PerRun<bool> isTouchClear;
    /// With more fingers down than this, none counts.
    static inline PerRun<int> nMaxTouchCount;
    static inline PerRun<int> nSceneIndex;
    /// Half the main camera's world point, at the latest begin or drag.
    static inline PerRun<Vec2> curTouchPos;
    CONTENT_FIELDS(QBSharkBaseFramework)

    /// Takes the first thing under the finger that has a `QBBaseInteractive`, whether or not another finger holds it.
    void OnTouchBegin(const Touch& touch) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    Vec2 Follow(Vec2 screenPoint) override;
    Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const override;

    Vec3 screenBoundMin, screenBoundMax; ///< Pixels.
};

/// A game with a life cycle of its own, which an adapter runs for the game player.
class GorvantiBaseFramework : public QBSharkBaseFramework {
public:
    int nIncludeContentsCount = 0;
    Ref<SceneObject> endingObj;
    CONTENT_FIELDS(GorvantiBaseFramework, nIncludeContentsCount, endingObj)

    int IncludeContentsCount() const { return nIncludeContentsCount; }

    virtual void SetGameData(Ref<Object> data) {}
    virtual void InitGame() {}
    virtual Routine OnGameIntro() { co_await NextFrame(); }
    virtual Routine OnGameLoop() { co_await NextFrame(); }
    virtual Routine OnGameEnding() { co_await NextFrame(); }
    virtual Routine OnGameOutro() { co_await NextFrame(); }
    virtual Routine CorGameFirstLogic() { co_return; }
    virtual Routine CorGameLogic() { co_return; }
    virtual Routine CorGameEnding() { co_return; }
};

}
