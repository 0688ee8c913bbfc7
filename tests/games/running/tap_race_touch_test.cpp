/*
 * Sends fingers to the touch dispatcher and reads what two racers noted down, near at the origin
 * and far at x = 2. A finger's point is halved before the lookup, so a touch at x = 4 reaches far.
 * Of empties a racer's notes as it reads them, so the next check sees newer events alone.
 */
#include "games/running/tap_race/shark_base_framework.h"
#include "tests/support/touch_bench.h"

namespace Quorbel::TapRace {
namespace {

/// Writes "<", "." and ">" for its touch, and stays where it is.
class Racer : public QBBaseInteractive {
public:
    std::string heard;

    void TouchBegenEvent() override { heard += "<"; }
    void TouchMovedEvent() override { heard += "."; }
    void TouchEndedEvent() override { heard += ">"; }
};

class SharkTouch : public TouchBench {
protected:
    static std::string Of(const Ref<Racer>& racer) { return std::exchange(racer->heard, {}); }

    Ref<QBSharkBaseFramework> dispatcher = controller->Add<QBSharkBaseFramework>();
    Ref<Racer> near = Thing("near")->Add<Racer>();
    Ref<Racer> far = Thing("far", {2, 0, 0})->Add<Racer>();
};

TEST_F(SharkTouch, EachFingerTakesWhatLiesUnderHalfItsPointHeldOrNot) {
    Down(At(0, 0)), Down(At(4, 0), 1), Down(At(0.4f, 0), 2);
    EXPECT_VEC2(*QBSharkBaseFramework::curTouchPos, 0.2f, 0);
    Up(At(4, 0), 1), Up(At(0, 0)), Up(At(0.4f, 0), 2);
    // Each Down or Up also sends a move to the fingers that stay down. Near gets "<..", then "<"
    // from the third finger, ".." while the second lifts, ">." as the first lifts, and a last ">".
    EXPECT_EQ(Of(near), "<..<..>.>");
    EXPECT_EQ(Of(far), "<.>");
    EXPECT_EQ(dispatcher->touchObjs.Count(), 0);

    // A finger that lands on nothing keeps what it held, until a frame without fingers.
    Down(At(0, 0)), Up(At(0, 0)), Down(At(-4, 0)), Up(At(-4, 0));
    // The first tap at -4 still gave near its second "<>". The step without fingers makes the
    // dispatcher forget near, so the same tap now adds nothing.
    Engine::Step(), Down(At(-4, 0)), Up(At(-4, 0));
    EXPECT_EQ(Of(near), "<><>");
}

TEST_F(SharkTouch, TooManyFingersOrAClearLetGoWithoutAnEnd) {
    QBSharkBaseFramework::nMaxTouchCount = 1;
    Down(At(0, 0)), Down(At(4, 0), 1), Up(At(4, 0), 1), Up(At(0, 0));
    EXPECT_EQ(Of(near), "<");
    EXPECT_EQ(Of(far), "");

    QBSharkBaseFramework::nMaxTouchCount = QBSharkBaseFramework::MAX_FINGERS;
    Down(At(0, 0)), QBSharkBaseFramework::isTouchClear = true, Engine::Step(), Up(At(0, 0));
    EXPECT_EQ(Of(near), "<");
}

TEST_F(SharkTouch, TheFingerKeepsOffTheScreensEdges) {
    Down(At(-10, 10));
    // The point (-5, 5), half of what was touched, is held back to about (-2.67, 2.25).
    EXPECT_VEC2(*QBSharkBaseFramework::curTouchPos, -320 / 120.0f, 270 / 120.0f);
}

}
}
