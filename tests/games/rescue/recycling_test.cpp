/*
 * Plays the recycling game part by part, from the opening scenes through the held truck to the
 * sorting belt, and checks its timing, counts and sounds. ToCollection and ToSorting bring a fresh
 * Play to the part a test needs, and Item and Box then find what to drag and where. Two measures
 * of sound are used: Heard adds up what has been played so far, while Playing counts the sources
 * sounding at this moment. Time limits are mostly checked from both sides.
 */
#include "games/rescue/recycling/garbage_truck.h"
#include "games/rescue/recycling/recycling_sorting.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

#include <map>

namespace Quorbel::Testing {
namespace {

using namespace Recycling;
using Names = RecyclingGameSoundNames;

constexpr const char* RECYCLING = "entry:Recycling_Trash";

Ref<GameSeparateRecycling> Game(Play& play) {
    return play.The<GameSeparateRecycling>();
}

// Searches hidden objects too, and checks that a source has a clip before reading its name. A
// result of 1 therefore means one source sounding now, however often the clip was started.
int Playing(const std::string& clip) {
    return Scenes::FindComponents<SoundSource>(Hidden::Include)
        .Where([&](const Ref<SoundSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->name == clip;
        })
        .Count();
}

// On failure ASSERT_TRUE leaves only this helper, and the calling test runs on.
void ToCollection(Play& play) {
    const auto game = Game(play);
    ASSERT_TRUE(play.WaitUntil([&] { return game->trashGameObj && game->trashGameObj->IsActive(); }));
}

/// Holds the truck until the sorting part has come.
void ToSorting(Play& play) {
    ToCollection(play);
    const auto game = Game(play);
    // The finger stays down through the whole wait, since pieces are gathered only while the truck
    // is held.
    play.Press(play.The<GarbageTruckGameManager>());
    ASSERT_TRUE(play.WaitUntil([&] { return game->recyclingGameObj && game->recyclingGameObj->IsActive(); }));
    play.Release();
    play.Wait(0.9f);
}

/// An item of that kind that a finger can reach well inside the screen, waiting for one to ride in.
Ref<ConveyorGarbage> Item(Play& play, const std::function<bool(GarbageType)>& kind) {
    // Overwritten on each try, so it is empty if the wait runs out. That is why callers assert the
    // item before they use it.
    Ref<ConveyorGarbage> found;
    play.WaitUntil([&] {
        found = play.FirstTouchable<ConveyorGarbage>([&](const Ref<ConveyorGarbage>& garbage) {
            // On a screen 1000 pixels wide the item must lie between 150 and 700, which leaves it
            // room to move before the finger lands.
            const float x = Camera::Main()->WorldToScreen(garbage->Position()).x;
            return kind(garbage->GetGarbageType()) && x > Screen::Width() * 0.15f && x < Screen::Width() * 0.7f;
        });
        return bool(found);
    });
    return found;
}

Ref<GarbageBox> Box(Play& play, GarbageType type) {
    return play.All<GarbageBox>().Find([&](const Ref<GarbageBox>& box) { return box->trashType == type; });
}

// Gives PLASTIC for CAN and CAN for everything else, so the result always differs from the type
// passed in.
GarbageType OtherKind(GarbageType type) {
    return type == GarbageType::CAN ? GarbageType::PLASTIC : GarbageType::CAN;
}

TEST(Recycling, EachSceneTakesOverFromTheLastWhichGoesASecondLater) {
    Play play(RECYCLING);
    const auto game = Game(play);
    ASSERT_TRUE(play.WaitUntil([&] { return bool(game->transitionObj); }));
    EXPECT_TRUE(game->firstOpeningObj && game->secondOpeningObj && !game->secondOpeningObj->IsActive());
    EXPECT_EQ(play.Heard(Names::DIRTY), 1);
    EXPECT_EQ(play.Heard(Names::SAD), 1) << "the grimace is raised twice, and heard once";
    // Just over the second for which the old scene outlives its successor's arrival.
    play.Wait(1.05f);
    EXPECT_FALSE(game->firstOpeningObj);

    ASSERT_TRUE(play.WaitUntil([&] { return game->secondOpeningObj->IsActive(); }));
    // The next scene already exists but is inactive while the one before it plays, so existence
    // alone does not show whose turn it is.
    EXPECT_TRUE(game->trashGameObj && !game->trashGameObj->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return !game->transitionObj; }));

    ToCollection(play);
    EXPECT_TRUE(game->gameUIObj->IsActive());
    EXPECT_FALSE(game->secondOpeningObj->IsActive());
    play.Wait(1.05f);
    EXPECT_FALSE(game->secondOpeningObj);
    // Checked at the end of the opening, so each of these sounds must have come once over all its
    // scenes together.
    for (const char* sound : {Names::GIGGLE, Names::TRANSITION, Names::TRUCK, Names::OPEN, Names::JUMP, Names::MOVE})
        EXPECT_EQ(play.Heard(sound), 1) << sound;
    EXPECT_EQ(Playing(Names::BGM), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Recycling, HeldTimeAddsUpOverTouchesAndEachPieceCleansTheParkAndFillsTheGauge) {
    Play play(RECYCLING);
    ToCollection(play);
    const auto manager = play.The<GarbageTruckGameManager>();
    const auto gauge = play.The<GarbageTruckGauge>();
    play.Press(manager);
    // Neither hold of 0.3 s is enough for a piece by itself, but together they make 0.6 s and pass
    // the half second. A timer cleared on release would leave the index at 0.
    play.Wait(0.3f);
    play.Release();
    EXPECT_EQ(manager->garbageIndex, 0);
    play.Press(manager);
    play.Wait(0.3f);
    play.Release();
    EXPECT_EQ(manager->garbageIndex, 1);
    EXPECT_TRUE(manager->garbageAnimator[0]->GetBool(GarbageTruckGameManager::IN));
    EXPECT_FALSE(manager->garbageAnimator[1]->GetBool(GarbageTruckGameManager::IN));

    play.Press(manager);
    play.WaitUntil([&] { return manager->garbageIndex == 3; });
    play.Release();
    // Lets the fade of the dust settle before its alpha is read. After three pieces it should be
    // near 0.784, with the gauge at 0.216 and the icon at 168.9.
    play.Wait(0.6f);
    EXPECT_NEAR(manager->dustSR->color.a, 1 - 0.072f * 3, 0.02f);
    EXPECT_FLOAT_EQ(gauge->img->FillAmount(), 0.072f * 3);
    EXPECT_FLOAT_EQ(play.The<GarbageTruckUIIcon>()->rt->AnchoredPosition().x, 56.3f * 3);
    EXPECT_EQ(play.Heard(Names::ONETOUCH), 3);

    // Each further piece takes just over half a second of holding, and the part ends 0.4 s after the last.
    const int pieces = manager->garbageAnimator.Count();
    play.Press(manager);
    const int start = Time::FrameCount();
    play.WaitUntil([&] { return manager->garbageIndex == pieces; });
    const int lastIn = Time::FrameCount();
    // Three pieces are already in, so only the rest are timed, at 30 to 31 frames each. If ten
    // were left, the last would go in 300 to 310 frames after the press.
    EXPECT_GE(lastIn - start, (pieces - 3) * 30);
    EXPECT_LE(lastIn - start, (pieces - 3) * 31);
    play.WaitUntil([&] { return manager->isGameEnd; });
    // Turns frames into seconds, counted from the frame in which the last piece was seen to go in.
    EXPECT_NEAR(float(Time::FrameCount() - lastIn) * Time::FRAME_SECONDS, 0.4f, 0.02f);
    play.Wait(0.1f);
    EXPECT_NEAR(manager->dustSR->color.a, 0, 0.005f);
    EXPECT_EQ(play.Heard(Names::COMPLETE_1), 1);
    play.Release();
}

TEST(Recycling, AnUntouchedTruckAsksForAFingerEveryTwoSecondsUntilItIsHeld) {
    Play play(RECYCLING);
    ToCollection(play);
    const auto looks = play.The<GarbageTruckAnimatorController>();
    // The first call comes after three seconds, not two: nothing at 2.9 s, the finger at 3.05 s.
    // The second sound has followed by 5.1 s.
    play.Wait(2.9f);
    EXPECT_FALSE(looks->fingerGuide->IsActive());
    play.Wait(0.15f);
    EXPECT_TRUE(looks->fingerGuide->IsActive());
    EXPECT_TRUE(looks->animator->GetBool(GarbageTruckAnimatorController::ISNOTTOUCH));
    EXPECT_EQ(play.Heard(Names::USER), 1);
    play.Wait(2.05f);
    EXPECT_EQ(play.Heard(Names::USER), 2);

    play.Press(play.The<GarbageTruckGameManager>());
    // Longer than the gap between two calls, so an unchanged count shows that holding silences
    // them.
    play.Wait(3);
    EXPECT_FALSE(looks->fingerGuide->IsActive());
    EXPECT_EQ(play.Heard(Names::USER), 2);
    play.Release();
    // After a release the full three seconds must pass again before the finger returns.
    play.Wait(3.1f);
    EXPECT_TRUE(looks->fingerGuide->IsActive());
    EXPECT_EQ(play.Heard(Names::USER), 3);
}

TEST(Recycling, EightItemsRideTheBeltTwoOfEachKind) {
    Play play(RECYCLING);
    ToSorting(play);
    std::map<GarbageType, int> kinds;
    for (const auto& garbage : play.The<GarbageManager>()->conveyorBeltGarbages) {
        kinds[garbage->GetGarbageType()] += 1;
        EXPECT_EQ(garbage->sr->sprite, garbage->data->GetSprite());
    }
    // Needed beside the counts below, which look only at kinds that were found and would miss an
    // absent one. Four kinds of two make the eight items.
    EXPECT_EQ(kinds.size(), 4u);
    for (const auto& [kind, count] : kinds)
        EXPECT_EQ(count, 2);
    EXPECT_EQ(Playing(Names::MOVINGBELT), 1);
}

TEST(Recycling, TheBeltPointsTheWayAfterThreeSecondsWithNothingHeld) {
    Play play(RECYCLING);
    ToSorting(play);
    const auto manager = play.The<SeperateRecyclingGameManager>();
    // Follows the manager's own timer, because part of its three seconds may already have gone by
    // while ToSorting waited.
    play.WaitUntil([&] { return manager->timer > 2.9f; });
    EXPECT_FALSE(manager->fingerGuide->IsActive());
    play.Wait(0.15f);
    EXPECT_TRUE(manager->fingerGuide->IsActive());
    const auto item = Item(play, [](GarbageType) { return true; });
    ASSERT_TRUE(item);
    play.Press(item);
    play.Frame();
    EXPECT_FALSE(manager->fingerGuide->IsActive());
    // Longer than the three seconds that would bring the guide back if nothing were held.
    play.Wait(4);
    EXPECT_FALSE(manager->fingerGuide->IsActive()) << "held, however long";
    play.Release();
    play.Wait(3.1f);
    EXPECT_TRUE(manager->fingerGuide->IsActive());
}

TEST(Recycling, EachDropIsJudgedByTheBoxItMeets) {
    Play play(RECYCLING);
    ToSorting(play);
    const auto game = Game(play);
    const auto isRecyclable = [](GarbageType type) { return type != GarbageType::WRONG; };

    // A box of another kind shakes its head, and the item goes back onto its carrier.
    auto item = Item(play, isRecyclable);
    ASSERT_TRUE(item);
    const auto other = Box(play, OtherKind(item->GetGarbageType()));
    play.Drag(item, other);
    play.Frame();
    EXPECT_TRUE(other->animatorController->animator->IsInState(GarbageBoxAnimatorController::DOWRONG));
    EXPECT_EQ(play.Heard(Names::WRONG), 1);
    EXPECT_TRUE(item->IsActive());
    // Zero in local terms means that the item sits exactly on the carrier it hangs from, wherever
    // the belt has taken that.
    EXPECT_EQ(item->LocalPosition(), Vec3());
    EXPECT_EQ(game->currentRecyclingCount, 0);

    // Let go on no box, it goes back too.
    play.Drag(item, Aim::Share({0.5f, 0.55f}));
    EXPECT_TRUE(item->IsActive());
    EXPECT_EQ(item->LocalPosition(), Vec3());

    // Its own box takes it.
    const auto own = Box(play, item->GetGarbageType());
    play.Drag(item, own);
    play.Frame();
    EXPECT_TRUE(own->animatorController->animator->IsInState(GarbageBoxAnimatorController::DOCORRECT));
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(game->currentRecyclingCount, 1);
    EXPECT_EQ(play.Heard(Names::CORRECT), 1);

    // What belongs in no box is thrown away whichever box it meets, and counts for nothing.
    const auto peel = Item(play, [](GarbageType type) { return type == GarbageType::WRONG; });
    ASSERT_TRUE(peel);
    play.Drag(peel, Box(play, GarbageType::PAPER));
    EXPECT_FALSE(peel->IsActive());
    EXPECT_EQ(play.Heard(Names::WRONGITEM), 1);
    // Still 1 from the right drop above, so the peel has neither added to the count nor taken from
    // it.
    EXPECT_EQ(game->currentRecyclingCount, 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Recycling, AnItemLetGoPastTheBeltsEndComesBackWhenItsCarrierStartsAgain) {
    Play play(RECYCLING);
    ToSorting(play);
    const auto item = Item(play, [](GarbageType type) { return type != GarbageType::WRONG; });
    ASSERT_TRUE(item);
    // The carrier is kept apart from the item, since it travels on while the finger holds the item
    // elsewhere.
    const auto carrier = item->garbageMoveMgr;
    play.Press(item);
    play.MoveTo(Aim::Share({0.3f, 0.6f}), 0.2f);
    // The item is let go only after the carrier's state has changed, so it cannot simply go back
    // and is hidden until a later run.
    ASSERT_TRUE(play.WaitUntil([&] { return !carrier->IsTurnBack(); }));
    play.Release();
    play.Frame();
    EXPECT_FALSE(item->IsActive());

    ASSERT_TRUE(play.WaitUntil([&] { return item->IsActive(); }, 5));
    // Shows that the item came back near the start of the carrier's run and not somewhere along
    // the belt.
    EXPECT_LT(carrier->LocalPosition().x, -28);
    EXPECT_EQ(item->LocalPosition(), Vec3());
}

TEST(Recycling, TheSixthRightSortEndsTheGameAndSilencesOnlyTheBelt) {
    Play play(RECYCLING);
    ToSorting(play);
    const auto game = Game(play);
    for (int sorted = 0; sorted < GameSeparateRecycling::RECYCLING_COUNT; ++sorted) {
        // Checked before every drop, so that no sort but the last may end the game.
        EXPECT_FALSE(game->isGameEnd);
        const auto item = Item(play, [](GarbageType type) { return type != GarbageType::WRONG; });
        ASSERT_TRUE(item);
        play.Drag(item, Box(play, item->GetGarbageType()));
    }
    EXPECT_TRUE(game->isGameEnd);
    EXPECT_EQ(play.Heard(Names::COMPLETE_2), 1);
    play.Wait(0.1f);
    EXPECT_TRUE(play.Ended());
    // The belt's loop must have stopped while the music still sounds from its one source.
    EXPECT_EQ(Playing(Names::MOVINGBELT), 0);
    EXPECT_EQ(Playing(Names::BGM), 1);
}

TEST(Recycling, TheTrucksLoopingSoundsNeverPileUp) {
    Play play(RECYCLING);
    const auto game = Game(play);
    game->PlayRecyclingTruckEatSound();
    game->PlayRecyclingTruckEatSound();
    EXPECT_EQ(Playing(Names::TRUCKEAT), 1);

    game->PlayGarbageTruckGlowSound();
    game->PlayGarbageTruckGlowSound();
    EXPECT_EQ(Playing(Names::GLOW), 1);
    game->StopGarbageTruckGlowSound();
    EXPECT_EQ(Playing(Names::GLOW), 0);
    game->PlayGarbageTruckGlowSound();
    EXPECT_EQ(Playing(Names::GLOW), 0) << "the stopped source stays recorded";

    // The recorded source has gone back to the pool, and may by now play something else, which a stop leaves alone.
    play.Frame();
    // Plays enough short sounds for the pool to hand out the recorded source again. The assertion
    // after the loop confirms that it did, since otherwise the last check would show nothing.
    for (int i = 0; i < 12; ++i)
        game->PlayRecyclingSuccessSound();
    ASSERT_EQ(game->glowAudioSource->Clip()->name, Names::CORRECT);
    // Taken just before the stop, so that a source silenced by it would show as a smaller count.
    const int correct = Playing(Names::CORRECT);
    game->StopGarbageTruckGlowSound();
    EXPECT_EQ(Playing(Names::CORRECT), correct);
}

}
}
