#pragma once

#include "games/makeover/shared/makeover_data.h"

namespace Quorbel::Dev {

class MakeoverStageEngine;

/// A tool the child drags: it glows until picked up, may look different while held, and goes home when let go.
class ToolObject : public Component {
public:
    Ref<SceneObject> m_glow;
    Ref<SceneObject> m_particle;
    Ref<SceneObject> m_changeObj; ///< The look while held; the tool's own picture goes clear meanwhile.
    bool isTouched = false;
    int speedGrade = 0; ///< Above 0 for the fast tool of the care stage.
    int price = 0;      ///< The same thing, under the name that other makeovers give it.
    Vec3 posi;          ///< Its home, in its parent.
    CONTENT_FIELDS(ToolObject, m_glow, m_particle, m_changeObj, speedGrade, price)

    bool OnDragImage() {
        isTouched = true;
        return true;
    }
    /// Gives the tool its held look.
    void OnBeginDrag();
    /// The same, by its other name.
    void PurchaseEvent() { OnBeginDrag(); }
    void OnEndDrag();

protected:
    void OnCreate() override;

private:
    void SetOwnAlpha(float alpha);
};

/// The shampoo scatters a few of its bubble pictures round (x, y) at every step of a drag.
class Shampoo : public Component {
public:
    List<Ref<SceneObject>> bubbles;
    Vec3 m_bubblePosition;
    float x = 0, y = 0;
    float random = 0; ///< Half the width of the scatter, in the bubbles' parent's units.
    CONTENT_FIELDS(Shampoo, bubbles, x, y, random)

    void BubblesSpwan();
};

/// A place on the character where the shampoo leaves bubbles. Its children are the bubbles, hidden at first; its
/// animator, disabled at first, plays "pop" when the shower rinses them.
///
/// A spot fills on the shampoo contact numbered `m_bubbleCount` + 2, and only while its animator is disabled. Once the
/// wash bar is past 0.4 the next shampoo contact anywhere fills every spot, and from then on every contact with a
/// filled spot moves the bar.
class WashTrigger : public Component {
public:
    Ref<MakeoverStageEngine> m_main;
    Ref<Physics2DEventSender> m_shampoo;
    Ref<Physics2DEventSender> m_shower;
    int m_bubbleCount = 0;
    int m_bubbleIndex = 0;
    bool m_AllBubbleOn = false;
    Ref<Animator> Anim;
    int m_randomMax = 11; ///< The counts are drawn from a few below it.
    CONTENT_FIELDS(WashTrigger, m_randomMax)

    Routine AwakeIE();
    void OnMakeBubbleComplete(Ref<Collider2D> other);
    Routine BubblePop();
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    /// Where the spot's counts are drawn; a copy draws other ranges.
    virtual void DrawCounts();
};

/// The Tamsel makeover's spots fill sooner: after 4 to 8 contacts, and pop after 1 or 2 of the shower.
class WashTrigger_Tamsel : public WashTrigger {
public:
    CONTENT_FIELDS(WashTrigger_Tamsel)

protected:
    void DrawCounts() override;
};

/// The dryer zones of a care stage: the ordinary dryer "Free" and the fast one "Fast", each acting on the character's
/// colliders "Trigger" and "head". It waits for the stage that holds them.
class DryTrigger : public Component {
public:
    static constexpr const char* DRY_STAGE = "yusko_stage_2(Clone)";

    Ref<MakeoverStageEngine> m_main;
    Ref<Physics2DEventSender> m_free, m_fast;
    Ref<SceneObject> m_freeParticle;
    std::string m_freeStr = "Free", m_fastStr = "Fast";
    CONTENT_FIELDS(DryTrigger, m_freeParticle, m_freeStr, m_fastStr)

    Routine WaitForYusko();
    void Setting();
    void OnEnterFree(Ref<Collider2D> other);
    void OnStayFree(Ref<Collider2D> other);
    void OnExitFree(Ref<Collider2D> other);
    void EnterFast(Ref<Collider2D> other);
    void OnStayFast(Ref<Collider2D> other);
    void ExitFast(Ref<Collider2D> other);

    /// Whether a collider is one the dryers act on.
    static bool IsDryTarget(const Ref<Collider2D>& other);

protected:
    void OnCreate() override;
};

/// The Tamsel makeover's fast dryer alone, wired at once.
class DryTrigger_Tamsel : public Component {
public:
    Ref<MakeoverStageEngine> m_main;
    Ref<Physics2DEventSender> m_fast;
    std::string m_fastStr = "Fast";
    CONTENT_FIELDS(DryTrigger_Tamsel, m_fast, m_fastStr)

    void EnterFast(Ref<Collider2D> other);
    void OnStayFast(Ref<Collider2D> other);
    void ExitFast(Ref<Collider2D> other);

protected:
    void OnCreate() override;
};

/// A nail of the drill stage. While a drill stays on it, it wears down, 0.7 a physics step under the ordinary drill
/// ("Free") and 1 under the fast one ("Fast"); its outer pieces break off below 50 and its inner ones at 0.
class DrilTrigger : public Component {
public:
    static constexpr float FULL = 100, HALF = 50, FREE_WEAR = 0.7f, FAST_WEAR = 1.0f;
    static constexpr float BREAK_GAP = 0.07f;

    float dura = FULL;
    Ref<MakeoverStageEngine> m_main;
    List<Ref<Animator>> inner, outer;
    bool step[2] = {false, false}; ///< The outer row, then the inner row, broken.
    CONTENT_FIELDS(DrilTrigger, inner, outer)

    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    Routine NailBrake(List<Ref<Animator>> row, std::string toolName);

protected:
    void OnCreate() override;
};

/// On the drill: shows its spark while it touches a nail.
class NailFlag : public Component {
public:
    int otherCount = 0;
    Ref<SceneObject> particle;
    CONTENT_FIELDS(NailFlag, particle)

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
};

/// The finger that shows what to do: child 0 raised, child 1 pressed. Positions are in its parent, and the picture
/// sits `m_pointPosition` from the point it shows.
class TutorialTouch : public Component {
public:
    Ref<BaseGameFramework> m_main;
    Ref<SceneObject> m_UpFinger, m_DownFinger;
    bool m_isDown = false;
    Vec3 m_pointPosition{150, -150, 0};
    CONTENT_FIELDS(TutorialTouch, m_pointPosition)

    /// Taps `TouchCount` times, `TouchDelay` apart.
    Routine ClickTutorial(Vec3 Position, int TouchCount, float TouchDelay);
    /// Drags from one place to the other `LoopCount` times, then clears the game's tutorial routine.
    Routine DragTutorial(Vec3 StartPosition, Vec3 MovePosition, float MoveTime, int LoopCount);
    void TutorialStop();

protected:
    void OnCreate() override;
};

}
