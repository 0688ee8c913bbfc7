/*
 * Loads the sample shell by a resource key and checks that the key is logged and that one error,
 * about loc sound data, appears.
 */
#include "games/words_and_toys/arrow/game_sample_code.h"
#include "tests/games/words_and_toys/shared_shell_bench.h"

namespace Quorbel::Testing {

TEST_F(GameShells, TheSampleLoadsItsDataByResourceKey) {
    const auto game = Load<Sample::GameSampleCode, Archery::ShootArrowData>("toy_shape_round");
    EXPECT_TRUE(log.Has("Data Key: toy_shape_round"));
    EXPECT_TRUE(game->SoundData());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] Arrow game loc sound data is null"));
}

}
