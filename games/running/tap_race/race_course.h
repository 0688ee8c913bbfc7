#pragma once

#include "framework/framework.h"

namespace Quorbel::TapRace {

/// Shows the common built-in effects "fx_NN", each for as long as its animation lasts.
class EffectSpawnController : public Component {
public:
    List<int> lstEffectIndex; ///< The numbers of the effects to load.
    CONTENT_FIELDS(EffectSpawnController, lstEffectIndex)

    /// `index` counts in `lstEffectIndex`.
    void ShowEffect(float x, float y, float z, int index, float scaleFactor);

protected:
    void OnCreate() override;

private:
    Routine CorRemoveWhenDone(Ref<SceneObject> effect);

    List<Ref<SceneObject>> lstEffect;
};

/// A strip of scenery in two pieces; the one that the camera has left behind jumps ahead.
class RunningBGScroll : public Component {
public:
    CONTENT_FIELDS(RunningBGScroll)

    void Init() { nCurrentVisableBGIndex = 0; }
    /// The player has gone that many world units further.
    void UpdateMove(float move);

protected:
    void OnCreate() override;

private:
    float fScreenXOffset = 0, fMoveDistance = 0, fMaxMoveDistance = 0;
    int nCurrentVisableBGIndex = 0;
    List<Ref<SceneObject>> lstScrollObj;
};

}
