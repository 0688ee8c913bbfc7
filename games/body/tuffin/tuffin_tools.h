#pragma once

#include "framework/touch/touch_framework_3d.h"
#include "games/body/tuffin/tuffin_game_manager.h"

namespace Quorbel::TreatTheTuffinGame {

/// What the cat's tools share: dragged in 3D, a tool fills its step's progress while, seen from the camera, its tip
/// points at the target on the wound and the finger keeps moving. Progress is never lost between touches. A released
/// tool jumps back to where it was when it started.
class TreatTheTuffinGameCommonObjects : public TouchFramework3D {
public:
    Ref<Animator> objectAnim;
    Ref<SceneObject> objectPointTran; ///< The tool's tip.
    Ref<SceneObject> completeFx;
    float angleTolerance = 10; ///< Degrees.
    float duration = 3;        ///< Seconds of aimed dragging for a whole step.
    float stepDelay = 0.8333f; ///< After the tool is shown, before it reacts.
    int tutoIndex = 0;         ///< Its row in the game's table of hint places.
    std::string tutoAnimStr = "ani_dragfinger_poorcattuffin_";
    CONTENT_FIELDS(TreatTheTuffinGameCommonObjects, objectAnim, objectPointTran, completeFx, angleTolerance, duration,
                   stepDelay, tutoIndex, tutoAnimStr)

    Ref<TreatTheTuffinGameManager> gm;
    std::string TARGET_NAME;
    Ref<SceneObject> targetTran;
    float progress = 0;
    float timer = 0;
    bool stepDone = false;
    bool stepStart = false;

    /// Runs each time the tool is shown: it finds its target and tells the game where the hint goes.
    virtual void SetUp();
    virtual void HandleProgress();
    virtual void HandleStepCompletion();
    virtual void HandleAlignmentBreak() {}
    virtual Routine WaitForStartStep(float delay);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void CheckCorrect(Ref<SceneObject>) override { ResetPos(); }
    /// A finger held still never ends the drag.
    void DragTimeOut() override {}

    /// Whether its tip points at the target, as the camera sees them.
    bool Aimed() const;
    /// Shown, past its delay and not done.
    bool Running() const { return stepStart && !stepDone; }
    /// Whether this touch was picked up while the tool was running, so that it has a depth to follow the finger at.
    bool Grabbed() const { return m_grabbed; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool m_grabbed = false;
};

/// The washing tool: water sprays on the germs while it is aimed; they die halfway through the step.
class TreatTheTuffinGameInjector : public TreatTheTuffinGameCommonObjects {
public:
    Ref<SceneObject> popWaterObj;
    CONTENT_FIELDS(TreatTheTuffinGameInjector, popWaterObj)

    bool isGermDead = false;

    void SetUp() override;
    void TouchBeginCustom() override;
    void TouchEndCustom() override;
    void HandleProgress() override;
    void HandleStepCompletion() override;
    void HandleAlignmentBreak() override;
};

/// The ointment tube: while it is aimed the smear grows on the wound and heals it.
class TreatTheTuffinGameOintment : public TreatTheTuffinGameCommonObjects {
public:
    static constexpr float SMEAR_WEIGHT = 70;

    Ref<SceneObject> healFX;
    int blendShapeIndex = 0; ///< The smear's shape that grows.
    CONTENT_FIELDS(TreatTheTuffinGameOintment, healFX, blendShapeIndex)

    Ref<SkinnedMeshRenderer> ointmentSMR;
    int colorIndex = 0;

    /// The smear's colours by `colorIndex`.
    static Color SmearColor(int index);

    void SetUp() override;
    void TouchEndCustom() override;
    void HandleProgress() override;
    void HandleStepCompletion() override;
    void HandleAlignmentBreak() override;

private:
    void StopLoops();
};

/// One of the two bandages: the first touch chooses it, and three strokes across the wound, each leaving it on the
/// other side from the last, wrap it.
class TreatTheTuffinGameBandage : public TreatTheTuffinGameCommonObjects {
public:
    static constexpr int STROKES = 3;

    int myBandageIndex = 0;
    std::string bandageColor;
    Ref<SceneObject> otherBandageObj;
    List<Ref<SkinnedMeshRenderer>> bandageSMR; ///< The bandage on the cat.
    CONTENT_FIELDS(TreatTheTuffinGameBandage, myBandageIndex, bandageColor, otherBandageObj, bandageSMR)

    bool selected = false;
    bool targetInside = false;
    int lastExitDirection = 0;
    int bandingStep = 0;
    List<Ref<SceneObject>> fxObjList;

    void SetUp() override;
    void TouchBeginCustom() override;
    void TouchEndCustom() override;
    void HandleProgress() override;
    void HandleStepCompletion() override {}
    void HandleAlignmentBreak() override;
};

}
