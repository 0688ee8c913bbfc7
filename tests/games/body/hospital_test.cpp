/*
 * Tests the dragging of tools, the glow that hints at an idle tool, and the stamp, on bare objects
 * built in code instead of a game scene. The fixtures build on a touch bench that supplies fingers
 * and a screen of known size, so positions can be worked out by hand. Time passes only when a test
 * steps the engine, which lets the tests look just before and just after a moment that matters.
 */
#include "games/body/hospital/hospital_drag.h"
#include "games/body/hospital/stamp_ctrl.h"
#include "games/body/hospital/tool_glow_guide.h"
#include "tests/support/touch_bench.h"

#include <gmock/gmock.h>

namespace Quorbel {
namespace {

using namespace Hospital;

/// A screen of 800 by 600 that shows 13.3 by 10 units.
class HospitalTools : public TouchBench {
protected:
    /// A tool of that size at `at`, followed by its collider's middle.
    Ref<Drag> Tool(Vec3 at, Vec2 size = {1, 1}) {
        const Ref<SceneObject> tool = SceneObject::Create("tool");
        tool->SetPosition(at);
        const Ref<BoxCollider2D> box = tool->Add<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        const Ref<Drag> drag = tool->Add<Drag>();
        drag->selfCollider2D = box;
        Engine::Step();
        return drag;
    }

    // Without a parent the object stands at the top of the scene, where its local and world
    // positions are the same.
    static Ref<SceneObject> Shown(const std::string& name, Ref<SceneObject> parent = {}, bool shown = true) {
        const Ref<SceneObject> object = SceneObject::Create(name, std::move(parent));
        object->SetActive(shown);
        return object;
    }
};

TEST_F(HospitalTools, APressAnywherePicksTheToolUpAndItsMiddleFollowsTheFinger) {
    const Ref<Drag> tool = Tool({2, 0});
    Down(At(-3, 1));
    EXPECT_TRUE(tool->primaryPointerCaptured);
    EXPECT_FALSE(tool->pointerStartedOnSelf);
    // The press began off the tool, so there is no grabbed point to keep and the middle jumps to
    // the finger.
    EXPECT_VEC2(tool->Position(), -3, 1);
    Move(At(-1, -2));
    EXPECT_VEC2(tool->Position(), -1, -2);
    Up(At(-1, -2));
    EXPECT_FALSE(tool->primaryPointerCaptured);
    Move(At(4, 4));
    EXPECT_VEC2(tool->Position(), -1, -2);
}

TEST_F(HospitalTools, APressOnTheToolKeepsTheGrabbedPointUnderTheFinger) {
    const Ref<Drag> tool = Tool({2, 0}, {2, 2});
    Down(At(2.5f, 0.5f));
    EXPECT_TRUE(tool->pointerStartedOnSelf);
    // The anchor is the finger less the tool's middle: (2.5, 0.5) less (2, 0). Taken off the
    // finger at (-1, -1), it puts the middle at (-1.5, -1.5).
    EXPECT_VEC2(tool->anchor, 0.5f, 0.5f);
    Move(At(-1, -1));
    EXPECT_VEC2(tool->Position(), -1.5f, -1.5f);
}

TEST_F(HospitalTools, WhileTwoFingersAreDownTheToolNeitherFollowsNorLetsGo) {
    const Ref<Drag> tool = Tool({0, 0});
    Down(At(1, 1));
    Down(At(3, 3), 1);
    Move(At(-2, -2));
    EXPECT_VEC2(tool->Position(), 1, 1);
    // The finger that picked the tool up leaves first, yet the tool stays held while the other one
    // is down.
    Up(At(-2, -2));
    EXPECT_TRUE(tool->primaryPointerCaptured);
    Up(At(3, 3), 1);
    Engine::Step();
    EXPECT_FALSE(tool->primaryPointerCaptured);
}

TEST_F(HospitalTools, AToolStaysWhollyOnTheScreenAndOneLargerThanItSitsInItsMiddle) {
    // The screen shows x from -6.67 to 6.67 and y from -5 to 5.
    const struct {
        // Half the tool's size is kept free at the edge: 6.67 less 0.5 gives 6.17, and -5 plus 2
        // gives -3. A tool 20 wide does not fit into 13.3, so x becomes 0, while its y of 2 still
        // fits and is kept.
        Vec2 size, finger, expected;
    } cases[] = {
        {{1, 1}, {6.6f, 4.9f}, {6.17f, 4.5f}},
        {{2, 4}, {-6.6f, -4.9f}, {-5.67f, -3}},
        {{20, 2}, {3, 2}, {0, 2}},
        {{20, 20}, {3, 2}, {0, 0}},
    };
    for (const auto& [size, finger, expected] : cases) {
        const Ref<Drag> tool = Tool({0, 0}, size);
        Down(At(finger.x, finger.y));
        EXPECT_VEC2(tool->Position(), expected) << size.x << " by " << size.y;
        Up(At(finger.x, finger.y));
        // A press anywhere picks a tool up, so one left over would move along with the next.
        tool->Owner()->DestroyNow();
    }
}

TEST_F(HospitalTools, TheReleaseSendsTheToolBackWhereItStartedAndALockFreezesIt) {
    const Ref<Drag> tool = Tool({2, 1});
    tool->resetPos = true;
    Down(At(-2, -2)), Up(At(-2, -2));
    Engine::StepSeconds(0.6f);
    EXPECT_VEC2(tool->Position(), 2, 1);

    tool->dragLock = true;
    Down(At(-2, -2)), Move(At(-3, -3));
    EXPECT_FALSE(tool->primaryPointerCaptured);
    EXPECT_VEC2(tool->Position(), 2, 1);
}

class GlowGuide : public HospitalTools {
protected:
    GlowGuide() {
        tool->SetPosition({3, -3});
        guide->glowSprite = Shown("glow", tool, false)->Add<SpriteRenderer>();
        guide->fingerObj = Shown("finger", tool, false);
        guide->fingerObj->SetLocalPosition({-1, 0.5f});
        // Comes after the finger has been placed, since this is the resting place that the tests
        // expect it to return to.
        guide->CacheInitialFingerPositionIfNeeded();
    }

    bool GlowShown() const { return guide->glowSprite->Owner()->IsActiveSelf(); }

    Ref<SceneObject> tool = Shown("tool");
    Ref<ToolGlowGuide> guide = tool->Add<ToolGlowGuide>();
};

TEST_F(GlowGuide, ItShowsThreeSecondsAfterTheLastActivityAndHidesAtTheNext) {
    guide->StartGlowTimer();
    Engine::StepSeconds(2.9f);
    EXPECT_FALSE(GlowShown());
    guide->ResetGlowTimer();
    // 5.8 s have passed since the start but 2.9 s since the reset, so the glow is still away; 0.15
    // s more takes it past three seconds.
    Engine::StepSeconds(2.9f);
    EXPECT_FALSE(GlowShown());
    Engine::StepSeconds(0.15f);
    EXPECT_TRUE(GlowShown());
    EXPECT_TRUE(guide->fingerObj->IsActive());

    guide->StopGlowTimer();
    EXPECT_FALSE(GlowShown());
    EXPECT_FALSE(guide->fingerObj->IsActive());
    Engine::StepSeconds(4);
    EXPECT_FALSE(GlowShown());
}

TEST_F(GlowGuide, AStillFingerRestsAndASlidingOneWaitsForATargetToBeShown) {
    guide->StartGlowTimer();
    Engine::StepSeconds(3.1f);
    Engine::StepSeconds(1);
    EXPECT_VEC2(guide->fingerObj->LocalPosition(), -1, 0.5f);

    guide->fingerGuideMode = ToolGlowGuide::FingerGuideMode::Drag;
    const Ref<SceneObject> target = Shown("target", {}, false);
    target->SetPosition({-1, 1});
    // The first target is never shown, so the slide has to pass over it and take the second.
    guide->fingerDragEndTargets = {Shown("gone", {}, false), target};
    guide->RestartFingerGuide();
    Engine::StepSeconds(1);
    EXPECT_VEC2(guide->fingerObj->LocalPosition(), -1, 0.5f);

    // The slide ends 2 below the target, in the finger's parent: from (-1, 0.5) to (-4, 2) in 0.8 s, a rest of
    // 0.25 s there, and back.
    target->SetActive(true);
    // The target at (-1, 1) less 2 is (-1, -1), which is (-4, 2) seen from the tool at (3, -3).
    // Half of the 0.8 s brings x to -2.5, and on the straight line y rises by half of what x
    // falls.
    Engine::StepSeconds(0.4f);
    const Vec3 halfway = guide->fingerObj->LocalPosition();
    EXPECT_NEAR(halfway.x, -2.5f, 0.2f);
    EXPECT_NEAR(halfway.y - 0.5f, (halfway.x + 1) / -2, 0.01f);
    Engine::StepSeconds(0.5f);
    EXPECT_VEC2(guide->fingerObj->LocalPosition(), -4, 2);
    // 1.1 s after the start the rest is over. A slide back at the same pace would still be near
    // -3.8, so the finger returns at once.
    Engine::StepSeconds(0.2f);
    EXPECT_GT(guide->fingerObj->LocalPosition().x, -1.3f);
}

class Stamp : public HospitalTools {
protected:
    Stamp() {
        // The stamp starts hidden and out of the way, as it must also be left at the end.
        stampObject->SetLocalPosition({0, StampCtrl::AWAY_Y});
        stampObject->SetActive(false);
        stamp->stampAnimator = stampObject->Add<Animator>();
    }

    Ref<StampCtrl> stamp = controller->Add<StampCtrl>();
    Ref<SceneObject> stampObject = SceneObject::Create("stamp");
};

TEST_F(Stamp, ItCallsBackOnceBeforeItLeavesAndHidesAfterFiveAndAHalfSeconds) {
    int calls = 0;
    const RoutineHandle stamping = stamp->StartRoutine(stamp->PlayWinStamp([&] { ++calls; }));
    Engine::StepSeconds(1.05f);
    EXPECT_TRUE(stampObject->IsActive());
    EXPECT_NEAR(stampObject->LocalPosition().y, 0, 1e-3);
    // 4.45 s in, with no call yet; the next step, to 4.55 s, brings it, and at 5.6 s the stamp is
    // gone.
    Engine::StepSeconds(3.4f);
    EXPECT_EQ(calls, 0);
    Engine::StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(stampObject->IsActive());
    Engine::StepSeconds(1.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stampObject->IsActive());
    EXPECT_NEAR(stampObject->LocalPosition().y, StampCtrl::AWAY_Y, 1e-3);
    EXPECT_FALSE(stamping.IsRunning());

    // An empty callback must not break the routine, which runs its full time all the same.
    const RoutineHandle silent = stamp->StartRoutine(stamp->PlaySadStamp({}));
    Engine::StepSeconds(5.6f);
    EXPECT_FALSE(silent.IsRunning());
    EXPECT_FALSE(stampObject->IsActive());
}

}
}
