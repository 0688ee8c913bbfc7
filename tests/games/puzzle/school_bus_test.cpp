/*
 * Plays the bus counting game and checks the turns, the spoken numbers and that leaving stops it.
 * Choices waits until some animal has an onDown handler, the sign of an open turn, and returns
 * either the wanted animals or the others. Each call may therefore let game time pass.
 */
#include "games/puzzle/school_bus/activity_bus.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Com::Grimbly::Activities::Bus;

/// Waits for the next turn.
List<Ref<Animal>> Choices(Play& play, bool wanted) {
    EXPECT_TRUE(play.WaitUntil(
        [&] { return play.All<Animal>().Any([](const auto& animal) { return bool(animal->onDown); }); }));
    return play.All<Animal>().Where([&](const auto& animal) {
        return animal->onDown && (animal->ID() == play.The<ActivityBus>()->_tollivex->skin) == wanted;
    });
}

TEST(SchoolBus, NineAnimalsOfOneKindAreCountedWhateverTheWrongTaps) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Play play("entry:CountingAnimal", {.seed = seed});
        const std::string kind = Choices(play, true).First()->ID();
        const auto bus = play.The<ActivityBus>();
        for (int seated = 0; seated < 9; ++seated) {
            const auto wanted = Choices(play, true);
            EXPECT_EQ(wanted.First()->ID(), kind);
            // No more wanted animals than free seats: with 7 seated, at most 2 are offered.
            EXPECT_LE(wanted.Count(), Math::Min(3, 9 - seated));

            play.Tap(Choices(play, false).First());
            play.Tap(wanted.First()); // While the wrong one is being judged.
            // Waits out the judging of the wrong tap. The same animals must be on offer again, and
            // the tap made meanwhile must have seated nobody.
            EXPECT_EQ(Choices(play, true), wanted);
            EXPECT_EQ(bus->SeatedCount(), seated);

            play.Tap(wanted.First());
            ASSERT_TRUE(play.WaitUntil([&] { return bus->SeatedCount() > seated; }, 2));
            play.Frame();
            // The first eight counts are low_01 to low_08; only the ninth, with 8 seated before
            // it, uses high_09.
            EXPECT_EQ(play.Heard(seated < 8 ? Format("low_0{}", seated + 1) : "high_09"), 1);
        }
        EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 5.5f));
        EXPECT_EQ(play.Heard("wrong"), 9);
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
}

TEST(SchoolBus, GoingToTheLobbyStopsTheActivity) {
    Play play("entry:CountingAnimal");
    const auto animal = Choices(play, true).First();
    play.The<Com::Grimbly::Scenes::SceneActivity>()->GoLobbyScene();
    // The animal was a right choice a moment ago, so only the departure can keep it from being
    // seated.
    play.Tap(animal);
    play.Wait(3);
    EXPECT_EQ(play.The<ActivityBus>()->SeatedCount(), 0);
}

}
}
