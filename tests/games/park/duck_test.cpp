/*
 * Watches what the pond sends out, then what becomes of ducks that are missed, put in a wrong
 * basket or put in a full one. Ducks keep swimming while a test runs, so AwaitDuck hands out only
 * those between x = 0 and 8, with room left to drag them.
 */
#include "games/park/duck/floaters.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace DuckPond;

constexpr const char* DUCK = "entry:ShapesColors_Duck";

Ref<DuckTouchSystem> AwaitDuck(Play& play, int color) {
    return AwaitPiece<DuckTouchSystem>(play, [&](const auto& duck) {
        return duck->_correctIndex == color && duck->Position().x > 0 && duck->Position().x < 8;
    });
}

TEST(DuckPond, SpawnsShareTheLanesAndMixTheColours) {
    Play play(DUCK);
    const auto game = play.The<DuckGame>();
    List<Ref<SceneObject>> seen;
    std::string lanes, kinds;
    play.WaitUntil(
        [&] {
            for (const auto& lane : game->line) {
                for (const auto& floater : lane->Children().Where([&](const auto& it) { return !seen.Contains(it); })) {
                    // Remembering each floater keeps it from being counted again on the next look,
                    // and shows later which ones are gone.
                    seen.Add(floater);
                    lanes += std::to_string(game->line.IndexOf(lane));
                    const auto duck = floater->Get<DuckTouchSystem>();
                    kinds += duck ? std::to_string(game->colorIndex.IndexOf(duck->_correctIndex)) : "x";
                }
            }
            return seen.Count() == 60;
        },
        70);

    ASSERT_EQ(lanes.size(), 60u);
    // Each three spawns in a row use each lane once: "021102" passes, "001122" does not.
    for (std::size_t i = 0; i < lanes.size(); i += 3)
        EXPECT_THAT(lanes.substr(i, 3), testing::UnorderedElementsAre('0', '1', '2'));
    // At least three ducks come before each wrong object, so "010x" fits and "01x" does not.
    EXPECT_THAT(kinds, testing::MatchesRegex("([01]{3,}x)+[01]*"));
    std::erase(kinds, 'x');
    // With the wrong objects taken out, a colour comes at most twice in a row.
    EXPECT_THAT(kinds, testing::Not(testing::ContainsRegex("000|111")));
    // A Ref to a destroyed floater is false, so this counts those of the 60 that still exist.
    EXPECT_LE(seen.CountIf([](const auto& floater) { return bool(floater); }), 11) << "they never leave the pond";
}

TEST(DuckPond, AMissedDuckSwimsOnButAWrongBasketSpendsIt) {
    Play play(DUCK);
    const auto game = play.The<DuckGame>();
    const auto duck = AwaitDuck(play, game->colorIndex[0]);
    const Vec3 from = duck->Position();
    const float began = Time::Now();
    play.Drag(duck, Nowhere());
    play.Wait(0.5f);
    // The time of the drag is included: a duck let go is where it would have been had it swum on
    // at 4 a second.
    EXPECT_NEAR(duck->Position().x, from.x - 4 * (Time::Now() - began), 0.2f);
    EXPECT_EQ(duck->Position().y, from.y);
    EXPECT_EQ(play.Heard("wrong"), 0);

    // Another duck is no basket, so this drop is a miss too and the duck must survive it.
    play.Drag(duck, AwaitPiece<DuckTouchSystem>(play, [&](const auto& other) { return other->Position().x > from.x; }));
    play.Wait(0.7f);
    ASSERT_TRUE(duck);
    EXPECT_EQ(duck->Position().y, from.y);

    const auto spent = AwaitDuck(play, game->colorIndex[0]);
    play.Drag(spent, game->baskets[1]);
    // The spent duck cannot be caught again while it is on its way out.
    EXPECT_FALSE(play.CanTouch(spent));
    play.Wait(0.7f);
    EXPECT_FALSE(spent);
    // One splash for each of the three drops: on nothing, on a duck, in the wrong basket.
    EXPECT_EQ(play.Heard("splash"), 3);
    EXPECT_EQ(game->correctCount, 0);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(DuckPond, AFullBasketWelcomesItsColourWithoutCounting) {
    Play play(DUCK);
    const auto game = play.The<DuckGame>();
    for (int i = 0; i < 5; ++i)
        play.Drag(AwaitDuck(play, game->colorIndex[0]), game->baskets[0]);
    EXPECT_EQ(play.Heard("right"), 5);
    // Five drops and one more that no drop caused.
    EXPECT_EQ(play.Heard(DuckGameSoundName::OfColor(game->colorIndex[0])), 1 + 5);
    play.Drag(AwaitDuck(play, game->colorIndex[1]), game->baskets[0]);
    EXPECT_EQ(play.Heard("wrong"), 1);
    // The fifth duck was welcomed but found the four places taken, and the wrong colour adds
    // nothing.
    EXPECT_EQ(game->correctCount, 4);

    const auto crab = AwaitPiece<DuckWrongObject>(play, [](const auto& it) { return it->Position().x > 5; });
    play.Tap(crab);
    play.Tap(crab);
    play.Wait(2.5f);
    EXPECT_FALSE(crab);
    // The second tap on the same crab is not answered.
    EXPECT_EQ(play.Heard(DuckGameSoundName::TOBREK), 1);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(game->correctCount, 8);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
