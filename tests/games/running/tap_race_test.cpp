/*
 * Checks the tap race from the choice of a card to the result board. StartWith goes before the
 * taps on the water, because the start button cannot be touched until a card is chosen. The last
 * test runs no race and hands finishing times straight to the UI.
 */
#include "games/running/tap_race/running_framework.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace TapRace;

const Aim WATER = Aim::Share({0.75f, 0.4f});

// The number of the character type picks the child, so the cards must lie in the order of the
// enum.
void StartWith(Play& play, RunningGameCharacterType type) {
    play.Tap(play.Find("character_card_group")->Child(int(type)));
    play.Tap(play.Find("btn_start"));
    play.Wait(0.1f);
}

TEST(TapRace, StartNeedsACardAndTheHintShowsOnlyTheFirstTime) {
    // Both passes share this folder, which is how the second one knows that the hint has been
    // shown.
    const TempDir folder;
    for (const bool first : {true, false}) {
        Play play("entry:RunningShark", {.dataDir = folder.Path()});
        EXPECT_FALSE(play.CanTouch(play.Find("btn_start")));
        StartWith(play, RunningGameCharacterType::Crab);
        EXPECT_EQ(bool(Scenes::Find("TutorialRoot")), first);
        play.Tap(WATER);
        EXPECT_FALSE(Scenes::Find("TutorialRoot"));
        EXPECT_EQ(play.Heard("move"), 0) << "taps do not count during the countdown";
    }
}

TEST(TapRace, TapsAddSpeedAtEachCharactersPaceAndRestTakesItAway) {
    using enum RunningGameCharacterType;
    for (const auto& [type, delay, rate] : {std::tuple{Shark, 0.3f, 0.2f}, {Whale, 0.5f, 0.4f}, {Crab, 0.2f, 0.2f}}) {
        Play play("entry:RunningShark");
        StartWith(play, type);
        // The wait has to outlast the countdown, as taps made during it add no speed.
        play.Wait(3.6f);
        const auto racer = play.Find("ch_center")->Get<RunningInteractive>();
        for (int taps = 1; taps <= 10; ++taps) {
            // The second tap falls inside the character's delay and must add nothing. After ten
            // rounds the Shark is at 3.5 + 0.2 * 10 = 5.5 and the Whale at 7.5.
            play.Tap(WATER);
            play.Tap(WATER); // Too soon.
            play.Wait(delay);
            EXPECT_FLOAT_EQ(racer->GetSpeed(), 3.5f + rate * float(taps));
            // The fast run depends on the number of taps that counted, not on the speed: the Whale
            // reaches 5.5 at its fifth tap and is not fast yet, while the Shark is fast at 5.5.
            EXPECT_EQ(racer->anim->GetBool("isFast"), taps == 10);
        }
        play.Wait(4);
        EXPECT_FLOAT_EQ(racer->GetSpeed(), 3.5f);
        EXPECT_TRUE(racer->anim->IsInState("run"));
        EXPECT_NEAR(play.Find("UICamera")->Position().x, racer->GetMoveDistance() - 4, 0.001f);
    }
}

TEST(TapRace, TheTapEffectShowsUnderTheFingerButKeepsOffTheEdges) {
    Play play("entry:RunningShark");
    StartWith(play, RunningGameCharacterType::Crab);
    play.Wait(6);
    // In the second pair the finger is in the top left corner, and the effect stops at 0.1 from
    // the left and 0.95 of the height.
    for (const auto& [touched, shown] :
         {std::pair{Vec2{0.3f, 0.7f}, Vec2{0.3f, 0.7f}}, {{0.01f, 0.99f}, {0.1f, 0.95f}}}) {
        play.Press(Aim::Share(touched));
        const Vec2 seen = play.Find("UICamera")->Get<Camera>()->WorldToViewport(play.Find("fx_01(Clone)")->Position());
        EXPECT_LT(Vec2::Distance(seen, shown), 0.02f);
        play.Release();
        play.Wait(1);
    }
}

TEST(TapRace, TheBoardKeepsLaneOrderAndNeverShowsATie) {
    Play play("entry:RunningShark");
    const Ref<SceneObject> board = play.The<UIRunning>()->Owner()->Find("ending_score");
    play.The<UIRunning>()->ReciveRankSignal("ch_bottom", 14.2f);
    play.The<UIRunning>()->ReciveRankSignal("ch_up", 14.6f);
    EXPECT_NE(play.The<RunningFramework>()->gameState, RunnigGameState::Ending);
    play.The<UIRunning>()->ReciveRankSignal("ch_center", 14.9f);
    EXPECT_EQ(play.The<RunningFramework>()->gameState, RunnigGameState::Ending);

    // The rows are ch_up, ch_center and ch_bottom, whatever the order of arrival. The times lie
    // less than a second apart, yet the places 0, 1 and 2 show as 14, 15 and 16.
    const int places[] = {1, 2, 0};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(board->Child(row)->Find("score")->Get<Text>()->text, Format("{}\"", 14 + places[row]));
        EXPECT_EQ(board->Child(row)->Find("medal")->Get<Image>()->sprite->texture->name,
                  Format("medal_{}", places[row]));
    }
}

}
}
