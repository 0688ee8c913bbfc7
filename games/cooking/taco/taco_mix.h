#pragma once

#include "games/cooking/taco/taco_scene_manager.h"

namespace Quorbel::Cooking {

/// The first page's glow: a pulse behind each ingredient in turn, and a hint on the first one still waiting. The
/// controller's children are the glow images, in ingredient order; each one's first child is its hint.
class GlowController : public Component {
public:
    static constexpr float ALPHA_PER_SECOND = 3.5f;

    static inline PerRun<Ref<GlowController>> Instance;

    List<Ref<Image>> glowImages;
    CONTENT_FIELDS(GlowController)

    /// Shows the hint of the first image whose object is shown.
    void ShowGlowTuto();
    /// Hides the hints from the first image on, up to the first one whose object is hidden.
    void HideGlowTuto();
    void StartGlowAnim(int idx);
    void StopGlowAnim(int idx);
    void StopAllGlowAnim();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CorWalk();
    Routine CorPulse(Ref<Image> image);
};

/// An ingredient of the first page: a press says its name, and a drag that has touched the bowl's collider
/// (`collisionName`) puts it in the bowl; let go, it jumps back to where the drag began. Once it has touched that
/// collider it stays right until it touches another.
class Step1FoodMoveOrClick : public Component, public PressHandler, public DragHandler {
public:
    Vec3 startPosition;
    std::string collisionName;
    int index = 0; ///< 0 water, 1 flour, 2 olive oil, 3 egg; more have no line and no sound.
    bool isCorrectPosition = false;
    CONTENT_FIELDS(Step1FoodMoveOrClick, collisionName, index)

    /// For this ingredient: its button goes off, and once it is in the bowl it no longer drags.
    void DisEnableFun(int idx);
    bool IsInCorrectPosition() const { return isCorrectPosition; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

private:
    bool m_dragging = false;
};

/// The first page's manager: the ingredients fall into the bowl, and from the fourth on the whisk and the stirring
/// triggers come out. Once something is in the bowl, three still seconds show the glow hint again.
class MixManager : public Component {
public:
    static constexpr int MIX_FROM = 4;
    static constexpr float FINISHED = 0.95f;

    static inline PerRun<Ref<MixManager>> Instance;

    Ref<Slider> slider; ///< The mixing, 0 to 1.
    Ref<SceneObject> tool;
    int activateToolCnt = 0;
    Ref<SceneObject> buttonsObj; ///< Child `index` + 1 is the button of an ingredient.
    Ref<SceneObject> bowlObj;    ///< Child `index` is the ingredient in the bowl.
    Ref<SceneObject> bubbles;
    int curBubbleIdx = 0;
    Ref<Animator> particleAnim; ///< With "framework" and "circle".
    Ref<SceneObject> flourBg;
    Ref<SceneObject> bowlGlowObj;
    bool isStartShowTuto = false;
    List<Ref<SceneObject>> mixTriggers;
    float idleTime = 3;
    bool isIdle = false;
    float elapsedTime = 0;
    CONTENT_FIELDS(MixManager, slider, tool, buttonsObj, bowlObj, bubbles, particleAnim, flourBg, bowlGlowObj,
                   mixTriggers, idleTime)
    CONTENT_METHODS(MixManager, ResetTimer, DoTutoRotateObjAnim)

    void PushObjVoice(int idx);
    void PushObjInBowl(int idx);
    void DoPushObjInBowl(int idx);
    void DoBubble();
    void DoParticle(const std::string& name);
    void ResetTimer();
    void DoTutoRotateObjAnim();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// The bowl's touch area: a press or a drag there brings the whisk to the finger.
class bowl : public Component, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> toolObj;
    CONTENT_FIELDS(bowl, toolObj)

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
};

/// The whisk: it follows the finger, and its glow goes at the first drag. Its collider's object is named "tool".
class ToolObj : public Component, public DragHandler {
public:
    Ref<BoxCollider2D> boxCol;
    CONTENT_FIELDS(ToolObj)

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HideStick() { Owner()->SetActive(false); }
};

/// A stirring spot in the bowl: every second time the whisk comes in, the bar grows by a seventh and a bubble shows.
/// The first counted stir after the bar is full finishes the mixing.
class MixTrigger : public Component {
public:
    static constexpr float STIR_SHARE = 1.0f / 7;
    static constexpr float STIR_SECONDS = 0.2f;
    static constexpr float FULL = 0.99f;
    static constexpr float TIPS_DELAY = 3;

    /// Shared by every trigger; put back when one is disabled.
    static inline PerRun<bool> canNextStep{false};

    int collideCnt = 0;
    CONTENT_FIELDS(MixTrigger)

protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnDisable() override;

private:
    void Complete();
    Routine ShowTipsVoice();
};

}
