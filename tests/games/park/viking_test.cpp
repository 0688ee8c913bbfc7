/*
 * Checks what wrong and right drops do to a piece and its neighbours, and that cases and animals
 * sound once a touch. A piece's _correctIndex selects both its case under CorrectParent and the
 * name of its shape.
 */
#include "games/park/viking/viking_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Viking;

constexpr const char* VIKING = "entry:ShapesColors_Viking";

TEST(VikingShip, AWrongDropGoesHomeAndARightOneHoldsTheOthersBack) {
    Play play(VIKING);
    const auto game = play.The<VikingGame>();
    const auto piece = AwaitPiece<VikingTouchSystem>(play);
    const int shape = piece->_correctIndex;
    // Has another shape, so its case is a wrong place for the first piece.
    const auto other = AwaitPiece<VikingTouchSystem>(play, [&](const auto& it) { return it->_correctIndex != shape; });
    for (const Aim& wrong : {Aim(game->CorrectParent->Child(other->_correctIndex)), Nowhere()}) {
        play.Drag(piece, wrong);
        // Home is the zero point of the piece's own parent, whose animator must be running at
        // normal speed again.
        EXPECT_LT(Vec2::Distance(piece->LocalPosition(), {}), 0.01f);
        EXPECT_EQ(piece->Parent()->Get<Animator>()->speed, 1);
    }
    EXPECT_EQ(play.Heard("wrong"), 2);

    play.Drag(piece, game->CorrectParent->Child(shape));
    // The reference turns false because a rightly placed piece is destroyed.
    EXPECT_FALSE(piece);
    play.Tap(other);
    // The three drags account for all of these; the tap on the held back piece adds none.
    EXPECT_EQ(play.Heard("mover"), 3);
    EXPECT_TRUE(play.WaitUntil([&] { return play.CanTouch(other); }, 1));

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("correct"), 6);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(VikingShip, CasesNameTheShapeOfTheirPiecesAndAnimalsAnswerOnceATouch) {
    Play play(VIKING, {.seed = 2});
    const auto game = play.The<VikingGame>();
    for (const auto& piece : play.All<VikingTouchSystem>()) {
        const std::string shape = VikingGameSoundNames::OfShape(piece->_correctIndex);
        EXPECT_THAT(piece->Name(), testing::HasSubstr(shape));
        const int heard = play.Heard(shape);
        play.Hold(play.Find("case_" + shape), 0.3f);
        // One more than before, although the touch lasts 0.3.
        EXPECT_EQ(play.Heard(shape), heard + 1);
    }
    for (const int side : {0, 1, 0})
        play.Hold(game->AnimalsAnimParent[side], 0.3f);
    // Side 0 is held twice and side 1 once.
    EXPECT_EQ(play.Heard("yihee"), 2);
    EXPECT_EQ(play.Heard("giggle"), 1);
}

}
}
