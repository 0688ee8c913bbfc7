/*
 * Plays the bone puzzle with simulated fingers and checks the game's own fields, sounds and
 * objects after each move. The fixture starts a new game for each test, and its helpers turn slot
 * numbers and holder names into points to touch. Dragging waits until `_isAniDrop` is false,
 * because a touch does nothing while the list comes in. The scroll limits are measured by driving
 * the view directly, and the language check starts one game per language without the fixture.
 */
#include "games/body/shared/my_body_adapters.h"
#include "games/body/skeleton_puzzle/mb_skeleton_puzzle.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Dev::MybodySkeletonPuzzleGameFramework;
using MyBody::DragState;
using MyBody::MB_ScrollView;
using MyBody::MBSkeletonPuzzle;

constexpr const char* GAME = "entry:Mybody_SkeletonPuzzle";

class SkeletonPuzzle : public testing::Test {
protected:
    void WaitForOpening() {
        ASSERT_TRUE(play.WaitUntil([&] { return !game->_isAniDrop; }, 3));
    }
    // Indices stay fixed: a hidden slot keeps its number, so slot 3 holds the same bone before and
    // after the list closes up.
    Ref<SceneObject> Slot(int index) const { return game->scroll->lstSlot[index]; }
    Ref<SceneObject> Bone(int index) const { return Slot(index)->Child(0); }
    /// The place of that holder name.
    Ref<SceneObject> Place(const std::string& holder) const {
        // Searches by the holder's name, not the place's, because the arm places share one name
        // and only their holders tell them apart.
        return game->lstPuzzleTarget.Find([&](const Ref<SceneObject>& entry) { return entry->name == holder; })
            ->Child(0);
    }
    bool Filled(const Ref<SceneObject>& place) const { return place->Get<SpriteRenderer>()->IsEnabled(); }
    Aim Over(const Ref<SceneObject>& object, Vec2 offset = {}) const {
        return Aim::World(object->Position() + Vec3{offset.x, offset.y, 0});
    }
    /// Takes a bone and goes with it, the finger still down.
    void Carry(int bone, const Aim& to) {
        play.Press(Bone(bone));
        play.Wait(0.2f);
        play.MoveTo(to, 0.3f);
        play.Wait(0.1f);
    }
    void WaitForSlide() {
        ASSERT_TRUE(play.WaitUntil([&] { return !game->_isAniDrop; }, 1));
    }

    // Must stay above `game`: members are built in the order they are declared, and `game` is
    // looked up through `play`.
    Play play{GAME};
    Ref<MBSkeletonPuzzle> game = play.The<MBSkeletonPuzzle>();
};

TEST_F(SkeletonPuzzle, TouchesWaitForTheListToComeInAndItsHomeIsWhereItStopped) {
    play.Press(Aim::World({3.05f, 2.52f, 0}));
    EXPECT_EQ(game->_dragState, DragState::None);
    play.Release();
    WaitForOpening();
    EXPECT_EQ(game->scroll->slotFirstPos, play.Find("gm05_bones_in")->Position());
    EXPECT_FALSE(game->pickObj->IsActive());
}

TEST_F(SkeletonPuzzle, ABoneSnapsIntoItsOwnPlaceWithoutLettingGoAndTheListClosesUp) {
    WaitForOpening();
    const float pelvisAt = Slot(3)->Position().y;
    // The finger stops about 0.36 units off the centre (0.3 across, 0.2 up), so the snap has to
    // work from near by, not only on the exact point.
    Carry(1, Over(Place("gm05_ribs"), {0.3f, 0.2f}));
    EXPECT_TRUE(Filled(Place("gm05_ribs")));
    EXPECT_FALSE(Place("gm05_ribs")->Get<BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(game->pickObj->IsActive());
    EXPECT_TRUE(play.Find("gm05_ribs")->Get<Animator>()->IsInState("gm05_ribs_on"));
    EXPECT_EQ(game->_nPuzzleCount, 6);
    EXPECT_EQ(play.Heard("place"), 1);
    // The bones below it have come up by one slot.
    EXPECT_FLOAT_EQ(Slot(3)->Position().y, pelvisAt + game->scroll->gap.y);
    EXPECT_EQ(game->scroll->GetActiveSlotCount(), 6);
    play.Release();
    // Lifting the finger after a snap must not count as a failed drop.
    EXPECT_EQ(play.Heard("back"), 0);

    // The arms share a name, so either fits either place.
    Carry(2, Over(Place("gm05_arm_r")));
    EXPECT_TRUE(Filled(Place("gm05_arm_r")));
    play.Release();
}

TEST_F(SkeletonPuzzle, ABoneLetGoOnAnotherPlaceOrTooFarSlidesBackAndItsSlotReturnsAfterTheSlide) {
    WaitForOpening();
    const Vec3 home = Bone(0)->Position();
    for (const Aim& wrong : {Over(Place("gm05_ribs")), Aim::World({-6, -4.5f, 0})}) {
        Carry(0, wrong);
        EXPECT_FALSE(Slot(0)->IsActiveSelf());
        play.Release();
        EXPECT_FALSE(Slot(0)->IsActiveSelf()) << "the slot waits for the slide";
        EXPECT_TRUE(game->_isAniDrop);
        WaitForSlide();
        EXPECT_TRUE(Slot(0)->IsActiveSelf());
        EXPECT_FALSE(game->pickObj->IsActive());
        EXPECT_EQ(Bone(0)->Position(), home);
    }
    EXPECT_FALSE(Filled(Place("gm05_ribs")));
    EXPECT_EQ(play.Heard("back"), 2);
    EXPECT_EQ(play.Heard("pick"), 2);
}

TEST_F(SkeletonPuzzle, ASecondFingerDoesNothingUntilTheFirstIsLifted) {
    WaitForOpening();
    // Finger 0 goes down away from the bones and takes nothing, yet it still blocks finger 1.
    play.Press(Aim::World({-6, 4.5f, 0}));
    play.Press(Bone(0), 1);
    play.Wait(0.1f);
    EXPECT_FALSE(game->pickObj->IsActive());
    play.Release(1);
    play.Release();
    play.Press(Bone(0));
    EXPECT_TRUE(game->pickObj->IsActive());
    play.Release();
}

TEST_F(SkeletonPuzzle, ACancelledOrPausedDragEndsAsALiftedFingerDoes) {
    WaitForOpening();
    play.Press(Bone(0));
    // Sent straight to the input, past `play`, which still believes the finger is down.
    InputFeed::FingerCancel(0);
    play.Frame();
    EXPECT_EQ(game->_dragState, DragState::None);
    play.Release(); // the hand's own note of the finger
    WaitForSlide();
    EXPECT_TRUE(Slot(0)->IsActiveSelf());

    play.Press(Bone(0));
    play.MoveTo(Over(Place("gm05_pelvis")), 0.2f);
    // The pause alone must end the drag: the finger stays down through it and is lifted only after
    // the wait below.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    play.Wait(0.3f);
    play.Release();
    EXPECT_EQ(game->_dragState, DragState::None);
    EXPECT_TRUE(Slot(0)->IsActiveSelf());
    Carry(0, Over(Place("gm05_skull")));
    EXPECT_TRUE(Filled(Place("gm05_skull")));
}

TEST_F(SkeletonPuzzle, TheListKeepsWithinLimitsThatShrinkWithEachHiddenSlot) {
    WaitForOpening();
    const Ref<MB_ScrollView> scroll = game->scroll;
    const Ref<SceneObject> holder = scroll->slotGroup;
    // Drives the view without a finger: the world rise is turned into two screen points for
    // `DragScroller`, and the holder's resulting local height comes back.
    const auto drag = [&](float worldRise) {
        const Vec2 from = Camera::Main()->WorldToScreen({0, 0, 0}),
                   to = Camera::Main()->WorldToScreen({0, worldRise, 0});
        scroll->DragScroller(from, to, {});
        return holder->LocalPosition().y;
    };
    struct Case {
        int hidden;
        float rise;
        float height;
    };
    const float unit = MB_ScrollView::SLOT_SPAN;
    // A rise of 40 or a fall of 3 overshoots the range, so the result is the limit itself. Each
    // hidden slot lowers the top by one span: three hidden give `HIGHEST - 3 * unit`.
    const Case cases[] = {
        {0, -3, MB_ScrollView::LOWEST},
        {0, 40, MB_ScrollView::HIGHEST},
        {1, 40, MB_ScrollView::HIGHEST - unit},
        {3, 40, MB_ScrollView::HIGHEST - 3 * unit},
        // Once the highest limit is below the lowest, the list sits on the highest.
        {4, 1, MB_ScrollView::HIGHEST - 4 * unit},
    };
    for (const Case& at : cases) {
        for (int slot = 0; slot < scroll->lstSlot.Count(); ++slot)
            Slot(slot)->SetActive(slot >= at.hidden);
        // Brings the list home with the changed slots taken in, so that no case starts from where
        // the last one ended.
        scroll->Reposition();
        EXPECT_NEAR(holder->LocalPosition().y, MB_ScrollView::LOWEST, 1e-3f) << "home";
        EXPECT_NEAR(drag(at.rise), at.height, 1e-3f) << at.hidden << " " << at.rise;
    }
}

TEST_F(SkeletonPuzzle, AGlidePastTheTopSpringsBackToIt) {
    WaitForOpening();
    const Ref<MB_ScrollView> scroll = game->scroll;
    scroll->ScrollVelocity(); // upwards: the still finger's way
    play.Wait(0.3f);
    EXPECT_GT(scroll->slotGroup->LocalPosition().y, MB_ScrollView::LOWEST);
    ASSERT_TRUE(play.WaitUntil([&] { return !scroll->IsSpring() && !scroll->cor; }, 3));
    EXPECT_LE(scroll->slotGroup->LocalPosition().y, MB_ScrollView::HIGHEST + 1e-3f);
}

TEST_F(SkeletonPuzzle, EveryBonePlacedShowsTheDancingSkeletonThenTheEnding) {
    WaitForOpening();
    while (game->_nPuzzleCount > 0) {
        const Ref<SceneObject> bone =
            game->scroll->lstSlot.Find([](const auto& slot) { return slot->IsActive(); })->Child(0);
        // Unfilled matters for the arms: they share a name, so the second arm must go to the place
        // the first left free.
        const Ref<SceneObject> place = game->lstPuzzleTarget
                                           .Find([&](const Ref<SceneObject>& holder) {
                                               return holder->Child(0)->name == bone->name && !Filled(holder->Child(0));
                                           })
                                           ->Child(0);
        play.Press(bone);
        play.Wait(0.2f);
        play.MoveTo(Over(place), 0.3f);
        play.Release();
        WaitForSlide();
    }
    EXPECT_TRUE(game->puzzleTarget->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return game->resultObj->IsActive(); }, 1.2f));
    EXPECT_FALSE(game->puzzleTarget->IsActive());
    EXPECT_EQ(play.Heard("done"), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Heard("line_en") == 1; }, 2));
    // The wait returns on the frame the line is first heard, so the animation must be within a
    // hundredth of `LINE_AT` there.
    EXPECT_NEAR(game->resultObj->Get<Animator>()->NormalizedTime(), MBSkeletonPuzzle::LINE_AT, 0.01f);
    ASSERT_TRUE(play.WaitUntil([&] { return *MybodySkeletonPuzzleGameFramework::isGameEnd; }, 8));
    // A normalized time of 1 is one full run, so the game may not end before the dance has been
    // shown once.
    EXPECT_GE(game->resultObj->Get<Animator>()->NormalizedTime(), 1);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 2));
    EXPECT_EQ(play.Ending(), Outcome::Success);
}

TEST(SkeletonPuzzleLanguage, TheClosingLineFollowsTheDevicesLanguage) {
    // Only the bare codes ko, zh, ja and es have an index of their own here; a code with a region,
    // such as zh-CN, gives 0, as en and fr do.
    const std::pair<const char*, int> languages[] = {{"en", 0},    {"ko", 1}, {"zh", 2}, {"zh-CN", 0},
                                                     {"zh-TW", 0}, {"ja", 3}, {"es", 4}, {"fr", 0}};
    for (const auto& [code, index] : languages) {
        Play play{GAME, {.language = code}};
        EXPECT_EQ(MBSkeletonPuzzle::GetIndexByLanguage(), index) << code;
    }
}

}
}
