/*
 * Plays the fruit game through the shared hands, from the tutorial to the shelf's return, and then
 * tries how closely the knife follows a finger. A fruit has to be picked before there is a line to
 * cut. ReadyKnife gives nothing while touches are banned, so both tests wait for it before they
 * use the knife.
 */
#include "tests/games/tracing/fruit_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Cutting;

constexpr const char* FRUIT = "entry:LetteringHabitFruit";

TEST(FruitCutting, TheTutorialTakesOnlyTheAppleAndTheShelfComesBackInLanes) {
    Play play(FRUIT);
    const auto game = play.The<GameTracingHabit>();
    ASSERT_TRUE(play.WaitUntil([&] { return game->isTutorial; }));
    const auto shelf = play.The<TracingHabitSelectionObjContainer>();
    const auto apple = shelf->listSelectionObj[0];
    const auto expectLanes = [&] {
        for (int i = 0; i < shelf->listSelectionObj.Count(); ++i) {
            // The position is taken as a share of the screen measure: between -0.3 and 0.3 is lane
            // 0, left of that lane 1, right of it lane 2. Fruits 0, 1, 2 and 3 therefore lie in
            // the middle, left, right and middle.
            const float x = shelf->listSelectionObj[i]->Position().x / shelf->screenX;
            EXPECT_EQ(x < -0.3f ? 1 : x > 0.3f ? 2 : 0, i % 3) << i;
        }
    };
    expectLanes();

    play.Tap(play.FirstTouchable<TracingHabitSelectionObj>([&](const auto& fruit) { return fruit != apple; }));
    play.Wait(1);
    EXPECT_TRUE(game->isTutorial && !game->m_curTracingObj);
    // The apple has one child while the tutorial waits for it, and loses it when it is picked.
    EXPECT_EQ(apple->Owner()->ChildCount(), 1);

    Pick(play, FruitType::apple);
    EXPECT_EQ(apple->Owner()->ChildCount(), 0);
    ASSERT_TRUE(play.WaitUntil([&] { return bool(ReadyKnife(play)); }));
    EXPECT_TRUE(play.All<TracingHabitSelectionObj>().Empty());
    CutLine(play, ReadyKnife(play));
    ASSERT_TRUE(play.WaitUntil([&] { return apple->IsActive(); }));
    EXPECT_EQ(play.Heard("tracing_fruit_done"), 1);
    EXPECT_EQ(play.Heard("cut fruits_apple"), 1);
    // The apple comes back 3 units above its starting height, not at the place where it was
    // picked.
    EXPECT_FLOAT_EQ(apple->Position().y, apple->startPos.y + 3);
    expectLanes();
    EXPECT_FALSE(play.Ended());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(FruitCutting, TheKnifeFollowsOnlyAFingerThatIsNearAndOnTheLine) {
    Play play(FRUIT);
    // The tutorial's fruit is finished first, so that the test picks from the open shelf.
    FinishFruit(play);
    Pick(play, FruitType::apple);
    ASSERT_TRUE(play.WaitUntil([&] { return bool(ReadyKnife(play)); }));
    const auto knife = ReadyKnife(play);
    const auto path = knife->lineController->lineCollider;
    const Vec3 start = knife->Position();
    const auto to = [&](float x, float y) { play.MoveTo(Aim::World(start + Vec2(x, y))); };

    play.Press(Aim::World(start));
    const int stamps = path->ChildCount();
    // A finger 0.8 to the side is near enough to keep the touch sound going but adds nothing to
    // the path.
    to(0.8f, 0);
    play.Wait(1.2f);
    EXPECT_EQ(path->ChildCount(), stamps);
    EXPECT_EQ(play.Heard(Format("tracing_fruit_touch_{:02}", knife->tracingObject->soundIndex)), 3);

    // At 1.1 the finger is too far away and the knife lets go. Moving further out gives no second
    // sound, and coming back to 0.5 does not take the knife up again.
    to(0, -1.1f);
    to(0, -1.2f);
    to(0, -0.5f);
    EXPECT_EQ(play.Heard("tracing_fruit_out"), 1);
    EXPECT_NEAR(knife->Position().y, start.y, 0.02f);

    play.Release();
    // A new press takes hold again, and 0.9 in one move is still followed, so the limit lies
    // between 0.9 and 1.1.
    play.Press(Aim::World(start));
    to(0, -0.9f);
    EXPECT_NEAR(knife->Position().y, start.y - 0.9f, 0.02f);
    play.Release();

    CutLine(play, knife);
    play.Wait(1.1f);
    // What the cut added to the path is cleared away after it, and the mask alone remains.
    ASSERT_EQ(path->ChildCount(), 1);
    EXPECT_EQ(path->Child(0)->name, "Mask");
}

}
}
