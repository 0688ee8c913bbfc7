/*
 * Drags, flings and turns the wheel over a scroll view, then reads how far its content has moved.
 * The content hangs from its top edge, so the distance scrolled is its anchored y: 0 at the top
 * and 1000 - 200 = 800 at the bottom. Gestures take effect as they are sent, while gliding and
 * springing back need engine steps after them.
 */
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

/// A window of 200 at the top of a list of 1000.
class ScrollViewTest : public UiBench {
protected:
    // The view already exists here, since member initializers run before this body.
    ScrollViewTest() {
        view->horizontal = false;
        view->content = Box(view, {}, {200, 1000});
        view->content->SetAnchor(Align::TOP);
        view->content->SetPivot(Align::TOP);
    }

    float Scrolled() { return view->content->AnchoredPosition().y; }

    Ref<ScrollView> view = Panel(canvas, {}, {200, 200})->Owner()->Add<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsOneFingerOnItsAxisAndCancelsThePressBeneath) {
    int clicks = 0;
    const auto button = Panel(view->content, {}, {200, 1000})->Owner()->Add<Button>();
    button->onClick.Add([&] { ++clicks; });
    Down({0, -50}), Move({30, 0});
    EXPECT_FALSE(button->IsPressed());
    // A second finger drags 80 while the first is down and must add nothing: the result is 70, the
    // first finger's way from -50 to 20.
    Down({0, 0}, 1), Move({0, 80}, 1), Up({0, 80}, 1);
    Move({30, 20});
    // Holding still for these frames lets the speed die away, so lifting starts no glide that
    // would spoil the 70.
    Engine::Step(60);
    Up({30, 20});
    Engine::Step(30);
    EXPECT_NEAR(Scrolled(), 70, 0.5f);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);
    EXPECT_EQ(clicks, 0);
}

// The first move scrolls 20, the 120 made while locked are dropped, and the last move adds 10,
// which makes 30.
TEST_F(ScrollViewTest, ADragDoesNotMoveALockedAxisNorJumpWhenItIsFreed) {
    Down({0, -90}), Move({0, -70});
    view->vertical = false;
    Move({0, 50});
    view->vertical = true;
    Move({0, 60});
    EXPECT_NEAR(Scrolled(), 30, 0.01f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRest) {
    Vec2 reported;
    view->onValueChanged.Add([&](Vec2 position) { reported = position; });
    Down({0, -90});
    for (int y = -80; y <= 0; y += 10)
        Move({0, y});
    Up({0, 0});
    Engine::StepSeconds(5);
    EXPECT_GT(Scrolled(), 200);
    EXPECT_EQ(view->velocity.y, 0);
    // The reported position runs from 1 at the top to 0 at the bottom, so 200 scrolled would be
    // 0.75.
    EXPECT_NEAR(reported.y, 1 - Scrolled() / 800, 0.001f);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackOrHold) {
    // The finger pulls 180 past the top and the content gives way by only part of that. Bringing
    // the finger back must undo it exactly.
    Down({0, 90}), Move({0, -90});
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -100);
    Move({0, 90});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    Move({0, -90}), Up({0, -90});
    Engine::StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);

    view->movement = ScrollMovement::Clamped;
    // Fast enough to overshoot the whole list in a frame, so it shows that the clamp holds at 800.
    view->velocity = {0, 90000};
    Engine::Step(2);
    EXPECT_NEAR(Scrolled(), 800, 0.01f);
    view->content->SetHeight(50);
    Engine::Step();
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << "a short list rests at its pivot's end";
}

/// Holds the content a little above where the view would put it.
class ShiftedScrollView : public ScrollView {
public:
    CONTENT_FIELDS(ShiftedScrollView)

protected:
    void SetContentPosition(Vec2 anchoredPosition) override {
        ScrollView::SetContentPosition(anchoredPosition - Vec2{0, 5});
    }
};

TEST_F(ScrollViewTest, ASubclassChoosesWhereEachMoveTakesTheContent) {
    // Both views share one object and one content, so the first is switched off to leave the drag
    // to the subclass.
    view->SetEnabled(false);
    const auto shifted = view->Owner()->Add<ShiftedScrollView>();
    shifted->horizontal = false;
    shifted->content = view->content;
    Down({0, -50}), Move({0, -20}), Move({0, 10});
    // Each move starts from where the content really is, so the shift of 5 adds up over the two
    // moves: 60 - 10 = 50.
    EXPECT_NEAR(Scrolled(), 60 - 2 * 5, 0.01f);
    EXPECT_EQ(shifted->ContentPosition(), view->content->AnchoredPosition());
}

TEST_F(ScrollViewTest, PositionAndWheel) {
    view->SetVerticalPosition(0.25f);
    // A quarter up from the bottom is three quarters of 800 scrolled.
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    InputFeed::MouseMove(MIDDLE);
    InputFeed::TurnWheel({0, 1});
    Engine::Step();
    EXPECT_NEAR(Scrolled(), 480, 0.01f);
    // One notch moved the content by 120, so fifty would go far past the end, and the view has to
    // stop at the bottom.
    InputFeed::TurnWheel({0, -50});
    Engine::Step();
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001f);
}

}
}
