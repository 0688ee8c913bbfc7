/*
 * Plays the object puzzle with a bus and a lion, checking where parts fit, what the hint button
 * changes and that the ending is reached. Parts and outlines are matched by their index in the
 * manager's two lists.
 */
#include "games/puzzle/object/object_puzzle_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ObjectParts;

TEST(ObjectPuzzle, APartFitsOnlyItsOwnOutlineAndTheHintShowsTheRest) {
    Play play("entry:Puzzle_Obj_Bus", {.language = "ko"});
    const auto game = play.The<ObjectPuzzleManager>();
    const auto wheel = game->objectPuzzleList[3];
    const auto outlines = game->targetPuzzleList;
    EXPECT_EQ(game->logo->Get<Image>()->sprite, game->board_Ko);
    play.Wait(0.5f);
    // The parts are locked at first, so the drags have to wait until 2.5 seconds in.
    EXPECT_FALSE(play.CanTouch(wheel));
    play.Wait(2);

    play.Drag(wheel, outlines[2]);
    play.Wait(0.2f);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_EQ(wheel->LocalPosition(), wheel->oldPos);
    play.Drag(wheel, outlines[3]);
    play.Wait(0.2f);
    // A placed part is gone, and its Ref tests false.
    EXPECT_FALSE(wheel);

    // The first tap on the hint fades the open outlines to 0.2 with the logo hidden; the second
    // clears them and shows the logo. The filled outline stays opaque.
    for (const float alpha : {0.2f, 0.0f}) {
        play.Tap(game->HintBtn);
        EXPECT_EQ(outlines[2]->Get<Image>()->color.a, alpha);
        EXPECT_EQ(outlines[3]->Get<Image>()->color.a, 1);
        EXPECT_EQ(game->logo->IsActive(), alpha == 0);
    }
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_EQ(play.Heard("fx_bus") + play.Heard("bgm_vehicle"), 2);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(ObjectPuzzle, NeitherHomeNorAMissingClipKeepsTheEndingAway) {
    Play play("entry:Puzzle_Obj_Lion");
    const auto game = play.The<ObjectPuzzleManager>();
    game->fx_clip = nullptr;
    game->DoHomeBtn();
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::ElementsAre(testing::HasSubstr("SubObjectPuzzleScene")));
}

}
}
