/*
 * Plays the counting game and checks where a dropped passenger lands, how the queue closes up and
 * what a full bus does. Ready lets the game open for touches, Waiting finds a passenger in the
 * queue by chIndex and FreeSeat gives an empty seat to drag to. A seat or slot counts as empty
 * when it has no child.
 */
#include "games/rescue/counting/game_counting.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Counting;
using Names = CountingSoundNames;

constexpr const char* COUNTING = "entry:CountingVehicleDefault";

// Touches are refused until canTouch is set, so each test starts here.
Ref<GameCounting> Ready(Play& play) {
    const auto game = play.The<GameCounting>();
    EXPECT_TRUE(play.WaitUntil([&] { return game->canTouch; }));
    return game;
}

// Searches all passengers, whether touchable or not, and gives an empty Ref once the one asked for
// is no longer outside.
Ref<Counting_PassengerController> Waiting(Play& play, int chIndex) {
    return play.All<Counting_PassengerController>().Find([&](const Ref<Counting_PassengerController>& each) {
        return each->passengerType == PassengerType::outside && each->chIndex == chIndex;
    });
}

Ref<SceneObject> FreeSeat(const Ref<GameCounting>& game) {
    return game->bus->passengerPos.Find([](const Ref<SceneObject>& seat) { return seat->ChildCount() == 0; });
}

TEST(Counting, ADropBesideTheBusGoesToTheFirstEmptySlotAndADropOnItSaysTheCount) {
    Play play(COUNTING);
    const auto game = Ready(play);
    const auto group = game->outsideGroup;
    const auto front = Waiting(play, 0), second = Waiting(play, 1);

    play.Drag(front, FreeSeat(game));
    play.Wait(0.2f);
    EXPECT_EQ(game->bus->GetCount(), 1);
    EXPECT_EQ(play.Heard(Names::GetNumberVoice(1)), 1);
    EXPECT_EQ(second->Parent(), group->passengerPos[0]) << "the queue closes up towards the front";

    // Taken from slot 1, with slot 9 empty since the queue closed up: it comes back to the first empty one.
    const auto third = Waiting(play, 2);
    play.Drag(third, Aim::World({0, -4.6f, 0}));
    play.Wait(0.2f);
    EXPECT_EQ(game->bus->GetCount(), 1);
    EXPECT_EQ(third->Parent(), group->passengerPos[1]);
    EXPECT_EQ(group->passengerPos[9]->ChildCount(), 0);
    // The return to the queue leaves the count at 1, and the number is not spoken again.
    EXPECT_EQ(play.Heard(Names::GetNumberVoice(1)), 1);
}

TEST(Counting, ADropTakesTheNearestFreeSeat) {
    Play play(COUNTING);
    const auto game = Ready(play);
    const auto& seats = game->bus->passengerPos;
    const Vec3 a = seats[0]->Position(), b = seats[1]->Position();
    // Lies 40 percent of the way to the second seat: with seats at 0 and 10 it would be at 4, thus
    // 4 from the first and 6 from the second.
    const Vec2 nearA{a.x + (b.x - a.x) * 0.4f, a.y};
    EXPECT_EQ(game->bus->GetClosePositionIndex(nearA.x, nearA.y), 0);
    play.Drag(Waiting(play, 0), Aim::World({nearA.x, nearA.y, 0}));
    play.Wait(0.2f);
    EXPECT_EQ(seats[0]->ChildCount(), 1);
    // The same point now gives the second seat, as the first has a child.
    EXPECT_EQ(game->bus->GetClosePositionIndex(nearA.x, nearA.y), 1) << "a taken seat is passed over";
    EXPECT_EQ(game->bus->GetClosePositionIndex(5000, 0), -1) << "nothing within 1000 units";
}

TEST(Counting, AFullBusStopsTheTouchesAtOnceAndTheTipPointsAtTheFirstSeated) {
    Play play(COUNTING);
    const auto game = Ready(play);
    // Seats one passenger at a time until the game itself stops the touches. The assertion ends
    // the test if nobody is left to drag, which would otherwise loop without end.
    while (game->step == 0 && game->canTouch) {
        const auto next = play.FirstTouchable<Counting_PassengerController>(
            [](const auto& each) { return each->passengerType == PassengerType::outside; });
        ASSERT_TRUE(next);
        play.Drag(next, FreeSeat(game));
        play.Wait(0.1f);
    }
    EXPECT_FALSE(game->canTouch) << "the full bus stops the touches at once";
    ASSERT_TRUE(play.WaitUntil([&] { return game->step == 1 && game->canTouch; }));
    // The second step asks for a random number, so only its range, 2 to 9, can be checked.
    EXPECT_GE(game->quizNumber, 2);
    EXPECT_LE(game->quizNumber, 9);
    // Takes the first figure switched on in the list, since the tip has to stand at its x.
    const auto first = game->bus->insidePassengers.Find([](const auto& figure) { return figure->IsActiveSelf(); });
    const auto tip = game->bus->Child(1);
    EXPECT_TRUE(tip->IsActive());
    EXPECT_NEAR(tip->Position().x, first->Position().x, 0.01f);
}

}
}
