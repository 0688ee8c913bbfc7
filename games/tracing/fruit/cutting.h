#pragma once

#include "games/tracing/fruit/tracing_game_manager.h"

namespace Quorbel::FruitTracing {

class TracingLineController;

/// Stamps the coloured trail that the knife leaves.
class TracingDrawManager : public Component {
public:
    static inline PerRun<Ref<TracingDrawManager>> Instance;

    List<Ref<Material>> materials;
    int matIndex = 0;
    Ref<SceneObject> fillImage; ///< The template of one stamp.
    CONTENT_FIELDS(TracingDrawManager, materials, matIndex, fillImage)

    /// One stamp at the finger.
    void DrawLine(const Ref<SceneObject>& fillParent);

protected:
    void OnCreate() override { Instance = Ref<TracingDrawManager>(this); }
    void OnStart() override { mainCam = Camera::Main(); }

private:
    Ref<Camera> mainCam;
};

/// A fruit to cut. Child 0 is its body, child 1 the effect of the last cut, and its last child goes with that cut.
class TracingObjectController : public Component {
public:
    List<Ref<SceneObject>> listTracingLines; ///< In cutting order; only the first is shown at first.
    int matIndex = 0;
    CONTENT_FIELDS(TracingObjectController, listTracingLines, matIndex)

    int tracingLineIndex = 0;
    Ref<TracingLineController> curLineController;
    int soundIndex = 1; ///< Which of the three cutting sounds it makes.

    /// The name of the voice that ends the fruit with that object name.
    static std::string EndNameOf(const std::string& objectName);
    void CheckTracingEnd();

protected:
    void OnStart() override;

private:
    void ChangeLine();
    Routine CorFinish();

    Ref<Animator> anim, animObj, animFx;
};

/// One cut, from its handle to its target.
class TracingLineController : public Component {
public:
    Ref<TracingObjectController> tracingObj;
    Ref<Animator> lineAnim;
    List<Ref<SceneObject>> listTracingLineImage; ///< Before the cut, and after it.
    Ref<SceneObject> lineCollider;               ///< Holds the stamps, beside children named with "Mask".
    Ref<SceneObject> handle, target;
    Ref<Animator> handleAnim, targetAnim;
    CONTENT_FIELDS(TracingLineController, tracingObj, lineAnim, listTracingLineImage, lineCollider, handle, target,
                   handleAnim, targetAnim)

    void ClearFillImage();
    void ActiveAnim(bool active);
    Routine CorEndLine(std::function<void()> completion);

protected:
    void OnEnable() override;

private:
    Routine CorAppear();
};

/// The knife: it follows a finger that stays near it and on the line.
class TracingHandleController : public Component {
public:
    static constexpr int PATH_LAYER = 11;
    static constexpr float STRAY_DISTANCE = 1, TARGET_DISTANCE = 0.5f;

    Ref<TracingObjectController> tracingObject;
    CONTENT_FIELDS(TracingHandleController, tracingObject)

    Ref<TracingLineController> lineController;
    bool isEndedLine = false;

protected:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { soundCoroutine.Stop(); }

private:
    void OnTouchBegin();
    void OnTouchDrag();
    void OnTouchEnd();
    Routine CorMove(Vec3 to);
    Routine CorTouchSound();

    Ref<Camera> mainCam;
    Ref<TouchReciever> touchReciever;
    RoutineHandle moveCoroutine, soundCoroutine;
    bool isTouchReset = false; ///< The finger strayed, and counts no more until it lifts.
    bool isTouchSoundPlayed = false;
};

}
