/*
 * Drives the bulldozer, garbage truck and number path games through a Play and checks both their
 * inner counters and the sounds that were heard. Each test opens its own Play, waits until the
 * singleton of the game is set, and then acts by taps, drags or direct calls. The counters are
 * static or sit on the singletons, so they are read while that Play is still alive. The tests
 * close by checking results such as sounds or errors gathered over the play.
 */
#include "games/vehicletown/minigame/bulldozer.h"
#include "games/vehicletown/minigame/garbage_truck.h"
#include "games/vehicletown/minigame/number_path.h"
#include "games/vehicletown/shared/color_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;
using namespace VehicleTown::MiniGames;

// The bulldozer.

void WaitForTaps(Play& play) {
    // An instance alone is not enough: touchBen must have dropped too, or the taps that follow
    // would not be counted.
    ASSERT_TRUE(play.WaitUntil([] { return *Bulldozer::Instance && !Bulldozer::Instance->touchBen; }, 20));
}

// Follows one whole game: a tap too early, three runs of sixteen taps, and a tap after the end.
// Every run lifts the bulldozer by CLIMB and turns it round, so after three runs it stands three
// rows up and faces the other way.
TEST(BulldozerGame, SixteenTapsSendItRunningAndThreeRunsCountThePilesAndEndItTurnedThreeRowsUp) {
    Play play("host:MOTORVALE/GAME/BULLDOZER");
    ASSERT_TRUE(play.WaitUntil([&] { return *Bulldozer::Instance && play.CanTouch(Bulldozer::Instance->_touch); }, 5));
    const Ref<Bulldozer> dozer = *Bulldozer::Instance;
    // The button can already be touched here although touchBen is set, so the tap below reaches it
    // and must be ignored by the game itself.
    ASSERT_TRUE(dozer->touchBen);
    play.Tap(dozer->_touch);
    EXPECT_EQ(dozer->clickCnt, 0) << "a tap during the drive in counts";
    WaitForTaps(play);
    const Vec3 start = dozer->Position();
    // Starts at 1 to stop one tap short of the run. Fifteen taps move the bulldozer 15 units, one
    // for each, and stepCnt stays 0 until the sixteenth.
    for (int tap = 1; tap < Bulldozer::TAPS; ++tap)
        play.Tap(dozer->_touch);
    EXPECT_EQ(dozer->clickCnt, 15);
    EXPECT_FLOAT_EQ(dozer->Position().x, start.x + 15);
    EXPECT_EQ(dozer->stepCnt, 0);
    play.Tap(dozer->_touch);
    EXPECT_EQ(dozer->stepCnt, 1);
    play.Wait(0.3f);
    // By now clickCnt has gone back to 0 for the next run, so a tap that counted would show as 1.
    play.Tap(dozer->_touch);
    EXPECT_EQ(dozer->clickCnt, 0) << "a tap during the run counts";

    WaitForTaps(play);
    EXPECT_FLOAT_EQ(dozer->Position().y, start.y + Bulldozer::CLIMB);
    EXPECT_EQ(dozer->dirX, -1);
    // The counter holds the number the next pile will get: it is 4 once piles 1, 2 and 3 have been
    // pushed.
    EXPECT_EQ(*Soil::cnt, 4) << "the first run pushes three piles";
    for (int run = 2; run <= 3; ++run) {
        // Needed above all before the third run, as taps made while the second is still going
        // would be lost.
        WaitForTaps(play);
        for (int tap = 0; tap < Bulldozer::TAPS; ++tap)
            play.Tap(dozer->_touch);
    }
    ASSERT_TRUE(play.WaitUntil([&] { return dozer->gameEnd; }, 10));
    EXPECT_FLOAT_EQ(dozer->Position().y, start.y + 3 * Bulldozer::CLIMB);
    EXPECT_LT(dozer->LocalScale().x, 0);
    const int before = dozer->clickCnt;
    play.Tap(dozer->_touch);
    EXPECT_EQ(dozer->clickCnt, before);
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 3));
    // Three runs of three piles give nine numbers, each spoken once; a "10" would mean that a pile
    // was counted twice or too many were laid.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(play.Heard(std::to_string(n)), 1) << n;
    EXPECT_EQ(play.Heard("10"), 0);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

// The garbage truck.

constexpr const char* GARBAGE = "host:MOTORVALE/GAME/GARBAGETRUCK";

// Counts pop effects by the name of their scene objects, so a pop is included only while its
// object exists.
int Pops() {
    return Scenes::FindAllWhere([](const SceneObject& object) { return object.name == "trash_pop(Clone)"; }).Count();
}

// Compares two ways for a piece to go. Both raise collideCnt, but only contact with the truck
// leaves a pop, so the pops must stay one behind the counter after the stick has taken its piece.
TEST(GarbageTruckGame, APieceGoesAfterItsThreeOrFourContactsWithAnythingButOnlyTheTruckMakesThePop) {
    Play play(GARBAGE);
    ASSERT_TRUE(play.WaitUntil([] { return bool(*GarbageTruck::Instance); }, 5));
    const List<Ref<Trash>> pieces = play.All<Trash>();
    ASSERT_GE(pieces.Count(), Trash::PIECES);
    // Gathers the distinct contact limits. Sorting makes the comparison independent of the order
    // of the pieces, and both 3 and 4 must occur among them.
    List<int> needed;
    for (const Ref<Trash>& piece : pieces)
        if (!needed.Contains(piece->myCollideMaxCnt))
            needed.Add(piece->myCollideMaxCnt);
    std::ranges::sort(needed);
    EXPECT_EQ(needed, List<int>({3, 4}));

    // A stick that is no truck, poked into a piece and out again.
    const Ref<Trash> poked = pieces[0];
    const int contacts = poked->myCollideMaxCnt;
    const Vec3 place = poked->Position();
    const Ref<SceneObject> stick = SceneObject::Create("stick");
    // Parked far off before it gets its collider, so that the first contact is the first poke.
    stick->SetPosition({40, 40, 0});
    stick->Add<BoxCollider2D>()->isTrigger = true;
    // One frame inside and one outside make one contact. With a limit of 3 the piece must still
    // exist at the start of pokes 0, 1 and 2, and be gone after the last.
    for (int poke = 0; poke < contacts; ++poke) {
        ASSERT_TRUE(bool(poked)) << "gone after " << poke << " contacts";
        stick->SetPosition(place);
        play.Frame();
        stick->SetPosition({40, 40, 0});
        play.Frame();
    }
    play.Frame();
    EXPECT_FALSE(bool(poked));
    EXPECT_EQ(*Trash::collideCnt, 1);
    EXPECT_EQ(Pops(), 0);

    const Ref<Trash> driven = pieces[1];
    // The turning point lies two units towards the other side of the street: a piece at y 1 gives
    // -1, one at y -1 gives 1. The truck has to leave the piece for its next entry to count.
    const Vec3 on = driven->Position(), off = on + Vec3(0, on.y > 0 ? -2 : 2, 0);
    const Ref<GarbageTruck> truck = *GarbageTruck::Instance;
    play.Press(truck->_touch);
    for (int pass = 0; pass < 4 && driven; ++pass) {
        play.MoveTo(Aim::World(on), 0.2f);
        play.MoveTo(Aim::World(off), 0.2f);
    }
    play.Release();
    play.Frame();
    EXPECT_FALSE(bool(driven));
    // The truck may have swallowed pieces on its way too: each of those pops, the stick's piece did not.
    EXPECT_GE(*Trash::collideCnt, 2);
    // If the truck took two pieces, the counter is 3 and there are 2 pops.
    EXPECT_EQ(Pops(), *Trash::collideCnt - 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(GarbageTruckGame, TheHeldTruckStaysOnTheStreetAndPaintsTheFloorCleanWhereItGoes) {
    Play play(GARBAGE);
    ASSERT_TRUE(play.WaitUntil([] { return bool(*GarbageTruck::Instance); }, 5));
    play.Wait(0.3f);
    const Ref<GarbageTruck> truck = *GarbageTruck::Instance;
    const Ref<ColorGameManager> floor = play.The<ColorGameManager>();
    // The texture that the floor really shows, reached through the renderer on the ink canvas, so
    // the comparisons below see what painting does to the picture.
    const Ref<Texture> painted = floor->inkCanvas->Owner()->Get<MeshRenderer>()->materials[0]->MainTexture();
    const auto pixels = [&] { return painted->Pixels().pixels; };
    const auto before = pixels();

    // A finger on the floor, away from the truck, paints nothing.
    play.Press(Aim::World({4, -3.5f, 0}));
    play.MoveTo(Aim::World({-4, -3.5f, 0}), 0.4f);
    play.Release();
    // Must be compared before the truck is pressed, because from then on the floor is meant to
    // change.
    EXPECT_EQ(pixels(), before);

    play.Press(truck->_touch);
    EXPECT_TRUE(truck->isTouched);
    EXPECT_TRUE(truck->starParticle->IsPlaying());
    play.MoveTo(Aim::World({-3, -3, 0}), 0.4f);
    // Pulls towards a corner that lies beyond both TOP and LEFT, so one drag tests the two limits
    // together.
    play.MoveTo(Aim::Share({0.01f, 0.99f}), 0.3f);
    EXPECT_LE(truck->LocalPosition().y, GarbageTruck::TOP);
    EXPECT_GE(truck->LocalPosition().x, GarbageTruck::LEFT);
    play.Release();
    EXPECT_FALSE(truck->isTouched);
    EXPECT_NE(pixels(), before);
    EXPECT_GT(play.Heard("vacuum"), 0);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(GarbageTruckGame, TheFloorShinesAtTheEndWithThePictureThatPaintingBringsOutLaidOverThePaintedFloor) {
    Play play(GARBAGE);
    ASSERT_TRUE(play.WaitUntil([] { return bool(*GarbageTruck::Instance); }, 5));
    const Ref<GarbageTruck> truck = *GarbageTruck::Instance;
    const Ref<ColorGameManager> painter = play.The<ColorGameManager>();
    const Ref<MeshRenderer> floor = painter->inkCanvas->Owner()->Get<MeshRenderer>();
    EXPECT_FALSE(truck->floorClean->IsActive());

    // Called directly, so the ending is tested without sweeping up any rubbish first.
    truck->GameEnd();
    play.Frame();
    ASSERT_TRUE(truck->floorClean->IsActive());
    const Ref<MeshRenderer> shine = truck->floorClean->Get<MeshRenderer>();
    ASSERT_TRUE(shine) << "a mesh over the floor";
    // The shine has to use the painter's own texture, not merely one that looks alike.
    EXPECT_EQ(shine->materials[0]->MainTexture(), painter->texture);
    EXPECT_GT(shine->sortingOrder, floor->sortingOrder);
    // Equal centre and size in x and y make the shine cover the floor exactly; depth is not
    // compared, since the sorting order above settles which is in front.
    const Bounds over = shine->WorldBounds(), under = floor->WorldBounds();
    EXPECT_FLOAT_EQ(over.center.x, under.center.x);
    EXPECT_FLOAT_EQ(over.center.y, under.center.y);
    EXPECT_FLOAT_EQ(over.size.x, under.size.x);
    EXPECT_FLOAT_EQ(over.size.y, under.size.y);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

// The number path.

constexpr const char* PATH = "host:MOTORVALE/GAME/PATHFINDER";

// Finds a box by its index, which counts from 0, whereas the spoken numbers count from 1.
Ref<CarGameBox> Box(Play& play, int index) {
    return play.All<CarGameBox>().Find([&](const Ref<CarGameBox>& box) { return box->boxIdx == index; });
}

TEST(NumberPathGame, OneOfThreeRoadsIsChosen) {
    List<int> chosen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Play play(PATH, {.seed = seed});
        ASSERT_TRUE(play.WaitUntil([] { return bool(*Car::Instance); }, 5));
        const Ref<SceneObject> road = Car::Instance->Owner()->Parent();
        int active = 0;
        // Only the first LAYOUTS children are roads; others under the same parent are not counted.
        // IsActiveSelf asks for the road's own switch, whatever its parents are set to.
        for (int index = 0; index < road->Parent()->ChildCount(); ++index)
            active += index < CarGameManager::LAYOUTS && road->Parent()->Child(index)->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        if (!chosen.Contains(road->SiblingIndex()))
            chosen.Add(road->SiblingIndex());
    }
    // Two different roads prove that the seed matters; eight seeds need not reach all three.
    EXPECT_GE(chosen.Count(), 2);
}

TEST(NumberPathGame, ABoxOutOfTurnShakesOnceBoxesWaitWhileTheCarDrivesAndTheNumbersAreOneToFive) {
    Play play(PATH);
    ASSERT_TRUE(play.WaitUntil([&] { return *Car::Instance && play.CanTouch(Box(play, 0)); }, 5));
    play.Wait(0.2f);
    const Ref<CarGameBox> second = Box(play, 1);
    const Vec3 rest = second->LocalPosition();
    play.Tap(second);
    // The second box may be a special one, which answers with a present instead of the wrong sound
    // and the shake.
    if (second->IsSpecial()) {
        EXPECT_EQ(play.Heard("present"), 1);
    } else {
        EXPECT_EQ(play.Heard("box_wrong"), 1);
        EXPECT_TRUE(second->wrongAnimCoroutine.IsRunning());
    }
    play.Wait(0.3f);
    // The shake must end exactly where it began, and a box out of turn must not move the car on.
    EXPECT_EQ(second->LocalPosition(), rest);
    EXPECT_EQ(Car::Instance->curMoveIdx, 0);

    play.Tap(Box(play, 0));
    EXPECT_TRUE(*CarGameBox::touchBen);
    play.Wait(0.4f);
    play.Tap(Box(play, 3));
    // The earlier tap on the second box already made one of these two sounds, so a sum of 1 means
    // that the fourth box stayed silent.
    EXPECT_EQ(play.Heard("box_wrong") + play.Heard("present"), 1) << "a box answered while the car drove";
    ASSERT_TRUE(play.WaitUntil([] { return Car::Instance->curMoveIdx == 1; }, 5));
    EXPECT_EQ(play.Heard("1"), 1);

    // The car is a toy that honks, and stays on its road when it is held.
    const Ref<SceneObject> body = Car::Instance->Owner()->Child(0);
    const Vec3 parked = body->Position();
    play.Press(Aim::World(parked));
    play.MoveTo(Aim::World(parked + Vec3(0, 3, 0)), 0.3f);
    play.Release();
    EXPECT_GE(play.Heard("honk"), 1);
    // The finger went three units up; a body that followed it would be far beyond 0.2.
    EXPECT_LT(Vec3::Distance(body->Position(), parked), 0.2f);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    // Counted over the whole play, so the "1" heard earlier is included and must not come again.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(play.Heard(std::to_string(n)), 1) << n;
    EXPECT_EQ(play.Heard("6"), 0);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
