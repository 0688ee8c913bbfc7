#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// A chopper page: the child drops vegetables into a pull-string chopper ("onionsObj" and "tomatoObj" on one page,
/// "vegetablesObj", the lettuce, on the next), then pulls its string twice; the chopper cuts, and the check button
/// leads on. Each dropped vegetable plays one of the chopper's animations, chosen by the vegetable and how many came
/// before it.
class StirVegetablesMgr : public Component {
public:
    static constexpr Vec3 DROP_HINT_FROM{606, -24, 0};
    static constexpr Vec3 DROP_HINT_MID{-43, 462, 0};
    static constexpr Vec3 DROP_HINT_TO{-245, 298, 0};
    static constexpr Vec3 PULL_HINT_FROM{150, 123, 0};
    static constexpr Vec3 PULL_HINT_TO{568, 123, 0};
    static constexpr float DROP_SECONDS = 1.8f;
    static constexpr float PULL_SECONDS = 2.6f;
    static constexpr float CHOP_DELAY = 0.2f;
    static constexpr float DONE_DELAY = 1.8f;
    static constexpr float TIPS_DELAY = 3;
    static constexpr int PULLS = 2;

    Ref<Skeleton> agitator; ///< The chopper.
    Ref<SceneObject> pullLink;
    int stirCount = 0;          ///< Pulls so far.
    int pullCount = 0;          ///< Chopper animations started for vegetables put in.
    int vegetablePullCount = 0; ///< Vegetables put in.
    Ref<SceneObject> pulllinkLight;
    Ref<Animator> particleAnim;
    std::string curVegetableName;
    RoutineHandle WaitAgitatorAnimEndCor;
    bool isClick = false; ///< The string may be pulled now.
    CONTENT_FIELDS(StirVegetablesMgr, agitator, pullLink, pulllinkLight, particleAnim)

    void StirVegetable(std::string name);
    void PlayAgitatorSkeleton(const std::string& aniName);
    void ShowPullLinkTuto();
    void HidePullLinkTuto();
    void HideTuto();
    void AddStirCount() { ++stirCount; }
    void PullLinkClick();
    void DoParticle(const std::string& name);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine WaitAgitatorAnimEnd(std::string aniName);
    Routine PlayPullSound(std::string name);
    Routine PlayPullLinkSkeletonIenum();
    Routine PlayAgitatorIenum();
    Routine ShowTipsVoice();
};

/// Something the child drags to its place, named by the collider `collisionName`; let go elsewhere, it goes back.
/// A right drop says "StirVegetable" with its name, then "ObjPlacing" and "SandwichCovered"; each drag event says
/// "PlayDragAudio". A tap says what it is.
class VegetableDragOrBack : public Component, public PressHandler, public DragHandler {
public:
    Vec3 startPosition;
    std::string collisionName;
    bool isHideSelf = true; ///< Hidden after a right drop.
    int curLayer = -1;      ///< Its place among its siblings.
    bool isCorrectPosition = false;
    CONTENT_FIELDS(VegetableDragOrBack, collisionName, isHideSelf)

    bool IsInCorrectPosition() const { return isCorrectPosition; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

private:
    bool m_dragging = false;
};

/// A long swipe to the right anywhere pulls the string ("PullLinkClick").
class PullLinkFun : public Component {
public:
    static constexpr float SWIPE_PIXELS = 200;

    Vec2 startPos, endPos;
    float swipeDistanceThreshold = SWIPE_PIXELS;
    CONTENT_FIELDS(PullLinkFun, swipeDistanceThreshold)

protected:
    void OnFrame() override;
};

/// The string that the child pulls: while a finger is down and pulling is allowed it stretches from its fixed end
/// towards the finger, up to 300 canvas units, and when the finger lifts it springs back and pulls
/// ("PullLinkClick").
class Dzcontroller : public Component {
public:
    static constexpr float MAX_LENGTH = 300;
    static constexpr float REST_LENGTH = 100;
    static constexpr float SPRING_SECONDS = 2;

    Ref<Canvas> canvas;
    Ref<UiRect> fingerLine; ///< The string's picture, as wide as the string is long.
    Ref<UiRect> start;      ///< Its fixed end.
    Vec3 touchPos;
    bool isPress = false;
    bool isCanPress = true;
    bool isSendEvent = false;
    CONTENT_FIELDS(Dzcontroller, canvas, fingerLine, start)

    void FindCanvas();
    void SetPressState(bool state);
    void SetFingerLineRaycast(bool state);
    void UpdateFingerLine(Vec3 startPos);
    void SetFingerLineRect();
    float GetDistance(Vec3 startPos, Vec3 endPos) const;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}
