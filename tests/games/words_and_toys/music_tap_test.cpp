/*
 * Checks that performers answer several fingers at once, ignore taps while busy and cope with
 * particle data that is missing. The last test asks an empty data object directly, without a play.
 */
#include "games/words_and_toys/music_tap/game_music_tap.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

TEST(MusicTap, FingersPlayTogetherAndABusyPerformerIgnoresTaps) {
    Play play("entry:MusicTapAnimal");
    play.Wait(0.3f);
    const auto cow = play.Find("Band(Clone)/cow"), dog = play.Find("Band(Clone)/dog");
    play.Press(cow, 0);
    play.Press(dog, 1);
    play.Release(0);
    play.Release(1);
    // The cow is still busy with the first press, so this tap must add neither a sound nor
    // emitters to the four.
    play.Tap(cow);
    EXPECT_EQ(play.Heard("cow"), 1);
    EXPECT_EQ(play.Heard("dog"), 1);
    EXPECT_EQ(play.All<ParticleEmitter>().Count(), 4);

    play.Wait(1.3f);
    EXPECT_TRUE(play.All<ParticleEmitter>().Empty());
    play.Tap(cow);
    EXPECT_EQ(play.Heard("cow"), 2);
    EXPECT_FALSE(play.Ended());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(MusicTap, ANameThatTheParticleGroupsLackIsSkipped) {
    Play play("entry:MusicTapColor");
    play.Wait(0.3f);
    const auto red = play.Find("Band(Clone)/red");
    // Under this name no particle group is found, yet the performer must still sound and finish
    // its animation.
    red->name = "opening";
    play.Tap(red);
    play.Wait(1.5f);
    EXPECT_EQ(play.Heard("opening"), 2);
    EXPECT_FALSE(red->Get<MusicTapInteractive>()->IsAnimating());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(MusicTap, TheDataNamesWhatItLacksButLetsATopicDoWithoutParticles) {
    LogCapture log;
    const auto data = Make<MusicTapData>();
    EXPECT_TRUE(data->GetTouchParticleGroupList().Empty());
    EXPECT_FALSE(data->GetTapGroup());
    // Only the missing tap group is an error; an empty particle list is accepted.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] musictap tap group is null or empty"));
}

}
}
