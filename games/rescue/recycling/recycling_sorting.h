#pragma once

#include "games/rescue/recycling/game_separate_recycling.h"

namespace Quorbel::Recycling {

class ConveyorGarbage;

/// A carrier of the conveyor belt: it runs towards `targetPosition` and starts again from the left.
class GarbageMoveManager : public Component {
public:
    Ref<SceneObject> targetPosition; ///< At the belt's end.
    float speed = 2.5f;              ///< World units a second.
    float garbageDisableTargetX = 23;
    float initializeX = -28.4f;
    CONTENT_FIELDS(GarbageMoveManager, targetPosition, speed, garbageDisableTargetX, initializeX)

    /// Whether an item let go now can still go back onto this carrier.
    bool IsTurnBack() const { return LocalPosition().x < garbageDisableTargetX; }

protected:
    void OnFrame() override;
};

/// One item on the belt.
class ConveyorGarbage : public Component {
public:
    Ref<GarbageMoveManager> garbageMoveMgr;
    CONTENT_FIELDS(ConveyorGarbage, garbageMoveMgr)

    Ref<GarbageTypeData> data;
    Ref<SpriteRenderer> sr;
    GarbageType type = GarbageType::NONE;
    Ref<BoxCollider2D> boxCollider;

    void SetGarbageTypeData(Ref<GarbageTypeData> garbageData);
    GarbageType GetGarbageType() const { return type; }
    Ref<BoxCollider2D> GetBoxCollider2D() const { return boxCollider; }
    Ref<SceneObject> GetConveyorGarbageTransform() const { return Owner(); }
    bool IsTurnback() const { return garbageMoveMgr->IsTurnBack(); }
    void DisableConveyorGarbage() { SetActive(false); }

    /// Hides an item let go too late to go back onto its carrier; it comes back when the carrier starts again.
    void WaitForCarrier();
    bool IsWaitingForCarrier() const { return m_waitsForCarrier; }
    /// Called by the carrier as it starts again from the left.
    void OnCarrierRestarted();

protected:
    void OnCreate() override;

private:
    bool m_waitsForCarrier = false;
};

/// Deals the eight items: two of each kind, in a shuffled order, each with a picture drawn for its kind.
class GarbageManager : public Component {
public:
    List<Ref<GarbageTypeData>> canTypeDatas, paperTypeDatas, petTypeDatas, wrongTypeDatas;
    List<Ref<ConveyorGarbage>> conveyorBeltGarbages; ///< At least eight.
    CONTENT_FIELDS(GarbageManager, canTypeDatas, paperTypeDatas, petTypeDatas, wrongTypeDatas, conveyorBeltGarbages)

    List<GarbageType> garbageShowingList = {GarbageType::CAN,     GarbageType::PAPER, GarbageType::PLASTIC,
                                            GarbageType::WRONG,   GarbageType::CAN,   GarbageType::PAPER,
                                            GarbageType::PLASTIC, GarbageType::WRONG};

    void ShuffleAndSetTheGarbage();
    /// Absent for a kind without pictures.
    Ref<GarbageTypeData> GetGarbageData(GarbageType type) const;
};

/// A recycling box's right and wrong motions.
class GarbageBoxAnimatorController : public Component {
public:
    static constexpr const char* DOCORRECT = "DoCorrect";
    static constexpr const char* DOWRONG = "DoWrong";

    CONTENT_FIELDS(GarbageBoxAnimatorController)

    Ref<Animator> animator;

    void PlayCorrectAnimation() { animator->SetTrigger(DOCORRECT); }
    void PlayWrongAnimation() { animator->SetTrigger(DOWRONG); }

protected:
    void OnCreate() override { animator = Get<Animator>(); }
};

/// A recycling box of one kind.
class GarbageBox : public Component {
public:
    GarbageType trashType = GarbageType::NONE;
    Ref<GarbageBoxAnimatorController> animatorController;
    CONTENT_FIELDS(GarbageBox, trashType, animatorController)

    Ref<BoxCollider2D> boxCollider;

    /// Whether the two colliders' world boxes meet, edges included.
    bool IsOverlap(const Ref<BoxCollider2D>& garbageBoxCollider) const;
    /// Plays the box's right or wrong motion, and says which.
    bool IsMatch(GarbageType garbageType) const;

protected:
    void OnCreate() override { boxCollider = Get<BoxCollider2D>(); }
};

/// The sorting part's particles.
class SeperateRecyclingParticleManager : public Component {
public:
    static inline PerRun<Ref<SeperateRecyclingParticleManager>> I;

    Ref<ParticleEmitter> correctParticle, wrongParticle, gameEndParticle;
    CONTENT_FIELDS(SeperateRecyclingParticleManager, correctParticle, wrongParticle, gameEndParticle)
    CONTENT_METHODS(SeperateRecyclingParticleManager, PlayGameEndParticle)

    void PlayCorrectParticle(Ref<SceneObject> playTransform) { PlayAt(correctParticle, playTransform); }
    void PlayWrongParticle(Ref<SceneObject> playTransform) { PlayAt(wrongParticle, playTransform); }
    void PlayGameEndParticle() { gameEndParticle->Play(); }

protected:
    void OnCreate() override;

private:
    static void PlayAt(const Ref<ParticleEmitter>& particles, const Ref<SceneObject>& place);
};

/// The sorting part: the child drags the items off the belt into the boxes.
class SeperateRecyclingGameManager : public Component {
public:
    static constexpr float DRAG_DEPTH = 20;

    float guideTimer = 3;
    Ref<SceneObject> fingerGuide;
    List<Ref<GarbageBox>> garbageBoxes; ///< In the order in which a drop tries them.
    List<Ref<TouchReciever>> transObjs; ///< The belt items'.
    Ref<GarbageManager> garbageMgr;
    CONTENT_FIELDS(SeperateRecyclingGameManager, guideTimer, fingerGuide, garbageBoxes, transObjs, garbageMgr)

    bool isTouchBen = false, isTouch = false, prevIsTouch = false;
    float timer = 0;

    void SetTouchReceiver(Ref<TouchReciever> touchReceiver);
    void DoTurnBackProcess(Ref<ConveyorGarbage> conveyorGarbage);

protected:
    void OnCreate() override { fingerGuide->SetActive(false); }
    void OnStart() override;
    void OnFrame() override;

private:
    void OnRelease(const Ref<TouchReciever>& touchReceiver);
};

}
