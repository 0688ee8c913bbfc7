/*
 * Drives the lettering boards with taps, swipes and traces and checks what is stored, heard and
 * shown afterwards. Most tests open a board by its entry, jump to a step and trace the strokes
 * offered there one by one. Steps run through the whole board while the Store keys count items, so
 * with two steps to an item, step 23 belongs to item 11. Each play must be given time to settle
 * after a jump before the new letter is read.
 */
#include "games/tracing/lettering/board_popups.h"
#include "games/tracing/lettering/game_lettering.h"
#include "tests/games/tracing/lettering_hands.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Lettering;

// Asks for the stroke again once the wait is over, so the caller gets the guide points as they are
// then, in tracing order.
List<Ref<SceneObject>> AwaitStroke(Play& play) {
    play.ExpectSoon([] { return !OfferedStroke().Empty(); }, "a stroke is offered");
    return OfferedStroke();
}

void JumpTo(Play& play, int step) {
    play.The<LetterManager>()->GoToTheTracing(step);
    play.Wait(0.2f);
}

// The number of strokes is read once, before the first is traced; each pass then waits until the
// next stroke is offered. A positive or negative aside moves the finger off the middle line.
void TraceStep(Play& play, float aside = 0) {
    for (int left = play.The<LetterUIManager>()->guidePointList.Count(); left > 0; --left)
        TraceGuides(play, AwaitStroke(play), aside);
}

// One child of the line's object is not counted as a dot, hence the subtraction.
int DotCount(Play& play) {
    return play.The<LineRendererAttribute>()->Owner()->ChildCount() - 1;
}

TEST(Lettering, EveryItemCanBeWrittenOffItsMiddleLine) {
    for (const char* entry : {"AlphabetUpper", "AlphabetLower", "Number", "Animal", "Shape"}) {
        for (const float aside : {-0.3f, 0.3f}) {
            Play play(std::string("entry:Lettering") + entry);
            const Board& board = BOARDS[play.The<LetterManager>()->gameType];
            for (int item = 0; item < board.items; ++item) {
                // Goes straight to the item's last step, as finishing that one marks the item
                // done: item 3 with two steps gives step 7.
                JumpTo(play, (item + 1) * board.stepsPerItem - 1);
                TraceStep(play, aside);
                EXPECT_TRUE(board.IsDone(item)) << entry << " " << item << " " << aside;
            }
            // The fallback of -1 tells a missing key from a stored 0, which is where the board
            // resumes once its last item is written.
            EXPECT_EQ(Store::GetInt(board.ResumeKey(), -1), 0);
        }
    }
}

TEST(Lettering, OnlyWritingSavesAndTheNextLaunchGoesOnFromThere) {
    // Declared before both launches and outlives them, so the second one finds what the first one
    // stored.
    const TempDir folder;
    const auto launch = [&] { return Play("entry:LetteringAlphabetUpper", {.dataDir = folder.Path()}); };
    {
        Play play = launch();
        EXPECT_EQ(SoundPlayer::Instance()->bgmAudioSource()->Clip()->name, "bgm_02");
        TraceStep(play);
        ASSERT_TRUE(play.WaitUntil([&] { return play.The<LetterManager>()->letterIndex == 1; }));
        EXPECT_EQ(play.Heard("A"), 1);
        // The first of A's two steps is written, which moves the play on but does not yet mark the
        // item as done.
        EXPECT_FALSE(Store::HasKey("AlphabetUpper0"));
        play.Wait(0.2f);
        TraceStep(play);
    }
    {
        Play play = launch();
        EXPECT_EQ(play.The<LetterManager>()->letterIndex, 2);
        EXPECT_EQ(Store::GetInt("AlphabetUpper0"), 1);
        // Twenty-six letters of two steps are steps 0 to 51, so 52 lies past the end and the next
        // launch starts over at 0.
        Store::SetInt("AlphabetUpperFinish", 52);
    }
    EXPECT_EQ(launch().The<LetterManager>()->letterIndex, 0);
}

TEST(Lettering, TheLastStepLeadsToTheFirstItemThatIsNotDone) {
    Play play("entry:LetteringNumber");
    // Leaves items 3 and 9 open. Step 19 is the last of item 9, so tracing it leaves item 3 alone,
    // whose first step is 6.
    for (const int item : {0, 1, 2, 4, 5, 6, 7, 8})
        Store::SetInt(Format("Number{}", item), 1);
    JumpTo(play, 19);
    TraceStep(play);
    play.Wait(4);
    EXPECT_EQ(play.The<LetterManager>()->letterIndex, 6);
    EXPECT_FALSE(play.Ended());
}

TEST(Lettering, MusicAndBackgroundAlternateFromNumberToNumber) {
    Play play("entry:LetteringNumber");
    const Ref<Image> background = play.The<GameLettering>()->m_bgSprite;
    const std::string first = background->sprite->name;
    // The music goes by the item: steps 6 and 7 are item 3, 8 and 9 are item 4, 18 is item 9. A
    // jump to an item's second step leaves the background as it was, so step 9 still shows that of
    // item 3 and step 8 brings the first one back.
    for (const auto& [step, music, isFirst] : {std::tuple{6, "bgm_02", false},
                                               {7, "bgm_02", false},
                                               {9, "bgm_01", false},
                                               {8, "bgm_01", true},
                                               {18, "bgm_02", false}}) {
        JumpTo(play, step);
        EXPECT_EQ(SoundPlayer::Instance()->bgmAudioSource()->Clip()->name, music) << step;
        EXPECT_EQ(background->sprite->name == first, isFirst) << step;
    }
}

TEST(Lettering, SwipesAcrossTheMiddleChangeTheStep) {
    Play play("entry:LetteringShape");
    const auto manager = play.The<LetterManager>();
    // Each swipe starts from the step the one before it left. Going back from step 0 stays there,
    // and a swipe that ends at 0.5 is too short to count although it crosses the middle.
    for (const auto& [from, to, step] : {std::tuple{2.0f, -2.0f, 0}, {-2, 0.5f, 0}, {-2, 2, 1}, {2, -2, 0}}) {
        SwipeBackground(play, from, to);
        play.Wait(0.2f);
        EXPECT_EQ(manager->letterIndex, step) << from << " to " << to;
    }
    EXPECT_EQ(play.Heard("opening02"), 1);

    // Two changes of step follow each other without a wait between them, and still one letter
    // object may remain.
    manager->GoToNextStep();
    JumpTo(play, 4);
    EXPECT_EQ(manager->gameObj->ChildCount(), 1);
}

TEST(Lettering, ThePencilStartsAStrokeAgainWhenItLeavesTheLetterOrSkipsAPoint) {
    Play play("entry:LetteringAlphabetUpper");
    JumpTo(play, 23); // L
    // A first touch between the points has no line to draw on yet.
    auto stroke = AwaitStroke(play);
    const Vec3 between = (stroke[2]->Position() + stroke[3]->Position()) / 2;
    play.Trace({Aim::World(between), Aim::World(between + Vec2(0.3f, 0.0f))});
    EXPECT_GT(DotCount(play), 0);
    TraceGuides(play, stroke);
    // Counts the dots of the finished first stroke. A second stroke that is broken off must lose
    // its own dots and bring the count back to this.
    const int kept = DotCount(play);

    stroke = AwaitStroke(play);
    // Runs on from the third point to two units above it, off the letter.
    play.Trace({stroke[0], stroke[2], Aim::World(stroke[2]->Position() + Vec2(0, 2))});
    EXPECT_EQ(play.Heard("area_out"), 1);
    EXPECT_EQ(DotCount(play), kept);
    EXPECT_EQ(AwaitStroke(play), stroke);
    EXPECT_EQ(Vec2(play.Find("Cursor")->Position()), Vec2(stroke[0]->Position()));

    // Starts at the third point with the first two untouched, which breaks the stroke off as
    // leaving the letter does.
    TraceGuides(play, {stroke[2], stroke[3]});
    EXPECT_EQ(play.Heard("area_out"), 2);
    TraceGuides(play, AwaitStroke(play));
    EXPECT_EQ(Store::GetInt("AlphabetUpper11"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(Lettering, TheLadybirdIgnoresPointsOutOfTurnAndKeepsToItsLine) {
    Play play("entry:LetteringNumber");
    const auto stroke = AwaitStroke(play);
    const auto engine = play.The<LetterGameManager>();
    // Point 2 comes while point 1 is due, so the index stays at 1 until point 1 itself is touched.
    for (const auto& [point, reached] : {std::pair{0, 1}, {2, 1}, {1, 2}}) {
        play.Trace({stroke[point]});
        EXPECT_EQ(engine->colliderIndex, reached);
    }

    // The cursor and its target; where a finger at (2, 0) takes it. The last has a slope of nothing even when nudged.
    for (const auto& [cursor, target, after] : {std::tuple<Vec2, Vec2, Vec2>{{0, 0}, {1, 1}, {0.5f, 0.5f}},
                                                {{0, 0}, {0, 0}, {0.5f, 0.5f}},
                                                {{0, 0}, {0.0f, 0.1f}, {0, 0}}}) {
        // On the line through (0, 0) and (1, 1) the point nearest to (2, 0) is (1, 1), and the
        // cursor ends halfway there. A target on the cursor gives no direction and ends like a
        // slope of one.
        engine->cursor->SetPosition(cursor);
        engine->targetPoint = target;
        engine->MoveCursor(2, 0, 0);
        EXPECT_EQ(Vec2(engine->cursor->Position()), after);
    }
}

TEST(Lettering, ThePopupLightsWhatIsDoneAndJumpsToAnItem) {
    Play play("entry:LetteringNumber");
    // Stored while the board is already up, so the popup has to read the Store later than the
    // launch.
    Store::SetInt("Number1", 1);
    const auto manager = play.The<LetterManager>();
    const Ref<SceneObject> popup = play.The<LetteringTracingBoardBtnManager>()->boardPopups[Board::NUMBERS];
    play.Wait(0.1f);
    for (const bool shown : {true, false, true}) {
        play.Tap(play.Find("BtnBoard"));
        EXPECT_EQ(popup->IsActive(), shown);
    }
    EXPECT_NE(popup->Child(0)->Child(0)->Get<Image>()->color, Color::WHITE);
    EXPECT_EQ(popup->Child(1)->Child(0)->Get<Image>()->color, Color::WHITE);
    // A drag while the popup is open must not change the step behind it.
    play.Drag(Aim::Share({0.03f, 0.2f}), Aim::Share({0.03f, 0.8f}));
    EXPECT_EQ(manager->letterIndex, 0);

    // Child 3 stands for item 3, which begins at step 6.
    play.Tap(popup->Child(3));
    play.Wait(0.2f);
    EXPECT_EQ(manager->letterIndex, 6);
    EXPECT_FALSE(popup->IsActive());
}

TEST(Lettering, TheStartScreenShowsItsBoardAndLeadsBackToTheLauncher) {
    Play play("entry:LetteringShape");
    // The screen is put together by hand with its three parts hidden, so a part that is active
    // afterwards was shown by ShowTracingBoard.
    const auto screen = SceneObject::Create("CoreUI")->Add<CoreUI>();
    for (Ref<SceneObject>* part : {&screen->boardpopup, &screen->numberPopup, &screen->animalPopup}) {
        *part = SceneObject::Create("part");
        (*part)->SetActive(false);
    }
    screen->tracingType = TracingType::Animal;
    screen->ShowTracingBoard();
    EXPECT_TRUE(screen->boardpopup->IsActive() && screen->animalPopup->IsActive() && !screen->numberPopup->IsActive());

    screen->LoadMain();
    play.Wait(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");
    EXPECT_FALSE(SoundPlayer::Instance()->bgmAudioSource()->IsPlaying());
}

}
}
