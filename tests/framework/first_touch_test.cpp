/*
 * Sends finger input through the dispatcher to a toy and compares the marks that the toy writes
 * for its events. Reading them with Heard() also empties the string, so an expectation covers what
 * came since the last reading.
 */
#include "framework/touch/touch.h"
#include "tests/support/touch_bench.h"

namespace Quorbel {
namespace {

/// Writes "<", "." and ">" for its touch, and "!" for the answer to a tap.
class Toy : public QBBaseInteractive {
public:
    std::string* heard = nullptr;

    // The mark comes before the base handler, so whatever that handler writes follows it.
    void TouchBegenEvent() override { *heard += "<", QBBaseInteractive::TouchBegenEvent(); }
    void TouchMovedEvent() override { *heard += ".", QBBaseInteractive::TouchMovedEvent(); }
    void TouchEndedEvent() override { *heard += ">"; }
    void DoSound() override { *heard += "!"; }
};

class FirstTouch : public TouchBench {
protected:
    FirstTouch() { toy->heard = &heard; }

    Ref<QBBaseFramework> dispatcher = controller->Add<QBBaseFramework>();
    Ref<Toy> toy = Thing("toy")->Add<Toy>();
};

TEST_F(FirstTouch, TheHeldThingFollowsWithinTheScreensMargins) {
    Down(At(0, 0)), Down(At(3, 3), 1), Move({-400, 300}), Up({-400, 300}), Up(At(3, 3), 1);
    EXPECT_EQ(Heard(), "<..>");
    // The finger's (-400, 300) is held at (-320, 270) on the screen, and 60 pixels make one unit.
    EXPECT_VEC2(toy->Position(), -320 / 60.0f, 270 / 60.0f);
}

TEST_F(FirstTouch, TheUiAndOtherCollidersShieldIt) {
    const Ref<Image> cover = Panel(canvas, {}, {100, 100});
    Tap(At(0.2f, 0));
    EXPECT_VEC2(*QBBaseFramework::curTouchPos, 0, 0);
    cover->SetActive(false);
    // This one is nearer to the camera and has no toy on it, so it takes the touch.
    Thing("in front", {0, 0, -1});
    Tap(At(0, 0));
    EXPECT_EQ(Heard(), "");
}

TEST_F(FirstTouch, ACancelOrAClearLetsGoWithoutAnEnd) {
    Down(At(0, 0)), InputFeed::FingerCancel(0), Engine::Step(2);
    // Nothing is held after the clear, so the final Up writes no mark.
    Down(At(0, 0)), QBBaseFramework::isTouchClear = true, Engine::Step(2), Up(At(0, 0));
    EXPECT_EQ(Heard(), "<<");
}

TEST_F(FirstTouch, ABanKeepsWhatIsHeldAndLastsUntilTheNextDispatcher) {
    // The 0.1 s are long past after one second, yet neither the Up nor the new tap is heard.
    Down(At(0, 0)), QBBaseFramework::TouchBen(0.1f), Engine::StepSeconds(1), Up(At(0, 0)), Tap(At(0, 0));
    EXPECT_EQ(Heard(), "<");
    EXPECT_EQ(dispatcher->touchObjs.Count(), 1);
    dispatcher->DestroyComponentNow();
    controller->Add<QBBaseFramework>(), Tap(At(0, 0));
    EXPECT_EQ(Heard(), "<>");
}

TEST_F(FirstTouch, ASecondHolderAndAFingerWithoutASlotAreIgnored) {
    // Fingers 20 and -1 have no slot. Finger 0 then takes the toy and is not lifted, so 19 arrives
    // while it is held.
    for (const int finger : {20, -1, 0, 19}) {
        const Touch touch{finger, MIDDLE};
        dispatcher->OnTouchBegin(touch), dispatcher->OnTouchDrag(touch);
        if (finger != 0)
            dispatcher->OnTouchEnd(touch);
        EXPECT_EQ(Heard(), finger == 0 ? "<." : "") << finger;
    }
}

TEST_F(FirstTouch, TheCoolDownHoldsBackOnlyTheAnswer) {
    toy->tapSound = Make<SoundClip>();
    toy->touchBenTime = 0.5f;
    // The first tap is answered, the second falls within the 0.5 s, and the third comes after
    // them.
    Tap(At(0, 0)), Tap(At(0, 0)), Engine::StepSeconds(0.5f), Tap(At(0, 0));
    EXPECT_EQ(Heard(), "<!><><!>");
}

}
}
