/*
 * Drives the jigsaw from the choice of a piece count to the end and checks the tray, the snapping,
 * the scroll sounds and the way back. Most tests go through Start, which picks a count and hands
 * back the manager whose pieces, tray and hint they then inspect. Positions are compared in world
 * space, heights in the tray's own units.
 */
#include "games/puzzle/jigsaw/puzzle.h"
#include "games/puzzle/jigsaw/puzzle_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Jigsaw;

// The choice panel has to be up before its buttons can be found, and the pieces have to be dealt
// before the caller reads them; hence a wait on each side of the taps.
Ref<PuzzleGameManager> Start(Play& play, int count) {
    play.Wait(0.2f);
    play.Tap(play.Find(Format("Count {}", count)));
    play.Tap(play.Find("Choice/Start"));
    play.Wait(0.2f);
    return play.The<PuzzleGameManager>();
}

TEST(Jigsaw, TheBoardComesFromTheKeyOrElseTheIndex) {
    for (const auto& [launch, board] :
         {std::pair{"entry:NormalPuzzle_Cake", "baking_shark"}, {"entry:PuzzleChristmas", "xmas_shark"}}) {
        Play play(launch);
        play.Wait(0.2f);
        const Ref<Sprite> shown = play.The<PuzzleGameManager>()->boardBG->Get<Image>()->sprite;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, board);
    }
}

TEST(Jigsaw, EveryCountFillsTheTrayAndCanBeSolved) {
    for (const auto& [count, scale, top] :
         {std::tuple{4, 0.33f, 180}, {6, 0.42f, 100}, {9, 0.5f, 100}, {16, 0.65f, 100}, {24, 0.86f, 90}}) {
        SCOPED_TRACE(count);
        Play play("entry:ColorPuzzle");
        const auto manager = Start(play, count);
        ASSERT_EQ(manager->pieces.Count(), count);
        const auto piece = manager->pieces[0]->Get<Puzzle>();
        // The gap is divided by the scale, so it grows as pieces shrink: 26 / 0.33 is about 79 for
        // 4 pieces, 26 / 0.86 about 30 for 24.
        const float pitch = piece->height + 26 / scale;
        EXPECT_NEAR(manager->puzzleParent->Height(), float(2 * top) + float(count) * pitch, 0.1f);
        play.Drag(piece, Aim::World(piece->correctPos));
        // A placed piece leaves the tray, which closes up by exactly one pitch.
        EXPECT_NEAR(manager->puzzleParent->Height(), float(2 * top) + float(count - 1) * pitch, 0.1f);

        EXPECT_EQ(play.Finish(), Outcome::Success);
        EXPECT_EQ(play.Heard("right"), count);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(Jigsaw, APieceSnapsInMidDragOrGoesBackToItsSlot) {
    Play play("entry:ColorPuzzle");
    const auto manager = Start(play, 4);
    const auto piece = manager->pieces[2]->Get<Puzzle>();
    const Vec2 slot = piece->Position();
    // A miss at 0.75 from the right place and a snap at 0.65 further down hold the snapping
    // distance between those two values.
    play.Drag(piece, Aim::World(piece->correctPos + Vec3(0.75f, 0)));
    play.Wait(0.5f);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_LT(Vec2::Distance(piece->Position(), slot), 0.05f);
    EXPECT_NEAR(piece->Owner()->Euler().z, 10, 0.01f);

    play.Press(piece);
    play.MoveTo(Aim::World(piece->correctPos + Vec3(0.65f, 0)), 0.4f);
    // The finger is still down here, so the piece must lock by itself before the release.
    play.Frame();
    EXPECT_TRUE(piece->isCorrect);
    play.Release();
    EXPECT_TRUE(manager->scrollRect->vertical);
}

TEST(Jigsaw, AScrollSoundsOncePerGesture) {
    Play play("entry:ColorPuzzle");
    Start(play, 24);
    // Both drags run along the right edge in opposite directions and pass through many frames, yet
    // each may sound only once.
    play.Drag(Aim::Share({0.985f, 0.1f}), Aim::Share({0.985f, 0.9f}));
    play.Drag(Aim::Share({0.985f, 0.9f}), Aim::Share({0.985f, 0.5f}));
    EXPECT_EQ(play.Heard("scroll_down"), 1);
    EXPECT_EQ(play.Heard("scroll_up"), 1);
}

TEST(Jigsaw, GoingBackWithAPieceInHandLosesNoPiece) {
    Play play("entry:ColorPuzzle");
    const auto manager = Start(play, 6);
    play.Tap(manager->hintBtn);
    EXPECT_TRUE(manager->hintImage->IsActive());
    play.Press(manager->pieces[0]);
    // Finger 1 presses Back while the first finger still holds a piece, which must end up under
    // choicePiece with the other five.
    play.Press(play.Find("Back"), 1);
    play.Release(1);
    play.MoveTo(Aim::Share({0.7f, 0.05f}), 0.2f);
    play.Release();

    EXPECT_FALSE(manager->hintImage->IsActive());
    EXPECT_EQ(manager->choicePiece->ChildCount(), 6);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
