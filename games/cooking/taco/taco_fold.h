#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// The fold page: the filled tortilla comes into place and the child folds it with a swipe upwards; the finished
/// taco shines, a line is said, and the flow goes on to the ending by itself.
class CuttingManager : public Component {
public:
    static constexpr Vec3 TACO_AT{129, -267, -15};
    static constexpr Vec3 HINT_FROM{0, -220, 0};
    static constexpr Vec3 HINT_TO{0, 0, 0};
    static constexpr float SECOND_LINE_DELAY = 2.8f;

    Ref<SceneObject> newTaco; ///< The tortilla.
    RoutineHandle PlayVoiceCor;
    CONTENT_FIELDS(CuttingManager)
    CONTENT_METHODS(CuttingManager, DoughTaco)

    void ShowTuto();
    void HideTutoRoll();
    void ShowParticleAnim();
    /// Folds the taco, as a swipe does.
    void DoughTaco();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine PlayVoice();
    Routine RndomPlayVoice();

    List<std::string> m_closingLines{"02.taco_excited for taco", "02.taco_i wonder tasty", "02.taco_wonder perfect"};
};

/// The fold itself, which lives with the tortilla and answers only while the fold page ("Step9") is shown: a swipe
/// upwards of more than 200 pixels plays the folding skeleton and shows the finished taco in place of the tortilla.
class TacoToppingDough : public Component {
public:
    static constexpr float SWIPE_PIXELS = 200;
    static constexpr float FOLD_SECONDS = 0.1f;

    Ref<Skeleton> tacoSkeleton;       ///< The folding tortilla, with "bing2".
    Ref<SceneObject> tacoCompleteObj; ///< The finished taco.
    /// The finished taco's cooked fillings, by the stir-fry's food from `Meat`: only the one cooked shows in it.
    List<Ref<SceneObject>> cookedFillings;
    Ref<SceneObject> colorObj; ///< The painted sauce, a raw image.
    Vec2 startPos, endPos;
    float swipeDistanceThreshold = SWIPE_PIXELS;
    bool isRoll = false; ///< It has been folded.
    CONTENT_FIELDS(TacoToppingDough, tacoSkeleton, tacoCompleteObj, cookedFillings, colorObj, swipeDistanceThreshold)

    /// Painting stops: the sauce no longer takes touches.
    void DisColorObjEnable();
    void RollUpTheTaco();
    /// Shows in the finished taco the filling that was cooked, and none of the others.
    void ShowCookedFilling();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShowAndHideTacoSkeleton();
};

/// The ending: a face that tastes the taco, chosen by the sauce painted last (`endingIdx`), with its sound and line;
/// at least 2.5 s after the face shows comes the shared success ending.
class EndingCanvas : public Component {
public:
    static constexpr float FACE_DELAY = 0.1f;
    static constexpr float LEAST_SECONDS = 2.5f;
    static constexpr int NO_SAUCE = 9;

    List<std::string> reactionsName, reactionIntroSounds, reactionSounds;
    Ref<SceneObject> animPos; ///< The faces are its children, found by name.
    CONTENT_FIELDS(EndingCanvas, animPos)

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine LoadEndingAni();
    Routine corReactionSound(int index);
};

/// Four bursts at random within the middle two thirds of the screen, half a second apart.
class EndingParticleSpawn : public Component {
public:
    static constexpr int BURSTS = 4;
    static constexpr float BURST_SECONDS = 0.5f;

    Ref<SceneObject> endingParticle;
    float x = 0, y = 0;
    CONTENT_FIELDS(EndingParticleSpawn, endingParticle)

protected:
    void OnStart() override;

private:
    Routine corEndingParticle();
};

class CuttingObj : public Component {
public:
    CONTENT_FIELDS(CuttingObj)
};

}
