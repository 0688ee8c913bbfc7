/*
 * Checks which pulls move a tracing handle, and what a first and a second stroke leave behind on
 * each of five shapes. Both tests get the handle from AwaitHandle, and Heard gives running totals,
 * so the expected counts grow with the cases and levels.
 */
#include "tests/games/tracing/shapes_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ShapeTracing;

Ref<Tracing_HandleController> AwaitHandle(Play& play) {
    play.WaitUntil([&] { return bool(play.FirstTouchable<Tracing_HandleController>()); });
    play.Frame();
    return play.FirstTouchable<Tracing_HandleController>();
}

TEST(ShapeTracing, TheHandleMovesOnlyWhenPulledTowardsTheNextPoint) {
    Play play("entry:LetteringGVT");
    const auto handle = AwaitHandle(play);
    const Vec3 start = handle->Position();
    const struct {
        Vec2 pull;
        bool moves;
        // The total of stray sounds so far, not those of one case: the pull of 3.1 adds one, and
        // the last case still reads 1.
        int strays;
    } cases[] = {
        {{0.3f, 0}, false, 0}, {{-1, 0}, false, 0}, {{0, 2}, false, 0}, {{3.1f, 0}, false, 1}, {{2, 0}, true, 1}};
    // Each pull starts from the same place, so the one case that moves the handle has to come
    // last.
    for (const auto& [pull, moves, strays] : cases) {
        play.Press(Aim::World(start));
        play.MoveTo(Aim::World(start + pull));
        play.Wait(0.3f);
        play.Release();
        EXPECT_EQ(handle->Position() != start, moves) << pull.x << ", " << pull.y;
        EXPECT_EQ(play.Heard("tracing_out"), strays);
    }
    EXPECT_NEAR(handle->Position().x, start.x + 2, 0.35f);
    EXPECT_EQ(play.Heard("tracing_gvt_touch"), 1);
}

TEST(ShapeTracing, OneStrokeFillsEachShapeAndOneMorePopsAllItsBubbles) {
    Play play("entry:LetteringGVT");
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        TraceShape(play, AwaitHandle(play));
        const auto shape = play.The<Tracing_ShapeController>();
        EXPECT_EQ(play.Heard("tracing_ending_touch"), level);
        EXPECT_EQ(shape->tracingImage->sprite, shape->listTracingSprite.Last());

        const auto handle = AwaitHandle(play);
        // Counted before the second stroke, which must add no touch sound of its own.
        const int touchSounds = play.Heard("tracing_gvt_touch");
        if (shape->Name() == "Shape_Square(Clone)") {
            // The bubble at its start waits for the handle to come round again.
            play.Drag(handle, Aim::World(shape->Points()[2]->Position()));
            ASSERT_EQ(play.All<Tracing_BubbleController>().Count(), 1);
            EXPECT_TRUE(play.All<Tracing_BubbleController>()[0]->CanDestroy);
        }
        TraceShape(play, handle);
        EXPECT_EQ(play.Heard("tracing_done"), level);
        EXPECT_EQ(Scenes::FindAllWithTag("Target").Count(), 0);
        EXPECT_EQ(play.Heard("tracing_gvt_touch"), touchSounds);
    }
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
