#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// The tortilla page: the child turns a rolling pin round a ball of dough, which grows and flattens shape by shape
/// into a tortilla that then warms up by itself; the check button then leads on to the chopper.
class DoughManager : public Component {
public:
    static inline PerRun<Ref<DoughManager>> Instance;

    Ref<SoundClip> step2_roller;      ///< A pass of the pin.
    Ref<SoundClip> step2_doughbigger; ///< The dough growing.
    CONTENT_FIELDS(DoughManager, step2_roller, step2_doughbigger)

    void HideDoughTutoRotate();

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The dough, whose children are its shapes: those at even places are shown one after another, the flat tortilla
/// last, so there is an odd number of them. Every second time something enters its trigger counts as a pass: the
/// first grows the shape by 5 %, the second brings the next shape.
class dough : public Component {
public:
    static constexpr float GROWTH = 1.05f;
    static constexpr float GLOW_ALPHA = 0.5f;
    static constexpr float GLOW_SECONDS = 0.5f;
    static constexpr float WARMING_SECONDS = 3;
    static constexpr float TIPS_DELAY = 3;

    int doughCnt = 0;         ///< Counted passes on this shape, in steps of 2.
    int curActivateDough = 0; ///< The child shown now.
    RoutineHandle scaleCoroutine;
    int curDouchCnt = 1; ///< A pass counts when this is above 1.
    Ref<Animator> particleAnim;
    Ref<Image> doughCompleteImg;
    Ref<SceneObject> smokeObj;
    Ref<SceneObject> redObj;
    CONTENT_FIELDS(dough, particleAnim, doughCompleteImg, smokeObj, redObj)

    void DoOtherDough();
    void WaitSomeSec();
    void ParticleShow();

protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnDisable() override;

private:
    Routine corScale();
    Routine SetStepType();
    Routine ShowTipsVoice();
};

/// The rolling pin: it points from the dough's middle towards the finger. Its first child carries the collider that
/// passes over the dough, and climbs a unit along the pin at each drag event.
class Stick : public Component, public DragHandler {
public:
    Ref<SceneObject> centerPoint;
    CONTENT_FIELDS(Stick, centerPoint)

    void HideStick() { Owner()->SetActive(false); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
};

}
