#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// The kind of hint that a finger remembers, to show again when the child has been still a while.
enum class TutorialState { None, Touch, Draw, Rotate, Check, Loop, Source, Pull, ThreeDrawTutorial };

/// Where the cooking scenes' fingers differ: how soon a remembered hint may first come back, how far a tap or a drag
/// is shifted from the point asked for, how long a drag rests at its start, and how fast the stirring circle turns.
struct FingerHintRules {
    float firstReturnSeconds = 3;
    Vec3 touchShift;
    Vec3 drawShift;
    float dragRestSeconds = 0.2f;
    float circleRadiansPerSecond = 7;
};

/// An animated finger that shows the child what to do: it taps in place, drags from one point to another, goes back
/// and forth, drags through three points, or circles as if stirring. Positions are local to its parent.
///
/// It remembers the last hint asked for. A hint that is paused (`StopTutorial(false)`) comes back by itself 5 s after
/// the child's last press; `StopTutorial(true)` forgets it. A new hint is taken only while none is showing, so a page
/// stops the finger before it asks for another.
class FingerHint : public Component {
public:
    static constexpr float RETURN_SECONDS = 5;
    static constexpr float TAP_SECONDS = 0.25f;
    static constexpr float CIRCLE_RADIUS = 125;
    static constexpr Vec3 CIRCLE_MIDDLE{97, -51, 0};
    static constexpr Vec3 LOOP_SHIFT{160, -100, 0};
    static constexpr Vec3 STOPPED_SCALE{0.65f, 0.65f, 0.75f};

    Ref<SceneObject> Touch;     ///< The finger pressing.
    Ref<SceneObject> NoneTouch; ///< The finger lifted.
    /// When set, a hint asked for without waiting is only remembered, and shows when it comes back.
    bool m_isNotFirstGame = false;
    Ref<SceneObject> CustomTutoCanvas; ///< A prepared hint for the `Source` kind; may be absent.
    CONTENT_FIELDS(FingerHint, Touch, NoneTouch, m_isNotFirstGame, CustomTutoCanvas)

    float m_tutorialTime = 0; ///< When the remembered hint may come back.
    TutorialState m_tutoState = TutorialState::None;
    Vec3 startSavePos, midSavePos, endSavePos;
    RoutineHandle m_tutorialCor;

    void TouchTutorial(Vec3 touchPos, bool isWait);
    void DrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait);
    /// A drag too, remembered as a pull.
    void PullTutorial(Vec3 startPos, Vec3 endPos, bool isWait);
    /// Back and forth between the points, shifted by LOOP_SHIFT.
    void LoopDrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait);
    void ThreeDrawTutorial(Vec3 startPos, Vec3 midPos, Vec3 endPos, bool isWait);
    /// Circles as if stirring. It replaces a hint that is showing.
    void MixTutorial(bool isWait);
    /// Shows `CustomTutoCanvas`.
    void CustomTuto(bool isWait);
    /// Hides the finger; with `isCheck` it also forgets the hint.
    void StopTutorial(bool isCheck);
    void CheckTouchTutorial() {}
    /// The point shifted as a drag's or a tap's would be.
    static Vec3 FingerCorrection(Vec3 Pos, bool isDraw);

    bool IsShowing() const { return m_tutorialCor.IsRunning(); }

protected:
    explicit FingerHint(FingerHintRules rules = {}) : m_rules(rules) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    bool Allowed(bool isWait) const { return !m_isNotFirstGame || isWait; }
    void Begin(Routine routine);
    void ShowLifted();
    void Place(Vec3 position);
    Routine CorTouch(Vec3 at);
    Routine CorDraw(Vec3 from, Vec3 to);
    Routine CorLoop(Vec3 from, Vec3 to);
    Routine CorThree(Vec3 from, Vec3 mid, Vec3 to);
    Routine CorMix();

    FingerHintRules m_rules;
};

/// Over and over: the finger rests at `from` (lifted), then drags to `to` in 1 s and waits there. Positions are local.
Routine DragLoop(Ref<SceneObject> finger, Ref<SceneObject> lifted, Ref<SceneObject> pressing, Vec3 from, Vec3 to,
                 float restSeconds);

/// The finger of the taco and sandwich scenes, one a scene.
class PastaTutorial : public FingerHint {
public:
    static inline PerRun<Ref<PastaTutorial>> Instance;
    CONTENT_FIELDS(PastaTutorial)

protected:
    void OnCreate() override;
};

/// Flips its image between two pictures every half second; it can also slide down and back over and over.
class TutorialController : public Component {
public:
    static constexpr float FLIP_SECONDS = 0.5f;
    static constexpr float MOVE_SPEED = 200;
    static constexpr float MOVE_DISTANCE = 500;

    List<Ref<Sprite>> tutoImages; ///< Two.
    Ref<Image> image;
    bool flag = true;
    CONTENT_FIELDS(TutorialController, tutoImages, flag)

    Routine corTutoAnim();
    Routine corTutoMove();

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// A finger that taps in place for as long as it is shown.
class SandwichFingerTotu : public Component {
public:
    Ref<SceneObject> NoneTouch, Touch;
    CONTENT_FIELDS(SandwichFingerTotu, NoneTouch, Touch)

protected:
    void OnEnable() override;

private:
    Routine CorTap();
};

/// A finger of the taco's pages that drags from its place to `endPos` for as long as it is shown.
class TacoFingerTotu : public Component {
public:
    Ref<SceneObject> NoneTouch;
    Ref<SceneObject> Touch; ///< Kept for content; the drag shows the lifted finger only.
    Vec3 startPos, endPos;
    CONTENT_FIELDS(TacoFingerTotu, NoneTouch, Touch, startPos, endPos)

protected:
    void OnStart() override;
    void OnEnable() override;
};

}
