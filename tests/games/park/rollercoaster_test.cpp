/*
 * Checks that a piece stays only on its own seat and that filling all three seats brings three
 * more pieces, then plays on to the end. Pieces and seats are paired by the sprite name of the
 * seat's mark.
 */
#include "games/park/rollercoaster/roller_coaster_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace RollerCoaster;
using Piece = RollerCoasterTouchSystem;

TEST(RollerCoaster, OnlyItsOwnSeatKeepsAPieceAndAFullTrainBringsTheNext) {
    Play play("entry:ShapesColors_RollerCoaster");
    play.Wait(2);
    const auto seat = [&](int k) { return play.Find("trains")->Child(k)->Child(0); };
    const auto riderOf = [&](int k) {
        const std::string mark = Park::PictureOf(seat(k)->FindDeep("mark"))->sprite->name;
        return AwaitPiece<Piece>(play, [&](const auto& it) { return "img_" + it->_soundName == mark; });
    };

    const auto piece = riderOf(0);
    const Vec3 home = piece->Position();
    // Empty ground is silent, while another seat and another piece each add a "boing", so the
    // totals run 0, 1, 2.
    for (const auto& [place, boings] : {std::pair{Nowhere(), 0}, {Aim(seat(1)), 1}, {Aim(riderOf(1)), 2}}) {
        play.Drag(piece, place);
        EXPECT_LT(Vec2::Distance(piece->Position(), home), 0.01f);
        EXPECT_EQ(play.Heard("boing"), boings);
    }
    // Named once for each of the three drags so far.
    EXPECT_EQ(play.Heard(piece->_soundName), 3);

    for (const int k : {0, 1, 2})
        play.Drag(riderOf(k), seat(k));
    EXPECT_EQ(piece->Parent(), seat(0)->Child(0));
    EXPECT_FALSE(play.CanTouch(piece));
    play.Wait(1.5f);
    // The next three pieces arrive between 1.5 and 1.9 after the last drop.
    EXPECT_EQ(play.All<Piece>().Count(), 3);
    play.Wait(0.4f);
    EXPECT_EQ(play.All<Piece>().Count(), 6);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("star_dling"), 9);
    EXPECT_EQ(play.Heard("chug_fast"), 2);
    EXPECT_EQ(play.Heard("chug"), 4);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
