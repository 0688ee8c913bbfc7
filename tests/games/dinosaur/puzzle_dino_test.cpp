#include "games/dinosaur/puzzle_dino/puzzle_dino_pieces.h"
#include "games/dinosaur/puzzle_dino/puzzle_dino_ui.h"
#include "tests/support/play/scrub.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;
using State = GamePuzzleDino::GameState;

struct Dig {
    Play play;
    Ref<GamePuzzleDino> game;

    explicit Dig(std::uint64_t seed = 1) : play("entry:PuzzleDinoTrex", {.seed = seed}) {
        game = play.The<GamePuzzleDino>();
    }

    List<Ref<PuzzleDinoBoneCtrl>> OpenBones() const { return play.All<PuzzleDinoBoneCtrl>(); }
    List<Ref<PuzzleDinoRockCtrl>> Rocks() const { return play.All<PuzzleDinoRockCtrl>(); }

    void TapAt(const Ref<SceneObject>& object) { play.Tap(Aim::World(object->Position())); }

    void BrushClean() {
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameState == State::Brush; }));
        while (!game->isBrushEnd)
            Scrub(play, game->digQuad->WorldBounds());
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameState == State::Getting; }, 5));
    }

    void PickBones() {
        for (const auto& bone : OpenBones()) {
            play.WaitUntil([&] { return bone->coll2D && bone->coll2D->IsEnabled(); }, 2);
            TapAt(bone->Owner());
            play.Wait(0.1f);
        }
    }

    /// Taps each rock until it breaks; gives the taps that each took.
    List<int> BreakRocks() {
        List<int> taps;
        for (const auto& rock : Rocks()) {
            int count = 0;
            while (rock->Owner()->IsActive() && count < 10) {
                TapAt(rock->Owner());
                play.Wait(0.3f);
                ++count;
            }
            taps.Add(count);
        }
        return taps;
    }
};

int Placed(const Ref<GamePuzzleDino>& game) {
    return game->paperItems.CountIf([](const auto& piece) { return !piece->Owner()->IsActiveSelf(); });
}

// Four rocks cover four of the eight bones, on places that change from one start to the next.
TEST(PuzzleDino, RocksCoverHalfTheBonesOnPlacesThatChangeFromGameToGame) {
    const auto rockPlaces = [](Dig& dig) {
        dig.play.WaitUntil([&] { return dig.game->objectContainer->IsActive(); });
        List<int> places;
        for (int i = 0; i < dig.game->playableObjPos.Count(); ++i) {
            const auto place = dig.game->playableObjPos[i];
            EXPECT_TRUE(place->GetInChildren<PuzzleDinoBoneCtrl>(Hidden::Include)) << "place " << i << " has no bone";
            if (const auto rock = place->GetInChildren<PuzzleDinoRockCtrl>()) {
                EXPECT_FALSE(place->GetInChildren<PuzzleDinoBoneCtrl>()) << "the bone under a rock shows";
                EXPECT_TRUE(place->GetInChildren<PuzzleDinoBoneCtrl>(Hidden::Include)->isHiden);
                places.Add(i);
            }
        }
        EXPECT_EQ(places.Count(), 4);
        return places;
    };
    List<int> first;
    {
        Dig dig(1);
        first = rockPlaces(dig);
    }
    Dig dig(2);
    EXPECT_NE(rockPlaces(dig), first);
}

// A bone under the sand takes no touch, in the intro's last moments as in the brushing: taking all four there would
// skip the brushing for good.
TEST(PuzzleDino, BonesTakeNoTouchUntilTheSandIsOff) {
    Dig dig;
    ASSERT_TRUE(dig.play.WaitUntil([&] { return !dig.OpenBones().Empty(); }));
    const auto first = dig.OpenBones()[0];
    ASSERT_TRUE(dig.play.WaitUntil([&] { return first->coll2D && first->coll2D->IsEnabled(); }, 3));
    ASSERT_EQ(dig.game->gameState, State::Prepare);
    for (const auto& each : dig.OpenBones())
        dig.TapAt(each->Owner());
    dig.play.Wait(0.6f);
    EXPECT_EQ(dig.game->gameState, State::Brush);
    EXPECT_EQ(dig.OpenBones().Count(), 4);
    EXPECT_EQ(dig.game->Brushing().frameCount, 0) << "a touch in the intro brushed";
    EXPECT_EQ(dig.game->gettingBoneCnt, 0);

    dig.TapAt(first->Owner());
    dig.play.Wait(0.6f);
    EXPECT_TRUE(first->Owner()->IsActive()) << "a bone left in the brushing";
}

// The sand counts as off at the check that finds a twentieth or less of it; then the dig quad and the brush go, and
// the bones may be picked.
TEST(PuzzleDino, ClearSandHidesTheQuadAndTheBrushAndOpensTheBones) {
    Dig dig;
    dig.BrushClean();
    EXPECT_FALSE(dig.game->digQuad->Owner()->IsActiveSelf());
    EXPECT_FALSE(dig.game->brushTrans->IsActiveSelf());
    EXPECT_TRUE(dig.game->guideAnim->Owner()->IsActive()) << "no hand shows a bone";
    dig.play.Frame();
    EXPECT_EQ(dig.play.Heard("say_hello"), 1);
    EXPECT_EQ(dig.play.Heard("say_brush"), 1);
    EXPECT_EQ(dig.play.Heard("say_tap"), 1) << "the hand came to the bone without a word";

    const int frames = dig.game->Brushing().frameCount;
    dig.play.Press(Aim::World({-4.5f, 1.5f, 0}));
    dig.play.MoveTo(Aim::World({4.5f, -3.5f, 0}), 0.5f);
    dig.play.Release();
    EXPECT_EQ(dig.game->Brushing().frameCount, frames) << "brushing went on after the clear";

    const auto bone = dig.OpenBones()[0];
    dig.TapAt(bone->Owner());
    EXPECT_FALSE(dig.game->guideAnim->Owner()->IsActive());
    dig.play.Wait(0.6f);
    EXPECT_FALSE(bone->Owner()->IsActive()) << "the bone did not reach the bag";
    EXPECT_EQ(dig.game->gettingBoneCnt, 1);
    EXPECT_EQ(dig.play.Heard("dino_bag"), 1);
}

// The fourth bone brings the hammer 2.25 s later; a rock breaks on its third accepted tap, a tap within 0.25 s of
// the last does not count, and the bone under it goes into the bag by itself.
TEST(PuzzleDino, TheHammerComesAfterTheFourthBoneAndEachRockTakesThreeTaps) {
    Dig dig;
    dig.BrushClean();
    dig.PickBones();
    EXPECT_EQ(dig.game->gettingBoneCnt, 4);
    EXPECT_EQ(dig.game->gameState, State::Getting);
    dig.play.Wait(1.9f);
    EXPECT_EQ(dig.game->gameState, State::Getting);
    dig.play.Wait(0.5f);
    ASSERT_EQ(dig.game->gameState, State::Hammer);
    EXPECT_EQ(dig.game->uICtrl->stateIndex, 1);

    const auto rock = dig.Rocks()[0];
    dig.TapAt(rock->Owner());
    dig.play.Wait(0.1f);
    dig.TapAt(rock->Owner());
    EXPECT_EQ(rock->rockIndex, 1) << "a second tap within a quarter second counted";
    dig.play.Wait(0.3f);
    dig.TapAt(rock->Owner());
    dig.play.Wait(0.3f);
    EXPECT_TRUE(rock->Owner()->IsActive());
    dig.TapAt(rock->Owner());
    EXPECT_FALSE(rock->Owner()->IsActive());
    const auto freed = rock->Owner()->Parent()->GetInChildren<PuzzleDinoBoneCtrl>(Hidden::Include);
    EXPECT_TRUE(freed->Owner()->IsActive());
    dig.play.Wait(0.6f);
    EXPECT_FALSE(freed->Owner()->IsActive()) << "the freed bone did not go into the bag";
    EXPECT_EQ(dig.game->gettingBoneCnt, 6);
    EXPECT_EQ(dig.play.Heard("dino_hammer"), 3);
}

// After the fourth rock's bone the puzzle step begins; a piece snaps in while the finger is still down within 0.75
// units of its point, and one let go 0.8 units away goes back to the tray.
TEST(PuzzleDino, PiecesSnapWithinReachAndGoBackFromFurther) {
    Dig dig;
    dig.BrushClean();
    dig.PickBones();
    ASSERT_TRUE(dig.play.WaitUntil([&] { return dig.game->gameState == State::Hammer; }, 5));
    EXPECT_THAT(dig.BreakRocks(), testing::Each(3));
    ASSERT_TRUE(dig.play.WaitUntil([&] { return dig.game->gameState == State::Puzzle; }, 2));
    EXPECT_EQ(dig.game->gettingBoneCnt, 0);
    ASSERT_TRUE(dig.play.WaitUntil([&] { return dig.game->uICtrl->stateIndex == 2; }, 10));
    dig.play.Wait(0.5f);

    const auto piece = dig.game->paperItems[0];
    const Vec3 point = piece->correctPoint->Position();
    const int wrongBefore = dig.play.Heard("dino_wrong");
    // From the right, so that the way there stays out of reach.
    const Vec3 start = piece->Owner()->Position();
    dig.play.Press(piece->Owner());
    dig.play.MoveTo(Aim::World({point.x + 3, start.y, 0}), 0.3f);
    dig.play.MoveTo(Aim::World({point.x + 3, point.y, 0}), 0.3f);
    dig.play.MoveTo(Aim::World(point + Vec3(0.8f, 0, 0)), 0.3f);
    dig.play.Wait(0.2f);
    EXPECT_TRUE(piece->Owner()->IsActive());
    dig.play.Release();
    dig.play.Frame();
    EXPECT_EQ(dig.play.Heard("dino_wrong"), wrongBefore + 1);
    EXPECT_TRUE(piece->image->IsEnabled());
    EXPECT_FALSE(piece->movingItem->IsActiveSelf());

    dig.play.Press(piece->Owner());
    dig.play.MoveTo(Aim::World({point.x + 3, start.y, 0}), 0.3f);
    dig.play.MoveTo(Aim::World({point.x + 3, point.y, 0}), 0.3f);
    dig.play.MoveTo(Aim::World(point + Vec3(0.7f, 0, 0)), 0.3f);
    EXPECT_FALSE(piece->Owner()->IsActive()) << "the piece did not snap in while held";
    EXPECT_TRUE(piece->correctPoint->Get<Image>()->IsEnabled());
    dig.play.Release();
    dig.play.Frame();
    EXPECT_EQ(dig.play.Heard("dino_wrong"), wrongBefore + 1) << "a snapped piece heard the end of its drag";
    EXPECT_EQ(dig.play.Heard("dino_correct"), 1);
    EXPECT_EQ(Placed(dig.game), 1);
    EXPECT_EQ(dig.game->gettingBoneCnt, 1);

    // The bar has advanced twice, and a third call changes nothing.
    const int icons = dig.play.Heard("dino_icon");
    dig.game->uICtrl->SetNextIcon();
    EXPECT_EQ(dig.game->uICtrl->stateIndex, 2);
    dig.play.Frame();
    EXPECT_EQ(dig.play.Heard("dino_icon"), icons);

    EXPECT_EQ(dig.play.Finish(), Outcome::Success);
    EXPECT_EQ(Placed(dig.game), 8);
    EXPECT_EQ(dig.play.Heard("dino_trex"), 1);
    EXPECT_THAT(dig.play.Errors(), testing::IsEmpty());
}

}
}
