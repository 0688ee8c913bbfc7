/*
 * Brushes a dig clean and checks its ending against a timeline. A hook that runs after each frame
 * notes when the sand is clear and when the paper shows, and from then on stores one sample a
 * frame. The test plays to the end before it reads the samples, so a moment in seconds becomes an
 * index into the list.
 */
#include "games/dinosaur/dig_brush/game_dig_brush.h"
#include "tests/support/play/scrub.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Fossara::Game::DigBrush;

// Once the sand is off, brushing stops and "change" plays out; the ending then fades sand and ground over 2 s from
// 0.5 s on (easing out), the bones over the second half of that, wakes the dinosaur at 2.5 s and shows the success
// 5.5 s in.
TEST(DigBrush, TheEndingFollowsTheClearSoundAndTakesFiveAndAHalfSeconds) {
    struct Sample {
        float cover, ground, bone;
        bool alive, shown, ended;
    };
    // Frame numbers, empty until the event is first seen, so later frames don't overwrite them.
    std::optional<int> cleared, papered;
    List<Sample> ending; // a frame each, from the one that shows the paper
    PlayOptions options;
    // The hook refers to the locals above, which are declared before play and so outlive it.
    options.afterFrame = [&](Play& play) {
        // Looks the game up itself, since the hook is handed over before the game variable below
        // exists.
        const auto game = Scenes::FindComponent<GameDigBrush>(Hidden::Include);
        if (!game || !game->digQuad)
            return;
        if (!cleared && game->m_isClear)
            cleared = play.Frames();
        if (!papered && game->papper->IsActive())
            papered = play.Frames();
        // Not an else: the frame that sets papered also gives sample 0, so index and elapsed
        // frames agree.
        if (papered) {
            const Ref<Material> material = game->digQuad->OwnMaterial();
            ending.Add({material->GetFloat("_CoverAlpha"), material->GetFloat("_GroundAlpha"),
                        material->GetFloat("_BoneAlpha"), game->m_animator->speed == 1,
                        game->animatorParent->IsActive(), play.Ended()});
        }
    };
    Play play("entry:DigDino01", options);
    const auto game = play.The<GameDigBrush>();
    while (!cleared && play.Frames() < Play::FRAME_LIMIT)
        Scrub(play, game->digQuad->WorldBounds());
    ASSERT_TRUE(cleared);
    EXPECT_FALSE(game->touchArea->isActive);
    const int drags = game->Brushing().frameCount;
    play.Press(Aim::World(game->digQuad->WorldBounds().center));
    play.MoveTo(Aim::World(game->digQuad->WorldBounds().Max()), 0.3f);
    play.Release();
    EXPECT_EQ(game->Brushing().frameCount, drags) << "brushing went on after the clear";

    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 10));
    ASSERT_TRUE(papered);
    const float change = game->m_soundData->GetSFXClip(DiggingSoundNames::SFX_CLEAR)->Length();
    EXPECT_NEAR((*papered - *cleared) * Time::FRAME_SECONDS, change, 0.1f) << "the ending did not wait for the clip";

    struct Moment {
        float at;
        float cover, bone;
        bool shown, alive, ended;
    };
    // At 1.4 s the 2 s fade that starts at 0.5 s is 0.45 done; a quadratic ease-out leaves 0.55 ×
    // 0.55, about 0.3. The bones start at 1.5 s, so they still stand at 1.
    for (const Moment& moment : {Moment{0.4f, 1, 1, false, false, false}, Moment{1.4f, 0.3f, 1, true, false, false},
                                 Moment{2.6f, 0, 0, true, true, false}, Moment{5.4f, 0, 0, true, true, false}}) {
        SCOPED_TRACE(moment.at);
        const int frame = int(moment.at * Time::FRAMES_PER_SECOND);
        ASSERT_LT(frame, ending.Count());
        const Sample& sample = ending[frame];
        EXPECT_NEAR(sample.cover, moment.cover, 0.05f);
        EXPECT_NEAR(sample.ground, moment.cover, 0.05f);
        EXPECT_NEAR(sample.bone, moment.bone, 0.05f);
        EXPECT_EQ(sample.shown, moment.shown);
        EXPECT_EQ(sample.alive, moment.alive);
        EXPECT_EQ(sample.ended, moment.ended);
    }
    // Sample 0 is at time 0, so the span is one frame less than the count: at 60 frames a second,
    // 331 samples make 5.5 s.
    EXPECT_NEAR((ending.Count() - 1) * Time::FRAME_SECONDS, 5.5f, 0.05f) << "the success came at another time";
    EXPECT_TRUE(ending.Last().ended);
    EXPECT_EQ(play.Heard("trex"), 1);
    EXPECT_EQ(play.Ending(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
