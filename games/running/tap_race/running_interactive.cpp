/*
 * Moves one racer and turns taps into speed. InitObj sets the lane up and SetGameCharacter gives
 * it a visible body; both must precede UpdateMove. An accepted tap raises a count from which
 * UpdateMove derives the speed, while CorTouchDelay reopens the racer to taps after a pause. On
 * crossing the finish it reports its time to the UI once and stops.
 */
#include "games/running/tap_race/running_framework.h"

namespace Quorbel::TapRace {
namespace {

struct Talent {
    float touchDelay, speedRate;
};
/// By character type.
constexpr Talent TALENTS[] = {{0.3f, 0.2f}, {0.5f, 0.4f}, {0.2f, 0.2f}};
constexpr float RIVAL_SPEED_RATE = 0.5f;
constexpr int TAPS_TO_LOOK_FAST = 10;

}

void RunningInteractive::InitObj(RunningGameCharacterType characterType, Ref<SharkSoundData> soundData) {
    m_soundData = soundData;
    firstPos = LocalPosition();
    // Rivals begin with a few taps already counted, so they start faster than the base speed.
    nTouchCount = isPlayer ? 0 : Random::Int(2, 6);
    isTouchDelay = false;
    isAlive = true;
    if (chObj)
        chObj->Destroy();
    const Talent& talent = TALENTS[int(characterType)];
    fTouchDelay = talent.touchDelay;
    // A rival keeps the touch delay of its type but not its speed rate.
    fSpeedRate = isPlayer ? talent.speedRate : RIVAL_SPEED_RATE;
    uIRunning = Scenes::FindComponent<UIRunning>();
    corTouchDelay = StartRoutine(CorTouchDelay());
}

void RunningInteractive::SetGameCharacter(const Ref<SceneObject>& original) {
    chObj = original->Copy(Owner());
    anim = chObj->Child(0)->Get<Animator>();
    bubbleParticle = chObj->Find("run_bubble")->Get<ParticleEmitter>();
    bubbleParticle->SetActive(false);
    fxEnding = chObj->Find("fx_confetti");
    fxEnding->SetActive(false);
}

void RunningInteractive::TouchBeginEvent() {
    if (isTouchDelay || !isAlive)
        return;
    isTouchDelay = true;
    // The stage test lets the fast look start once, at the tenth tap, and not again at each later
    // one.
    if (++nTouchCount >= TAPS_TO_LOOK_FAST && nFastStage == 0)
        SetFast(true);
    if (isPlayer)
        PlayEffect(m_soundData, SharkRunningSoundNames::SFX_MOVE);
    anim->Play("touch");
}

Routine RunningInteractive::CorTouchDelay() {
    while (true) {
        co_await Until([this] { return isTouchDelay; });
        co_await Seconds(fTouchDelay);
        isTouchDelay = false;
    }
}

void RunningInteractive::DecreaseSpeed() {
    if (nTouchCount <= 0 || !isAlive)
        return;
    // The speed itself falls to the base at the next UpdateMove.
    nTouchCount = 0;
    if (nFastStage == 1)
        SetFast(false);
}

void RunningInteractive::SetFast(bool fast) {
    nFastStage = fast ? 1 : 0;
    anim->SetBool("isFast", fast);
    anim->Play(fast ? "run_fast" : "run");
    bubbleParticle->startLifetime = fast ? 2.0f : 1.0f;
    bubbleParticle->simulationSpeed = fast ? 4 : 2;
}

void RunningInteractive::UpdateMove(float seconds) {
    if (!isAlive)
        return;
    bubbleParticle->SetActive(true);
    // A Whale player with 5 taps moves at 3.5 + 0.4 * 5 = 5.5 units a second.
    fMoveSpeed = fMoveSpeedBase + fSpeedRate * float(nTouchCount);
    fMoveDistance += fMoveSpeed * seconds;
    fTotalMoveTime += seconds;
    SetLocalPosition(firstPos + Vec3::RIGHT * fMoveDistance);
    if (fMoveDistance < RunningFramework::fMaxMoveDistance)
        return;

    // From here on UpdateMove, taps and the decay return early, so the finish is reported a single
    // time.
    isAlive = false;
    anim->Rebind();
    anim->Play("run");
    // The object's name tells the board which lane's row to fill.
    uIRunning->ReciveRankSignal(Name(), fTotalMoveTime);
    fMoveSpeed = 0;
    bubbleParticle->Stop();
    ShowEnding();
}

void RunningInteractive::ShowEnding() {
    if (isPlayer)
        PlayEffect(m_soundData, SharkRunningSoundNames::SFX_GOAL);
    anim->Play("idle");
    fxEnding->SetActive(true);
}

}
