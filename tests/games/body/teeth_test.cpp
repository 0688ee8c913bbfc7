#include "games/body/teeth/game_teeth.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

struct Mouth {
    Play play;
    Ref<GameTeeth> game;

    explicit Mouth(const std::string& name, std::uint64_t seed = 1) : play(name, {.seed = seed}) {
        game = play.The<GameTeeth>();
        // The four germs of the start are out and settled.
        play.WaitUntil([&] { return game->m_originalAlpha > 0; });
        play.WaitUntil([&] { return Germs().CountIf([](const auto& germ) { return germ->IsLocked(); }) == 0; }, 5);
    }

    List<Ref<TeethEnermy>> Germs() const {
        List<Ref<TeethEnermy>> germs = game->m_lstBigEnermy;
        for (const auto& germ : game->m_lstMiddleEnermy)
            germs.Add(germ);
        return germs;
    }
    int Alive() const {
        return Germs().CountIf([](const auto& germ) { return germ->IsAlive(); });
    }
    int Respawns() const { return game->m_spawnBigCount + game->m_spawnMiddleCount; }
    bool Playing() const { return game->m_touchReciever->Owner()->IsActive(); }

    /// Takes one settled germ off the teeth, as the brush would in the end.
    void Remove() {
        for (const auto& germ : Germs())
            if (germ->IsAlive() && !germ->IsLocked()) {
                germ->Owner()->SetActive(false);
                return;
            }
    }

    /// No germ is left, none will come back, and the dirt layer keeps `share` of its alpha.
    void Clean(float share) {
        game->m_spawnBigCount = GameTeeth::MAX_SPAWN_BIG_COUNT;
        game->m_spawnMiddleCount = GameTeeth::MAX_SPAWN_COUNT - GameTeeth::MAX_SPAWN_BIG_COUNT;
        for (const auto& germ : Germs())
            germ->Owner()->SetActive(false);
        const Ref<Texture> mask = game->m_teethQuad->OwnMaterial()->GetTexture("_AlphaCheck");
        mask->Fill(Color(1, 1, 1, share * game->m_originalAlpha / 1000));
    }
};

// No germ comes back while three live; then they come back one at a time, four in all, with one big one at most, and
// the big one by the third at the latest.
TEST(Teeth, GermsComeBackFourTimesAndTheBigOneAtMostOnceByTheThird) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Mouth mouth("entry:TeethDino", seed);
        ASSERT_EQ(mouth.Alive(), 4);
        mouth.Remove();
        mouth.play.Wait(2);
        EXPECT_EQ(mouth.Respawns(), 0) << "a germ came back while three lived";

        List<bool> order; // big or middle, in the order they came back
        for (int frame = 0; frame < 60 * 60 && mouth.Respawns() < GameTeeth::MAX_SPAWN_COUNT; ++frame) {
            const int big = mouth.game->m_spawnBigCount, before = mouth.Respawns();
            if (mouth.Alive() >= GameTeeth::MIN_REMAIN_COUNT)
                mouth.Remove();
            mouth.play.Frame();
            if (mouth.Respawns() != before) {
                EXPECT_EQ(mouth.Respawns(), before + 1);
                order.Add(mouth.game->m_spawnBigCount != big);
            }
        }
        ASSERT_EQ(order.Count(), GameTeeth::MAX_SPAWN_COUNT);
        EXPECT_LE(order.CountIf([](bool big) { return big; }), 1);
        EXPECT_TRUE(order[0] || order[1] || order[2]) << "two middle germs came back and the third was not the big one";

        for (int round = 0; round < 8; ++round) {
            mouth.Remove();
            mouth.play.Wait(0.6f);
        }
        mouth.play.Wait(3);
        EXPECT_EQ(mouth.Respawns(), GameTeeth::MAX_SPAWN_COUNT) << "a fifth germ came back";
    }
}

// The end is tested once every 30 frames: with nothing left to do it comes on the frame that completes the count,
// never before.
TEST(Teeth, TheEndIsCheckedOnceEveryThirtyFrames) {
    Mouth mouth("entry:TeethDino");
    mouth.Clean(0);
    const int counted = mouth.game->m_currentFrame;
    ASSERT_LT(counted, GameTeeth::ALPHA_CHECK_INTERVAL_FRAME);
    for (int frame = counted + 1; frame < GameTeeth::ALPHA_CHECK_INTERVAL_FRAME; ++frame) {
        mouth.play.Frame();
        ASSERT_TRUE(mouth.Playing()) << "it ended " << frame - counted << " frames in";
    }
    mouth.play.Frame();
    mouth.play.Frame();
    EXPECT_FALSE(mouth.Playing());
    EXPECT_EQ(mouth.play.Finish(), Outcome::Success);
}

// Clean enough is below 30 % of the dirt's starting alpha, and below 90 % for the topic "habit".
TEST(Teeth, CleanEnoughIsBelowThirtyPercentOrNinetyForTheHabit) {
    struct Case {
        const char* name;
        float share;
        bool ends;
    };
    for (const Case& c : {Case{"entry:TeethHabit", 0.85f, true}, Case{"entry:TeethHabit", 0.95f, false},
                          Case{"entry:TeethDino", 0.25f, true}, Case{"entry:TeethDino", 0.35f, false},
                          Case{"host:TEETH/HABIT/DEFAULT", 0.6f, true}, Case{"entry:TeethAnimal", 0.6f, false}}) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.share);
        Mouth mouth(c.name);
        mouth.Clean(c.share);
        mouth.play.Wait(1.1f);
        EXPECT_EQ(!mouth.Playing(), c.ends);
    }
}

}
}
