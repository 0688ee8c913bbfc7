#pragma once

#include "games/park/duck/duck_game.h"

namespace Quorbel::DuckPond {

/// A duck. Its children are its picture, the effect of a wrong drop, and that of a drop on its full basket.
class DuckTouchSystem : public TouchFramework {
public:
    CONTENT_FIELDS(DuckTouchSystem)

    int _correctIndex = 0;

    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    /// Back to the water from a drop on nothing or on another duck; from any other, the duck is spent.
    void ResetPos() override;
    void DestroyInvoke() { Owner()->Destroy(); }
    Routine MoveCor();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Swim();
    void SetHeld(bool held);
    void SitIn(const Ref<SceneObject>& basket, const Ref<SceneObject>& place);

    bool _correctEffect = false;
    bool _resetPos = false;
    RoutineHandle m_swimming;
};

/// Floats by among the ducks, and dives when it is touched. Its children are its picture and the splash.
class DuckWrongObject : public Component {
public:
    std::string _touchAnim = "_tobrek_toucham_touch";
    CONTENT_FIELDS(DuckWrongObject, _touchAnim)

    bool touchDone = false;

    Routine MoveCor();
    Routine MotionCor();

private:
    void OnCreate() override;

    Ref<TouchReciever> _touchReciever;
    RoutineHandle _motionCor;
};

}
