/*
 * Drags objects with a simulated finger, in the plane and in space, and checks where they go and
 * which target a drop picks. A fixture puts the touch system on the controller and a receiver on
 * the dragged piece, and points the piece at the `heard` string. Pick-ups and drops are written
 * there in order, and reading it with Heard also empties it.
 */
#include "framework/touch/touch.h"
#include "tests/support/touch_bench.h"

namespace Quorbel {
namespace {

/// Writes "^" for a pick-up and the target's name for a drop, which it always finds wrong.
template <class Base>
class Piece : public Base {
public:
    // Must be set before the first touch, since both overrides write through it unchecked.
    std::string* heard = nullptr;

    void TouchBeginCustom() override {
        *heard += "^";
        Base::TouchBeginCustom();
    }
    void CheckCorrect(Ref<SceneObject> target) override {
        *heard += target->name;
        // Sends the piece home after a drop, ready for the next drag. `this->` is needed because
        // the base is a template parameter.
        this->ResetPos();
    }
};

class Dragging : public TouchBench {
protected:
    Dragging() {
        controller->Add<TouchEventSystem>();
        piece->Owner()->Add<TouchReciever>();
        piece->heard = &heard;
        // `piece` is made by its member initializer, before this body runs, so its starting place
        // can be taken as home.
        piece->ReturnBackPos = piece->Position();
        piece->ShadowObj = SceneObject::Create("shadow");
    }

    // Comes down at the piece's home, so the piece must be there, and lifts at the last place. The
    // list must not be empty.
    static void DragThrough(std::initializer_list<Vec2> places) {
        Down(At(-4, 0));
        for (Vec2 place : places)
            Move(At(place.x, place.y));
        Up(At(std::rbegin(places)->x, std::rbegin(places)->y));
    }

    Ref<Piece<TouchFramework>> piece = Thing("piece", {-4, 0})->Add<Piece<TouchFramework>>();
};

TEST_F(Dragging, FollowsTheFingerAndGoesHomeFromNowhere) {
    Thing("passed", {0, 0});
    Down(At(-4, 0)), Move(At(0, 0)), Move(At(2, 3));
    // While dragged, the piece is held at depth -1.
    EXPECT_LT(Vec3::Distance(piece->Position(), {2, 3, -1}), 0.01f);
    EXPECT_FALSE(piece->ShadowObj->IsActive());
    Up(At(2, 3));
    EXPECT_EQ(Heard(), "^");
    EXPECT_VEC2(piece->Position(), -4, 0);
    EXPECT_TRUE(piece->ShadowObj->IsActive());
}

TEST_F(Dragging, TheNearestInThePlaneWinsAndOfEqualsTheFirstMet) {
    // At y -0.1 "lower" is 0.65 away and "upper" 0.85; the depth of 50 doesn't count. At y 0 both
    // are 0.75 away, and the side the finger came from decides.
    Thing("upper", {0, 0.75f}), Thing("lower", {0, -0.75f, 50});
    DragThrough({{0, -0.1f}});
    EXPECT_EQ(Heard(), "^lower");
    for (const float from : {1.0f, -1.0f}) {
        piece->ActiveTouch(true);
        DragThrough({{0, from}, {0, 0}});
        EXPECT_EQ(Heard(), from > 0 ? "^upper" : "^lower");
    }
}

TEST_F(Dragging, TheLastChoiceCompetesUntilTouchIsSwitchedOnAgain) {
    Thing("small", {0, 3});
    // Centred on x 5 and 12 wide, it reaches from -1 to 11 and so covers (0, 0). Its centre is 5
    // from there and that of "small" just 3, so "small", remembered from the first drag, wins
    // again until ActiveTouch clears it.
    Thing("wide", {5, 0})->Get<BoxCollider2D>()->size = {12, 1};
    DragThrough({{0, 3}}), DragThrough({{0, 0}});
    piece->ActiveTouch(true);
    DragThrough({{0, 0}});
    EXPECT_EQ(Heard(), "^small^small^wide");
}

TEST_F(Dragging, AfterAnInterruptedDragTheNextHasNoPickUp) {
    Thing("basket");
    // The first "^" comes from this broken-off touch. The drag after it adds none, and the one
    // after that has its own again.
    Down(At(-4, 0)), piece->ActiveTouch(false), Up(At(-4, 0)), piece->ActiveTouch(true);
    DragThrough({{0, 0}}), DragThrough({{0, 0}});
    EXPECT_EQ(Heard(), "^basket^basket");
}

class DraggingInSpace : public TouchBench {
protected:
    DraggingInSpace() {
        controller->Add<TouchEventSystem3D>();
        tool->Owner()->Add<TouchReciever3D>();
        tool->heard = &heard;
    }

    static Ref<SceneObject> Block(const std::string& name, Vec3 position, bool trigger) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetPosition(position);
        object->Add<BoxCollider3D>()->isTrigger = trigger;
        return object;
    }

    Ref<Piece<TouchFramework3D>> tool = Block("tool", {}, false)->Add<Piece<TouchFramework3D>>();
};

TEST_F(DraggingInSpace, TheGrabIsOnItsOwnPlaneOrOnWhatIsBehind) {
    camera->orthographic = false;
    // A trigger doesn't count as something behind, so the grab stays on the tool's own plane, 10
    // from the camera.
    Block("mist", {0, 0, 3}, true);
    Down({20, 0});
    const Vec3 grabbed = camera->ScreenToWorld({MIDDLE + Vec2(20, 0), 10});
    EXPECT_LT(Vec3::Distance(tool->dragOffset, -grabbed), 0.01f);
    Move({-100, 50});
    EXPECT_LT(Vec2::Distance(camera->WorldToScreen(tool->Position() + grabbed), MIDDLE + Vec2(-100, 50)), 0.1f);
    Up({-100, 50});

    Block("floor", {0, 0, 6}, false);
    Down({0, 0});
    // The floor's centre is 10 + 6 from the camera, and its near face half a unit closer: 15.5.
    EXPECT_NEAR(tool->dragDepth, 15.5f, 0.01f);
}

TEST_F(DraggingInSpace, AGrabFarFromTheMiddleStaysWhereItWasUnderTheFinger) {
    camera->orthographic = false;
    tool->Owner()->SetPosition(camera->ScreenToWorld({MIDDLE + Vec2(250, 180), 8}));
    const Vec3 before = tool->Position();
    Down({250, 180});
    Move({251, 180});
    EXPECT_LT(Vec3::Distance(tool->Position(), before), 0.02f);
    // Depth is measured along the camera's axis, not along the slanted line to the finger, which
    // would be longer than 8.
    EXPECT_NEAR(tool->dragDepth, 8, 0.01f);
    Up({251, 180});
}

TEST_F(DraggingInSpace, ARestingFingerIsJudgedOnceAndAgainWhenItLifts) {
    Block("car", {}, true)->SetLocalScale(8);
    Down(At(0, 0)), Move(At(2, 0));
    // The rest is judged somewhere between 0.25 and 0.4 seconds. The drop sends the tool home, and
    // a further second brings no second verdict.
    Engine::StepSeconds(0.25f);
    EXPECT_FALSE(tool->nowDragging);
    EXPECT_EQ(Heard(), "^");
    Engine::StepSeconds(0.15f);
    EXPECT_EQ(Heard(), "car");
    Engine::StepSeconds(1);
    EXPECT_VEC2(tool->Position(), 0, 0);

    // The finger never lifted, so the tool follows again without a new "^". The car reaches to x
    // 4, so lifting at 3.5 is still on it.
    Move(At(2.5f, 0)), Move(At(3, 0)), Move(At(3.5f, 0));
    EXPECT_VEC2(tool->Position(), 3.5f, 0);
    Up(At(3.5f, 0));
    EXPECT_EQ(Heard(), "car");
}

}
}
