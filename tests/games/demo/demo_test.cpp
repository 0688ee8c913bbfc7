/*
 * Runs the demo twice, once left alone and once with an early tap on the button, and compares the
 * texts its state label went through. PhasesSeen advances the play itself, frame by frame.
 */
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

/// Each text of the label with the whole second it appeared in, until the ending or for half a minute.
std::vector<std::string> PhasesSeen(Play& play) {
    const Ref<Text> label = play.Find("CurrentStateTxt")->Get<Text>();
    std::vector<std::string> seen;
    for (std::string last; !play.Ended() && play.Frames() < 30 * 60; play.Frame()) {
        // The exchange stores the new text and hands back the old one, so last already holds the
        // new text when it is recorded. Adding 30 rounds to the nearest second: frame 170 gives
        // 200 / 60 = 3. Without a space, rfind gives npos, and npos + 1 is 0, which keeps the
        // whole text.
        if (std::exchange(last, label->text) != label->text)
            seen.push_back(Format("{} {}", (play.Frames() + 30) / 60, last.substr(last.rfind(' ') + 1)));
    }
    return seen;
}

TEST(TemplateGame, StaysInItsLoopUntilTheButtonIsPressed) {
    Play play("extra:demo");
    EXPECT_THAT(PhasesSeen(play), testing::ElementsAre("0 Init", "3 Intro", "6 Loop"));
}

TEST(TemplateGame, APressBeforeTheLoopCounts) {
    Play play("extra:demo");
    play.Tap(play.Find("BtnGameEnd"));
    EXPECT_THAT(PhasesSeen(play), testing::ElementsAre("0 Init", "3 Intro", "6 Loop", "9 Outro", "12 Ending"));
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
