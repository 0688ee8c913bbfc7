/*
 * Checks the table of mixed colours by itself, then plays two mixes from the first tap to the dyed
 * hair. The stages are told apart by whether the flask can be touched, so the tests wait for that
 * before they tap it. Taps that come at the wrong stage are sent in between and must change
 * nothing.
 */
#include "framework/util/html_color.h"
#include "games/tracing/color_lab/game_color_laboratory.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ColorLab;
using Lab = GameColorLaboratory;

TEST(ColorLab, MixesIgnoreOrderAndCaseAndUnknownPairsAreWhite) {
    const ColorPreset preset;
    for (const std::string first : {"w", "r", "y", "b"}) {
        for (const std::string second : {"W", "R", "Y", "B"})
            EXPECT_EQ(preset.GetMixColor(first, second), preset.GetMixColor(second, first));
    }
    EXPECT_EQ(preset.GetMixColor("r", "b"), *ParseHtmlColor("#9F55FF"));
    // There is no colour for G, and the lookup falls back to white instead of failing.
    EXPECT_EQ(preset.GetMixColor("R", "G"), Color::WHITE);
}

TEST(ColorLab, TwoTubesAndOneShakeDyeTheHair) {
    const struct {
        // Y and B are two tubes, so the second is on its first tap. R with R taps the same tube
        // twice, which leaves it in the state of the second tap.
        std::string first, second, secondState, color;
    } cases[] = {{"Y", "B", "1st_tap", "#37E44F"}, {"R", "R", "2nd_tap", "#FF4077"}};
    for (const auto& [first, second, secondState, color] : cases) {
        Play play("entry:ColorLaboratory");
        const auto tube = [&](const std::string& name) { return play.Find(Lab::FLASK_GROUP_NAME)->Find(name); };
        const auto flask = play.Find(Lab::FLASK_NAME);
        // This tube is tapped too early. If it counted, W would be in the mix and the colour below
        // would differ.
        play.Tap(tube("W"));
        ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(flask); }));
        play.Tap(flask);
        play.Tap(tube(first));
        play.Tap(tube(second));
        EXPECT_EQ(tube(second)->Get<Animator>()->StateName(), secondState);

        ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(flask); }));
        // Both tubes are in by now, so a third one is ignored, and so is the second tap on the
        // flask. That leaves two pours and one mix to be heard.
        play.Tap(tube("R"));
        play.Tap(flask);
        play.Tap(flask);
        play.Wait(1.1f);
        EXPECT_EQ(play.Heard("tap"), 2);
        EXPECT_EQ(play.Heard("color_mix"), 1);
        EXPECT_EQ(play.Find(Lab::FLASK_HALF)->Get<SpriteRenderer>()->color, *ParseHtmlColor(color));
        // The mix ends with the blend, a second after the shake, and the two seconds of the outro come after it.
        play.Wait(1.3f);
        EXPECT_FALSE(Scenes::Find(Lab::GAME_GROUP));

        EXPECT_EQ(play.Finish(), Outcome::Success);
        for (const auto& lock : play.Find(Lab::GAME_GROUP)->FindDeep("hair")->Children())
            EXPECT_EQ(lock->Get<SpriteRenderer>()->color, *ParseHtmlColor(color));
        // The mix is spoken by a sound named after the letters in the order of pouring, such as
        // YB.
        EXPECT_EQ(play.Heard(first + second), 1);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

}
}
