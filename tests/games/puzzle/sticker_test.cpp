/*
 * Plays sticker boards and checks the placing of stickers, the guiding hand, the washing lines and
 * the order of boards. Some tests only drag and then inspect the manager. The others pass a
 * callback that runs after each frame, because what they check is on screen for a moment or has to
 * hold throughout. Such a callback writes to locals declared before the Play, so that they outlive
 * it.
 */
#include "games/puzzle/sticker/piece_puzzle_game_framework.h"
#include "games/puzzle/sticker/sticker_puzzle.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Sticker;

TEST(Sticker, OnlyLettingGoOnItsOwnShapePlacesIt) {
    Play play("entry:PIECE_PUZZLE_GAME_SEA");
    play.Wait(0.2f);
    const auto manager = play.The<StickerPuzzleGameManager>();
    const auto sticker = play.All<StickerPuzzle>()[1];
    const auto shapes = play.All<StickerTargetPuzzle>();
    const Vec2 slot = sticker->Position();
    const float trayHeight = manager->puzzleParent->Height();

    play.Press(sticker);
    play.MoveTo(shapes[1], 0.3f);
    // Resting on its own shape must not place the sticker. Unlike a jigsaw piece, it is judged
    // where it is let go, here on another shape.
    play.Wait(0.3f);
    play.MoveTo(shapes[2], 0.3f);
    play.Release();
    play.Wait(0.5f);
    EXPECT_FALSE(sticker->isCorrect);
    EXPECT_EQ(play.Heard("wrong"), 1);
    EXPECT_LT(Vec2::Distance(sticker->Position(), slot), 0.05f);

    play.Drag(sticker, shapes[1]);
    play.Wait(0.1f);
    EXPECT_TRUE(sticker->isCorrect && manager->scrollRect->vertical);
    EXPECT_EQ(shapes[1]->Get<Image>()->color, Color::WHITE);
    // The tray loses the sticker's height and one spacing.
    EXPECT_NEAR(manager->puzzleParent->Height(), trayHeight - sticker->height - manager->spacing, 0.1f);
}

TEST(Sticker, TheGuideDragsFromTheFirstStickerToItsShapeOnAnyScreen) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
        // Where the hand is first and last seen in its first drag.
        std::optional<Vec2> start, end;
        // Set when the hand hides after having been seen, so that a later drag of the guide can't
        // overwrite the two points.
        bool done = false;
        const auto watch = [&](Play&) {
            const auto guide = Scenes::Find("Guide");
            if (done || !guide)
                return;
            const auto hand = guide->Child(0);
            // The first visible frame sets start and each later one moves end, which finally holds
            // the last place seen. A hand that is hidden from the outset leaves done false.
            if (hand->IsActive())
                (start ? end : start) = Vec2(hand->Position());
            else
                done = start.has_value();
        };
        Play play("entry:PIECE_PUZZLE_GAME_SEA", {.width = width, .height = height, .afterFrame = watch});
        play.Wait(3);
        const auto first = [](const auto& piece) { return piece->puzzleIdx == 0; };
        const auto sticker = play.All<StickerPuzzle>().Find(first);
        const auto shape = play.All<StickerTargetPuzzle>().Find(first);
        // The end exists only if the hand was visible in at least two frames.
        ASSERT_TRUE(done && end);
        EXPECT_LT(Vec2::Distance(*start, Vec2(sticker->Position())), 0.5f) << width;
        EXPECT_LT(Vec2::Distance(*end, Vec2(shape->Position())), 0.2f) << width;
    }
}

TEST(Sticker, TheWashingLinesRunFromTheLeftEdgeToTheTrayOnEveryBoardAndScreen) {
    for (const auto [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}, {3000, 1000}}) {
        // In every frame of the three boards, nothing of a line lies under the tray's page.
        int frames = 0, faults = 0;
        const auto watch = [&](Play&) {
            const auto page = Scenes::Find("Panel");
            const auto lines = Scenes::FindAllWhere([](const SceneObject& object) { return object.name == "Line"; });
            // Frames without the page or without both lines, as between boards, can't be judged
            // and are not counted.
            if (!page || lines.Count() != 2)
                return;
            ++frames;
            const Rect tray = page->Get<UiRect>()->ScreenRect();
            for (const auto& line : lines) {
                const Rect seen = line->Get<UiRect>()->ScreenRect();
                // A line may start left of the screen but not right of its edge, and must end
                // within one pixel of the tray. With the tray at 800, an end at 800.5 passes and
                // one at 802 is a fault.
                faults += seen.x > 0 || std::abs(seen.x + seen.width - tray.x) > 1;
            }
        };
        Play play("entry:PIECE_PUZZLE_GAME_CLOTHES", {.width = width, .height = height, .afterFrame = watch});
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // Without this, a run in which the lines were never found would pass with no faults.
        EXPECT_GT(frames, 600);
        EXPECT_EQ(faults, 0) << width;
    }
}

TEST(Sticker, ATopicPlaysItsThreeBoardsToItsMusic) {
    List<std::string> boards;
    Play play("entry:PIECE_PUZZLE_GAME_ANIMAL", {.afterFrame = [&](Play&) {
                  // Instance can be empty before the game is up. A name is added only when first
                  // seen, so the list keeps the order of the boards.
                  const auto game = *PiecePuzzleGameFramework::Instance;
                  if (game && game->mainGameCanvas && !boards.Contains(game->mainGameCanvas->name))
                      boards.Add(game->mainGameCanvas->name);
              }});
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(boards, testing::ElementsAre("Board 6(Clone)", "Board 7(Clone)", "Board 8(Clone)"));
    // Three boards need two page turns, while the music starts just once.
    EXPECT_EQ(play.Heard("turn"), 2);
    EXPECT_EQ(play.Heard("piece_bgm_animal"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
