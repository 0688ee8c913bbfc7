/*
 * Plays two slot scenes by touch and checks how reels part, match, glide and settle. Each test
 * waits for Ready before it touches a reel, then judges by positions and by sounds. Heard counts
 * over the whole play, so a count that stays at 1 proves that nothing sounded again.
 */
#include "tests/games/dinosaur/slot_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::Slot;

bool Ready(const Ref<GameSlot>& game) {
    return game->slots[0]->interactable && !game->IsSlotsSelfMoving();
}

List<int> Shown(const Ref<GameSlot>& game) {
    List<int> shown;
    // A reel without a current picture gives -1, so the check for values of 0 or more also proves
    // that every reel is at rest.
    for (const auto& reel : game->slots)
        shown.Add(reel->currentIndex().value_or(-1));
    return shown;
}

TEST(DinoSlot, EachSpinPartsTheReelsAndOnlyANewLineUpCounts) {
    Play play("entry:SlotDino01");
    const auto game = play.The<GameSlot>();
    ASSERT_TRUE(play.WaitUntil([&] { return Ready(game); }));
    const List<int> parted = Shown(game);
    EXPECT_THAT(parted, testing::Each(testing::Ge(0)));
    // A set drops duplicates, so equal sizes mean that no two reels show the same picture.
    EXPECT_EQ(std::set<int>(parted.begin(), parted.end()).size(), std::size_t(parted.Count())) << "reels alike";

    const int first = parted[0];
    LineUp(play, game, first);
    play.Wait(0.1f);
    EXPECT_EQ(play.Heard("match"), 1);
    EXPECT_FALSE(game->slots[0]->interactable);
    // Time for the matched picture to reach its target's place, compared in x and y only.
    play.Wait(1.1f);
    const Vec3 result = game->matchResults[first]->Owner()->Position(),
               place = game->matchTargets[first]->Owner()->Position();
    EXPECT_NEAR(Vec2::Distance({result.x, result.y}, {place.x, place.y}), 0, 0.01f);
    EXPECT_FALSE(game->matchTargets[first]->Owner()->IsActive());
    EXPECT_FALSE(Unmatched(game).Contains(first));

    ASSERT_TRUE(play.WaitUntil([&] { return Ready(game); }));
    LineUp(play, game, first);
    play.Wait(0.5f);
    EXPECT_EQ(play.Heard("match"), 1) << "a picture matched twice";
    EXPECT_TRUE(game->slots[0]->interactable);

    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("match"), game->containerLength);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(DinoSlot, AHeldReelHasNoPictureAndAFlickGlidesOnThenSpringsOntoOne) {
    Play play("entry:SlotDino02");
    const auto game = play.The<GameSlot>();
    ASSERT_TRUE(play.WaitUntil([&] { return Ready(game); }));
    const auto reel = game->slots[1];
    const Vec3 line = reel->Owner()->Position();

    play.Press(Aim::World(line));
    play.MoveTo(Aim::World(line + Vec3(0, 0.5f, 0)), 0.2f);
    EXPECT_FALSE(reel->currentIndex()) << "held";
    // 2 units in 0.1 seconds, against 0.5 in 0.2 before: the finger is still fast when it lifts,
    // which makes the reel glide.
    play.MoveTo(Aim::World(line + Vec3(0, 2.5f, 0)), 0.1f);
    play.Release();
    play.Frame();
    EXPECT_EQ(play.Heard("scroll_u"), 1);
    EXPECT_TRUE(reel->selfMoving());
    EXPECT_FALSE(reel->currentIndex()) << "gliding";
    const float before = reel->conatainerIndexMap[0]->Owner()->Position().y;
    play.Frame();
    EXPECT_NE(reel->conatainerIndexMap[0]->Owner()->Position().y, before) << "it stopped with the finger";

    ASSERT_TRUE(play.WaitUntil([&] { return reel->currentIndex().has_value(); }, 3));
    EXPECT_NEAR(reel->GetCurrentImage()->Owner()->Position().y, line.y, 0.02f);

    play.Press(Aim::World(line));
    play.Wait(0.5f);
    play.Release();
    play.Frame();
    EXPECT_EQ(play.Heard("scroll_d"), 1) << "a still finger is a flick down";
}

}
}
