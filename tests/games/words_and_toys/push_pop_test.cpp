/*
 * Loads the push-pop game with one named entry and expects a single logged error, about null sound
 * data.
 */
#include "games/words_and_toys/push_pop/game_push_pop.h"
#include "tests/games/words_and_toys/shared_shell_bench.h"

namespace Quorbel::Testing {

TEST_F(GameShells, PushPopLoadsItsDataByIndex) {
    Load<Dev::GamePushPop, PushPop::PushPopData>("toy_shape_2");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] pushpop loc sound data is null"));
}

}
