#include "games/park/balloon/balloon_game.h"
#include "games/park/cookie/cookie_game.h"
#include "games/park/duck/duck_game.h"
#include "games/park/ferris/ferris_wheel_game.h"
#include "games/park/icecream/ice_cream_game.h"
#include "games/park/viking/viking_game.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Park;

// The voices are chosen by a constant's name that is made while the game runs, so every constant of these classes,
// the first and the last of each list too, must be found by its name.
TEST(ParkNames, EveryConstantIsFoundByTheNameThatIsBuiltForIt) {
    struct Case {
        std::string found, expected;
    };
    const List<Case> cases = {
        {DuckPond::DuckGameSoundName::OfColor(0), "blue"},
        {DuckPond::DuckGameSoundName::OfColor(6), "yellow"},
        {DuckPond::DuckGameSoundName::Named("TOBREK"), "touch tobrek_game1"},
        {Ferris::FerrisGameSoundNames::OfColor(0), "red"},
        {Ferris::FerrisGameSoundNames::OfColor(5), "purple"},
        {Ferris::FerrisGameSoundNames::Named("APPEAR_BEARS"), "bopbop"},
        {Viking::VikingGameSoundNames::OfShape(0), "pentagon"},
        {Viking::VikingGameSoundNames::OfShape(5), "star"},
        {BalloonSizes::BalloonGameSoundNames::Named(Format("{0}_{1}", "small", 1)), "small_balloon"},
        {BalloonSizes::BalloonGameSoundNames::Named(Format("{0}_{1}", "big", 0)), "big"},
        {CookieFeeding::CookieGameSoundNames::Named(Format("RIGHT_RANDOM_{0}", 0)), "bite_2"},
        {CookieFeeding::CookieGameSoundNames::Named(Format("RIGHT_RANDOM_{0}", 2)), "cookie_2"},
        {CookieFeeding::CookieGameSoundNames::Named("ENDING_SOUND"), "ending_game5"},
        {IceCreamCone::IceCreamGameAnimNames::OfScoop(1), "ani_correct_2floor"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.found, each.expected);

    EXPECT_THROW(DuckPond::DuckGameSoundName::OfColor(7), Error);
    EXPECT_THROW(Viking::VikingGameSoundNames::Named("LOCSOUND_"), Error);
}

}
}
