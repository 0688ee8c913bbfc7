/*
 * Checks how directions are read from a road map, how cards move the character, and when the hint
 * shows. The first entry of _correctDirectionList is the direction wanted now, and a right card
 * takes it off the list. CardFor reads that entry anew on each call, so it follows the game from
 * step to step.
 */
#include "games/puzzle/coding/coding_game.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace GVTCodingGame;

// With `right` false it gives a card of any other direction. The list must not be empty, as its
// first entry is read.
Ref<GVTCodingDirectionObject> CardFor(Play& play, bool right) {
    const MoveDir wanted = play.The<GVTCodingGameManager>()->_correctDirectionList.First();
    return play.All<GVTCodingDirectionObject>().Find(
        [&](const auto& card) { return (card->_buttonDirection == wanted) == right; });
}

TEST(Coding, TheWalkFollowsTheRoadAndEndsEvenOnARing) {
    using enum TileType;
    // Each walk starts at row 1, column 0. In the first case it goes right twice to Corner_BR, up
    // to Corner_TL and right to the last column, hence RRUR. In the fourth, Corner_BL has no
    // opening towards the start, so there is no move. The last is a closed ring of four tiles,
    // where the walk stops after going round twice.
    const struct {
        List<TileType> top, bottom;
        std::string directions;
    } cases[] = {
        {{Empty, Empty, Corner_TL, Straight_H}, {Start, Straight_H, Corner_BR, Empty}, "RRUR"},
        {{Empty, Corner_TR, Empty, Empty}, {Start, Straight_H, Straight_H, End}, "RU"},
        {{Straight_V, Empty, Empty, Empty}, {Start, End, Empty, Empty}, ""},
        {{Empty, Corner_TL, Corner_TR, Empty}, {Start, Corner_BL, Corner_BR, Empty}, ""},
        {{Corner_TL, Corner_TR, Empty, Empty}, {Corner_BL, Corner_BR, Empty, Empty}, "URDLURDL"},
    };
    Play play("entry:Coding_GVT");
    for (const auto& each : cases) {
        PlaneMapData map{2, 4, List<PlaneMapRow>::Filled(2)};
        map.rows[0].columns = each.top;
        map.rows[1].columns = each.bottom;
        std::string walked;
        // The letters follow the order of MoveDir, so 0 gives L and 3 gives D; a change to that
        // order must be made here too.
        for (const MoveDir direction : play.The<GVTCodingGameManager>()->CorrectDirListSetting({1, 0}, map))
            walked += "LRUD"[int(direction)];
        EXPECT_EQ(walked, each.directions);
    }
}

TEST(Coding, OnlyTheRightArrowMovesTheCharacterAndCardsRestWhileItWalks) {
    Play play("entry:Coding_GVT");
    const auto game = play.The<GVTCodingGameManager>();
    play.Wait(2.5f);
    const int steps = game->_correctDirectionList.Count();
    const Vec3 start = game->_game_GVT_Tran->Position();

    play.Drag(CardFor(play, false), game->_correctQuestionBoxObj);
    play.Wait(2);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_EQ(game->_game_GVT_Tran->Position(), start);

    play.Drag(CardFor(play, true), game->_correctQuestionBoxObj);
    // Comes while the character is still walking from the first card, so the two drags together
    // use up one step only.
    play.Drag(CardFor(play, true), game->_correctQuestionBoxObj);
    play.Wait(2);
    EXPECT_EQ(game->_correctDirectionList.Count(), steps - 1);
    EXPECT_NE(game->_game_GVT_Tran->Position(), start);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("reaction"), 1);
    // Each step has one reaction: "reaction" once, "reaction_everytime" for all the others.
    EXPECT_EQ(play.Heard("reaction_everytime"), steps - 1);
}

TEST(Coding, TheHintLeadsFromTheRightCardToTheBoxUntilATouch) {
    Play play("entry:Coding_GVT");
    const auto game = play.The<GVTCodingGameManager>();
    // Compares in two dimensions, with the hint's own offset added to the place.
    const auto pointsAt = [&](Vec3 place) {
        return Vec2::Distance(game->_tutorial_Tran->Position(), place + game->_tutorial_offset) < 0.01f;
    };
    play.Wait(1.9f + 6.3f);
    // Still hidden at 8.2 and shown by 8.7, first at the card and 2 later at the box.
    EXPECT_FALSE(game->_tutorial_Obj->IsActive());
    play.Wait(0.5f);
    EXPECT_TRUE(game->_tutorial_Obj->IsActive() && pointsAt(CardFor(play, true)->Position()));
    play.Wait(2);
    EXPECT_TRUE(pointsAt(game->_correctQuestionBoxTran->Position()));
    play.Tap(Aim::Share({0.5f, 0.5f}));
    play.Wait(6);
    // The touch hid the hint and started the wait again; 6 is too short for it to return.
    EXPECT_FALSE(game->_tutorial_Obj->IsActive());
}

TEST(Coding, ThereIsNoHintWithoutACardOfTheExpectedDirection) {
    Play play("entry:Coding_GVT");
    const auto game = play.The<GVTCodingGameManager>();
    // Hidden cards are included, so every card is set: those of the wanted direction off, all
    // others on.
    for (const auto& card : game->GetAllInChildren<GVTCodingDirectionObject>(Hidden::Include))
        card->SetActive(card->_buttonDirection != game->_correctDirectionList.First());
    // Longer than the 8.7 by which the hint shows when there is a card to point at.
    play.Wait(10);
    EXPECT_FALSE(game->_tutorial_Obj->IsActive());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
