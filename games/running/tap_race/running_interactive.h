#pragma once

#include "games/running/tap_race/ui_running.h"

namespace Quorbel::TapRace {

/// One lane's racer. Its speed grows with the taps it has been given.
class RunningInteractive : public QBBaseInteractive {
public:
    bool isPlayer = false;
    CONTENT_FIELDS(RunningInteractive, isPlayer)

    void InitObj(RunningGameCharacterType characterType, Ref<SharkSoundData> soundData);
    void SetGameCharacter(const Ref<SceneObject>& original);
    /// A tap, unless it comes too soon after the last.
    void TouchBeginEvent();
    void UpdateMove(float seconds);
    /// Takes all the gained speed away.
    void DecreaseSpeed();
    void ShowEnding();

    bool IsTouchDelay() const { return isTouchDelay; }
    /// World units a second.
    float GetSpeed() const { return fMoveSpeed; }
    float GetMoveDistance() const { return fMoveDistance; }
    /// Whether it is still racing. Unlike `Object::IsAlive`, this says nothing of its lifetime.
    bool IsAlive() const { return isAlive; }

private:
    static constexpr float fMoveSpeedBase = 3.5f;

    void SetFast(bool fast);
    Routine CorTouchDelay();

    float fSpeedRate = 0, fMoveSpeed = 0;
    int nTouchCount = 0;
    int nFastStage = 0;
    float fTouchDelay = 0;
    bool isTouchDelay = false;
    RoutineHandle corTouchDelay;
    bool isAlive = false;
    float fMoveDistance = 0, fTotalMoveTime = 0;
    Vec3 firstPos;
    Ref<SceneObject> chObj, fxEnding;
    Ref<ParticleEmitter> bubbleParticle;
    Ref<UIRunning> uIRunning;
    Ref<SharkSoundData> m_soundData;
};

}
