/*
 * Tests the resin shaker game by playing it with simulated touches. Workshop starts a play,
 * chooses a shape and stops where parts can be dragged in; its helpers then carry a test on
 * through baking to shaking. Steps follow one another in the game's own time, so the helpers wait
 * for a step and for its screen change before they touch anything. One test also hooks into every
 * frame to watch the physics.
 */
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ResinShaker;
using Step = GameResinShaker::GameStep;

/// A play that has arrived at the second screen.
struct Workshop {
    // The seed follows the shape, so each shape meets the same run every time. `afterFrame`
    // already fires during this constructor, before the caller has any parts to look at.
    explicit Workshop(int shape = 0, std::function<void(Play&)> afterFrame = {})
        : play("host:RESINSHAKER/ALPHABET/DEFAULT", {.seed = 1u + shape, .afterFrame = std::move(afterFrame)}) {
        play.Wait(0.1f);
        play.Tap(play.All<Resin_ShakerSelector>()[shape]);
        Reach(Step::PARTS);
        parts = play.All<Resin_PartsController>();
    }
    ~Workshop() { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    // The step alone is not enough: it can be reached while the screen is still changing, when
    // touches would come too early.
    void Reach(Step step) {
        EXPECT_TRUE(play.WaitUntil([&] { return game->_GameStep() == step && !game->IsChangingScreen(); }, 10));
    }
    // Only makes the gesture; whether the part stays is for the test to check. The default place
    // is the middle of the charm.
    void PutIn(const Ref<Resin_PartsController>& part, Vec2 place = {}) { play.Drag(part, Aim::World(place)); }
    void Bake() {
        Reach(Step::BAKE);
        play.Tap(Aim::World(play.Find("lamp")->Position()));
        Reach(Step::SHAKE);
        play.Wait(0.6f);
    }
    // Five shakes fill the bar, so a fill of 0.6 is three. Rounding absorbs the float error in the
    // fill.
    int Shakes() const { return Math::RoundToInt(play.Find("Progress/fill")->Get<Image>()->FillAmount() * 5); }
    // The prompt has three recordings, any of which may be played, so their counts are added.
    int DragPrompts() const {
        return play.Heard("shaker_drag alphabets1") + play.Heard("shaker_drag alphabets2") +
               play.Heard("shaker_drag alphabets3");
    }

    // Must stay declared before `game`, whose initialiser uses it.
    Play play;
    Ref<GameResinShaker> game = play.The<GameResinShaker>();
    List<Ref<Resin_PartsController>> parts;
};

// Each digit is the count for one shape, in order. For words of 3 or 4 letters shape 0 takes 8
// decorations and shape 1 takes 5; lengths of 2 and 7 take none.
TEST(ResinShaker, DecorationsGoByWordLengthAndShape) {
    const Map<int, std::string> counts = {{2, "000000"}, {3, "858855"}, {4, "858855"},
                                          {5, "646644"}, {6, "646644"}, {7, "000000"}};
    for (const auto& [length, expected] : counts) {
        std::string found;
        for (int shape = 0; shape < 6; ++shape)
            found += std::to_string(GameResinShaker::DecoCount(length, static_cast<ShakerType>(shape)));
        EXPECT_EQ(found, expected) << length;
    }
}

TEST(ResinShaker, APartLetGoOutsideOrTakenOutGoesHomeAndIsMissed) {
    Workshop shop;
    Play& play = shop.play;
    const auto letter = shop.parts.First();
    const Vec2 home = letter->Position();
    // 4.3 units up is outside the charm, so the letter must return to where it started.
    shop.PutIn(letter, {0, 4.3f});
    EXPECT_LT(Vec2::Distance(letter->Position(), home), 0.01f);

    // Two drops inside the charm give one letter sound: moving a part about within it is not a new
    // arrival. Sounds are numbered from 'a' as 0, so 'c' would be girl_2.
    shop.PutIn(letter, {0, 1.2f});
    shop.PutIn(letter, {0, -1.2f});
    EXPECT_EQ(play.Heard(Format("girl_{}", shop.game->SelectedWord()[0] - 'a')), 1);
    shop.PutIn(letter, {0, 4.3f});
    EXPECT_EQ(play.Heard("shaker_out"), 1);
    EXPECT_LT(Vec2::Distance(letter->Position(), home), 0.01f);

    // Starts at 1 to leave the first letter out, so that the game has something to ask for.
    for (int i = 1; i < shop.parts.Count(); ++i)
        shop.PutIn(shop.parts[i]);
    EXPECT_EQ(shop.DragPrompts(), 0);
    // The prompt comes after six seconds without a touch; at that moment the missing letter's own
    // picture is switched off.
    play.Wait(6.1f);
    EXPECT_EQ(shop.DragPrompts(), 1);
    EXPECT_FALSE(letter->Get<SpriteRenderer>()->IsEnabled());

    // Holding the last part over the charm does not finish the step, however long it lasts;
    // letting go does, within 0.9 s.
    play.Press(letter);
    play.MoveTo(Aim::World({}), 0.2f);
    play.Wait(2);
    EXPECT_EQ(shop.game->_GameStep(), Step::PARTS);
    play.Release();
    play.Wait(0.9f);
    EXPECT_EQ(shop.game->_GameStep(), Step::BAKE);
}

TEST(ResinShaker, PartsLetGoOnEachOtherInTheCharmMoveApartAndStayIn) {
    // A collider's radius is in the part's own units, so it is scaled to compare with distances in
    // the world.
    const auto radius = [](const auto& part) { return part->Coll2D()->radius * part->Owner()->WorldScale().x; };
    // The roomiest charm and the tightest, each full: so a little overlap is left.
    for (const int shape : {0, 4}) {
        Workshop shop(shape);
        Play& play = shop.play;
        // Neighbours land only 0.02 apart, one almost on top of the other, yet never on exactly
        // the same point.
        for (int i = 0; i < shop.parts.Count(); ++i)
            shop.PutIn(shop.parts[i], {0.1f + 0.02f * i, -0.3f});
        play.Wait(0.5f);
        for (int i = 0; i < shop.parts.Count(); ++i) {
            const auto& part = shop.parts[i];
            // A fifth of the touching distance may remain as overlap: two parts of radius 0.5 must
            // end more than 0.8 apart.
            for (int j = 0; j < i; ++j)
                EXPECT_GT(Vec2::Distance(part->Position(), shop.parts[j]->Position()),
                          0.8f * (radius(part) + radius(shop.parts[j])))
                    << shape << ": " << i << " " << j;
        }
        EXPECT_EQ(play.Heard("shaker_out"), 0) << shape;
        play.Wait(0.9f);
        EXPECT_EQ(shop.game->_GameStep(), Step::BAKE) << shape;
    }
}

TEST(ResinShaker, AQuickOutAndInAtTheEndNeitherSkipsTheLampNorLeavesAPromptRunning) {
    Workshop shop;
    Play& play = shop.play;
    for (const auto& part : shop.parts)
        shop.PutIn(part);
    // Picks up the part lying in the middle after the last one is in, when the game is about to
    // move on.
    play.Press(Aim::World({}));
    play.MoveTo(Aim::World({0, 4.3f}), 0.2f);
    play.MoveTo(Aim::World({}), 0.2f);
    play.Wait(0.15f);
    play.Release();
    // Longer than the six idle seconds that bring the prompt, so one left running would be heard
    // by now.
    play.Wait(10);
    EXPECT_EQ(shop.game->_GameStep(), Step::BAKE);
    EXPECT_EQ(shop.DragPrompts(), 0);
}

TEST(ResinShaker, ShakesCountOnceASecondAndThenTheWordIsShown) {
    Workshop shop;
    Play& play = shop.play;
    for (const auto& part : shop.parts)
        shop.PutIn(part);
    shop.Bake();

    // Too short a swipe to count. Of the next two, which follow at once, only the first counts, as
    // the second falls within the same second.
    play.Swipe(Aim::World({}), {0.28f, 0});
    EXPECT_EQ(shop.Shakes(), 0);
    play.Swipe(Aim::World({}), {0.4f, 0});
    play.Swipe(Aim::World({}), {0.4f, 0});
    EXPECT_EQ(shop.Shakes(), 1);
    play.Wait(1);
    // After a second's pause, 2.5 s of shaking count at about 0, 1 and 2 s, which takes the total
    // from 1 to 4. The second below brings the fifth.
    play.Shake(2.5f);
    EXPECT_EQ(shop.Shakes(), 4);
    play.Shake(1);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 8));

    // Spells the word from the sprite names of the letters in child order, so a wrong order fails
    // as well as a wrong letter.
    std::string shown;
    for (const auto& letter : play.Find("Letters(Clone)")->Children())
        shown += letter->Get<SpriteRenderer>()->sprite->name;
    EXPECT_EQ(shown, shop.game->SelectedWord());
    EXPECT_EQ(play.Find("ImageObject")->GetInChildren<SpriteRenderer>()->sprite->name, shown);
    EXPECT_EQ(play.Heard("shaker_word pop up"), 1);
}

/// Whether two parts that went from `a` to `b` and from `c` to `d` in a frame went through each other: changed sides,
/// by way of a place where they overlapped by more than half, without overlapping so much before or after.
bool WentThrough(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float touching) {
    // Works with the offset between the two parts, as if one stood still, and takes their paths
    // within the frame as straight.
    const Vec2 before = a - c, after = b - d, change = after - before;
    // How far through the frame they were closest. With offsets (1, 0) before and (-1, 0) after,
    // it is 2 / 4 = 0.5 and the distance there is 0: for a touching distance of 1 that is a pass
    // through. The tiny lower bound avoids dividing by zero when nothing moved.
    const float share =
        Math::Clamp(-Vec2::Dot(before, change) / std::max(Vec2::Dot(change, change), 1e-9f), 0.0f, 1.0f);
    return Vec2::Dot(before, after) < 0 && (before + change * share).Length() < touching / 2 &&
           before.Length() > 0.9f * touching && after.Length() > 0.9f * touching;
}

TEST(ResinShaker, EveryShapeHoldsItsPartsThroughTheHardestShaking) {
    for (int shape = 0; shape < 6; ++shape) {
        // Also the switch for the callback: while it is empty, frames are not examined. It and the
        // variables below are declared before the shop because the callback refers to them until
        // the shop is gone.
        std::optional<Outline> inside; ///< In the charm's frame, which the parts are in.
        List<Ref<Resin_PartsController>> loose;
        List<Vec2> last;
        int frames = 0, out = 0, through = 0;
        // Looked at after every frame of the shaking.
        Workshop shop(shape, [&](Play&) {
            if (!inside)
                return;
            ++frames;
            for (int i = 0; i < loose.Count(); ++i) {
                const Vec2 now = loose[i]->Position();
                // Adds one for each part and frame outside the rim, so a brief escape is counted
                // too.
                out += !inside->Contains(loose[i]->LocalPosition());
                for (int j = 0; j < i; ++j) {
                    const float touching = loose[i]->Coll2D()->radius * loose[i]->Owner()->WorldScale().x +
                                           loose[j]->Coll2D()->radius * loose[j]->Owner()->WorldScale().x;
                    through += WentThrough(last[i], now, last[j], loose[j]->Position(), touching);
                }
            }
            // Renewed only after the comparisons above, which need the positions of the frame
            // before. Entry i must belong to part i of `loose`.
            last.Clear();
            for (const auto& part : loose)
                last.Add(part->Position());
        });
        // Each as far out as the charm takes it.
        for (int i = 0; i < shop.parts.Count(); ++i) {
            // Each part tries its own direction, 0.9 radians on from the last, from 3 units out
            // and 0.1 nearer each time. The loop ends only when the charm keeps the part.
            for (float reach = 3; !shop.parts[i]->onShaker; reach -= 0.1f)
                shop.PutIn(shop.parts[i], Vec2(std::cos(i * 0.9f), std::sin(i * 0.9f)) * reach);
        }
        shop.Bake();

        const auto shaker = shop.play.The<Resin_ShakerController>();
        // Taken from the charm's children, so the count below also shows that no part was left
        // outside it.
        loose = shaker->GetAllInChildren<Resin_PartsController>();
        for (const auto& part : loose)
            last.Add(part->Position());
        const List<Vec2>& rim = shaker->Get<EdgeCollider2D>()->points;
        // Set last, since it turns the checks on: `loose` and `last` must be filled by then.
        inside = Outline{{rim.begin(), rim.end()}, true};
        shop.play.Shake(3.5f);

        EXPECT_EQ(loose.Count(), shop.parts.Count()) << shape;
        // 3.5 s are 210 frames, so this proves that the callback really examined the shaking.
        EXPECT_GT(frames, 200) << shape;
        EXPECT_EQ(out, 0) << shape;
        EXPECT_EQ(through, 0) << shape;
        // Parts stuck in place would pass the checks above; at least one has to be moving.
        EXPECT_TRUE(loose.Any([](const auto& part) { return part->Rigid2D()->velocity.Length() > 1; })) << shape;
    }
}

TEST(ResinShaker, TheThrownCharmTakesItsDecorationsAlongInTheirPlaces) {
    Workshop shop(3);
    Play& play = shop.play;
    for (const auto& part : shop.parts)
        shop.PutIn(part);
    shop.Bake();
    play.Shake(5);
    // Hidden ones are included because the letters are switched off later and must stay in the
    // list, at the same index.
    const auto loose = play.The<Resin_ShakerController>()->GetAllInChildren<Resin_PartsController>(Hidden::Include);
    const auto lettersShown = [&] {
        return loose.Any([](const auto& part) { return part->IsNamedAsLetter() && part->Owner()->IsActive(); });
    };
    // The letters go as the charm is thrown.
    ASSERT_TRUE(play.WaitUntil([&] { return !lettersShown(); }, 3));
    // Positions within the charm, so its own flight makes no difference to them.
    List<Vec3> places;
    for (const auto& part : loose)
        places.Add(part->LocalPosition());
    // Down through the bottom wall and back.
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 8));
    for (int i = 0; i < loose.Count(); ++i) {
        // Exactly one of the two must hold: a decoration is still active, a letter is not.
        EXPECT_NE(loose[i]->Owner()->IsActive(), loose[i]->IsNamedAsLetter()) << i;
        EXPECT_LT(Vec3::Distance(loose[i]->LocalPosition(), places[i]), 0.01f) << i;
    }
}

// Absent lists come back empty without a word, while the absent drop effect is the one thing
// logged.
TEST(ResinShaker, TheDataNamesWhatIsAbsentAndLetsEmptyListsPass) {
    LogCapture log;
    const auto data = Make<ResinShakeData>();
    EXPECT_TRUE(data->GetWords().Empty() && data->GetShakers().Empty() && data->GetAlphabetSprites_70().Empty());
    EXPECT_FALSE(data->GetFxDrop());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[Exception] ResinShaker fx drop is null"));
}

}
}
