#pragma once

#include "games/rescue/recycling/game_separate_recycling.h"

namespace Quorbel::Recycling {

/// The dirty park's background, which shakes while the truck eats.
class GarbageTruckBackgroundAnimatorController : public Component {
public:
    static constexpr const char* IS_SHAKE = "IsShake";

    Ref<Animator> animator;
    CONTENT_FIELDS(GarbageTruckBackgroundAnimatorController)

    void PlayShakeAnimation(bool isShake);

protected:
    void OnCreate() override { animator = Get<Animator>(); }
};

/// The truck's looks: eating while held, glowing with a pointing finger and a voice after a while untouched, and its
/// end, whose clip events hand the story over to the sorting part.
class GarbageTruckAnimatorController : public Component {
public:
    static constexpr const char* ISEAT = "IsEat";
    static constexpr const char* ISNOTTOUCH = "IsNotTouch";
    static constexpr const char* DOEND = "DoEnd";

    float glowTimer = 3; ///< Seconds untouched before the guide.
    Ref<SceneObject> fingerGuide;
    Ref<SceneObject> dustTransition; ///< Shown as the truck drives off.
    Ref<ParticleEmitter> tornadoParticleEffect;
    Ref<ParticleEmitter> cleaningParticleEffect;
    CONTENT_FIELDS(GarbageTruckAnimatorController, glowTimer, fingerGuide, dustTransition, tornadoParticleEffect,
                   cleaningParticleEffect)
    CONTENT_METHODS(GarbageTruckAnimatorController, EndGarbageEatStart, StartGarbageTruckEatingIdle,
                    PlayGarbageTruckEatEnd, PlayGarbageTruckOut, EndGarbageTruckOut)

    Ref<Animator> animator;
    float timer = 0;
    bool isTouch = false, prevIsTouch = false, isGuideActive = false, isGameEnd = false;

    void IsTouch(bool touch);
    /// Once only.
    void PlayTruckEndAnimation();

    // Clip events.
    void EndGarbageEatStart();
    void StartGarbageTruckEatingIdle();
    void PlayGarbageTruckEatEnd();
    void PlayGarbageTruckOut();
    void EndGarbageTruckOut();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// On the truck: while a finger holds it, one more piece of garbage goes in for each half second held, the dust over
/// the park thins and the gauge moves on; the last piece ends the part.
class GarbageTruckGameManager : public Component {
public:
    static constexpr const char* IN = "IN";
    static constexpr const char* ISIDLE = "IsIdle";
    static constexpr float DUST_FADE_SECONDS = 0.45f;
    static constexpr float LAST_GARBAGE_WAIT = 0.4f;

    List<Ref<Animator>> garbageAnimator; ///< In the order they are eaten.
    Ref<GarbageTruckBackgroundAnimatorController> garbageTruckBGAnimator;
    Ref<SpriteRenderer> dustSR;
    float catchGarbageTimeInterval = 0.5f;
    float dustTransparentInterval = 0.072f;
    CONTENT_FIELDS(GarbageTruckGameManager, garbageAnimator, garbageTruckBGAnimator, dustSR, catchGarbageTimeInterval,
                   dustTransparentInterval)

    Ref<GarbageTruckAnimatorController> garbageTruckAnimatorController;
    Ref<TouchReciever> garbageTruckTouchReceiver;
    bool isTouchBen = false, isDragging = false, isGameEnd = false;
    float draggingTime = 0, lastGarbageTimer = 0;
    int garbageIndex = 0;

    void SetTouchReceiver(Ref<TouchReciever> touchReceiver);
    Routine DustFadeOut();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SetDustAlpha(float alpha);
};

/// A filled image that grows by one step of 0.072 in half a second.
class GarbageTruckGauge : public Component {
public:
    static constexpr float FILL_STEP = 0.072f;
    static constexpr float STEP_SECONDS = 0.5f;

    CONTENT_FIELDS(GarbageTruckGauge)

    Ref<Image> img;
    float time = 0;
    bool isFilling = false;
    float startFill = 0;
    int fillStep = 0;

    void StartFill(int index);

protected:
    void OnCreate() override { img = Get<Image>(); }
    void OnFrame() override;
};

/// The small truck that rides along the gauge, 56.3 canvas units a step.
class GarbageTruckUIIcon : public Component {
public:
    static constexpr float MOVE_STEP = 56.3f;
    static constexpr float STEP_SECONDS = 0.5f;

    CONTENT_FIELDS(GarbageTruckUIIcon)

    Ref<UiRect> rt;
    float time = 0;
    int moveStep = 0;
    Vec2 startPos;
    bool isMoving = false;

    void StartMove(int index);

protected:
    void OnCreate() override { rt = UiRect::Of(Owner()); }
    void OnFrame() override;
};

/// The collection part's interface.
class GarbageTruckFirstGameUIManager : public Component {
public:
    static inline PerRun<Ref<GarbageTruckFirstGameUIManager>> I;

    Ref<GarbageTruckGauge> truckGauge;
    Ref<GarbageTruckUIIcon> garbageTruckIcon;
    CONTENT_FIELDS(GarbageTruckFirstGameUIManager, truckGauge, garbageTruckIcon)

    void UpdateProgressBarUI(int index);

protected:
    void OnCreate() override;
};

/// Keeps its rectangle where it was in the world when it started, whatever its parent does.
class FixedContentPosition : public Component {
public:
    CONTENT_FIELDS(FixedContentPosition)

    Vec3 initialWorldPosition;
    Ref<UiRect> rectTransform;

protected:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Keeps its rectangle `offset` to the right of another's, along x only.
class UIXOffsetFollower : public Component {
public:
    Ref<UiRect> target;
    float offset = 18;
    CONTENT_FIELDS(UIXOffsetFollower, target, offset)

    Ref<UiRect> rectTransform;

protected:
    void OnCreate() override { rectTransform = UiRect::Of(Owner()); }
    void OnLateFrame() override;
};

}
