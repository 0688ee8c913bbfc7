/*
 * Plays the treatment of the cat with simulated fingers and follows it through `gameStep`: 0 in
 * the intro, 1 for the bag, 2 for washing, 3 for the ointment, 4 when bandages are offered, 5 when
 * one is taken and 6 when the wound is wrapped. The fixture owns one running game and checks at
 * the end that it reported no errors. Tests reach their step by touches or by calling
 * `SetToNextStep`, waiting for each tool to appear. The hurt part varies with the seed, so names
 * and lists are read through `injuredStr` and `injuredIndex`.
 */
#include "tests/games/body/tuffin_play.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Quorbel::Testing {
namespace {

using namespace TuffinPlay;
using Names = TreatTheTuffinGameNames;

constexpr const char* GAME = "entry:TheCatTuffin_Treat";

TEST(TuffinIntro, TheIntroIsChosenByTheShapeOfTheScreen) {
    // The ratio of width to height decides: 2400 by 1080 is 2.22 and gets the phone intro, 2048 by
    // 1536 is 1.33 and gets the pad one. A square screen, at 1.0, gets the phone intro too.
    const std::pair<Vec2, const char*> cases[] = {{{2400, 1080}, "_phone"}, {{1920, 1080}, "_16_9"},
                                                  {{2048, 1536}, "_pad"},   {{1280, 720}, "_16_9"},
                                                  {{1024, 768}, "_pad"},    {{1080, 1080}, "_phone"}};
    for (const auto& [size, suffix] : cases)
        EXPECT_EQ(TreatTheTuffinGameManager::IntroSuffix(size.x / size.y), suffix) << size.x << "x" << size.y;
}

class Tuffin : public testing::Test {
protected:
    explicit Tuffin(PlayOptions options = {}) : play(GAME, options) {}
    // Runs after the test body while `play` still exists, since members are destroyed only after
    // it; every test of the fixture is thus checked for errors.
    ~Tuffin() override { EXPECT_THAT(play.Errors(), testing::IsEmpty()); }

    Ref<TreatTheTuffinGameCommonObjects> Tool(int index) const {
        return game->DragObjList[index]->Get<TreatTheTuffinGameCommonObjects>();
    }
    void TapBag() {
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 1; }, 12));
        play.Tap(Aim::Pixel(Seen(game->medicalBagAnim->Owner()->Child(0)->Position() + Vec3{0, 0.3f, 0})));
    }
    /// The washing and the ointment steps passed over, as if they were done, up to the bandages being offered.
    void SkipToBandages() {
        TapBag();
        ASSERT_TRUE(play.WaitUntil([&] { return Tool(0)->IsActive(); }, 4));
        // Called only once the washer is shown, so that the step has truly begun before it is
        // passed over. This takes step 2 to 3, and the call below takes 3 to 4.
        game->SetToNextStep();
        ASSERT_TRUE(play.WaitUntil([&] { return Tool(1)->IsActive(); }, 4));
        game->SetToNextStep();
        ASSERT_TRUE(play.WaitUntil([&] { return Ready(Tool(2)) && Ready(Tool(3)); }, 8));
    }

    Play play;
    Ref<TreatTheTuffinGameManager> game = play.The<TreatTheTuffinGameManager>();
};

TEST(TuffinRoom, TheDoctorsWideViewEndsOnTheRoomOnTheWidestScreen) {
    std::set<int> parts;
    // Tries seeds 1 to 11 at most and stops once both hurt parts have been seen; a seed that
    // repeats a part is skipped.
    for (std::uint64_t seed = 1; parts.size() < 2 && seed < 12; ++seed) {
        Play play(GAME, {.seed = seed, .width = 2400, .height = 1080});
        const Ref<TreatTheTuffinGameManager> game = play.The<TreatTheTuffinGameManager>();
        ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 1; }, 12));
        if (!parts.insert(game->injuredIndex).second)
            continue;
        SCOPED_TRACE(game->injuredStr);
        // Once the veil of the change of scene has gone, before the tap that zooms in.
        play.Wait(2);
        const Bitmap picture = Display::Capture();
        // The wall is one flat tone from side to side, and the floor another: at both edges, no sky beyond them.
        for (const int y : {picture.height - 2, 2})
            for (const int x : {1, picture.width - 2})
                EXPECT_EQ(picture.At(x, y), picture.At(picture.width * 3 / 4, y)) << x << ", " << y;
    }
    EXPECT_EQ(parts.size(), 2u);
}

TEST_F(Tuffin, TheIntroSoundsComeEachAtItsTimeOnTheTimeline) {
    const List<SoundTimeLineEvent>& timeline = game->tuffinGameData->GetIntroSoundTimeLine();
    ASSERT_GE(timeline.Count(), 2);
    // Timed from the first, which is heard as the intro begins.
    ASSERT_TRUE(play.WaitUntil([&] { return play.Heard(timeline[0].name) == 1; }, 2));
    // The clock time of the timeline's zero. If the first event is due at 0.5 and is heard at 3.0,
    // zero is 2.5, and an event due at 2.0 is expected at 4.5.
    const float first = Time::Now() - timeline[0].time;
    for (const SoundTimeLineEvent& event : timeline) {
        if (&event == &timeline[0])
            continue;
        // Stops 0.1 seconds early, where the sound must still be missing; 0.2 seconds later it
        // must have been heard once. Each sound thus has a window of a tenth of a second either
        // way.
        play.WaitUntil([&] { return Time::Now() - first >= event.time - 0.1f; }, 10);
        EXPECT_EQ(play.Heard(event.name), 0) << event.name;
        play.Wait(0.2f);
        EXPECT_EQ(play.Heard(event.name), 1) << event.name;
    }
}

TEST_F(Tuffin, TheBagOpensOnlyOnceTheIntroIsOverAndOnlyOnce) {
    play.Wait(1);
    game->MedicalBagTouch();
    EXPECT_EQ(game->gameStep, 0);
    TapBag();
    EXPECT_EQ(game->gameStep, 2);
    EXPECT_FALSE(game->medicalBagAnim->Owner()->Child(0)->Get<Collider3D>()->IsEnabled());
    game->MedicalBagTouch();
    EXPECT_EQ(game->gameStep, 2);
    play.Wait(1);
    EXPECT_EQ(play.Heard(Names::GAME_KIT_OPEN), 1);
    // The washer follows the opened bag with a delay: not there after one second, shown within the
    // next one and a half.
    EXPECT_FALSE(Tool(0)->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return Tool(0)->IsActive(); }, 1.5f));
    EXPECT_EQ(Tool(0)->targetTran->name, "poorcat_tuffin_germs_" + game->injuredStr);
}

TEST(TuffinParts, EachSeedTreatsALegOrATailAndATailWearsItsOwnBody) {
    std::set<std::string> parts;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Play other(GAME, {.seed = seed, .width = 2400, .height = 1080});
        EXPECT_EQ(other.The<TreatTheTuffinGameManager>()->introStr, "ani_intro_poorcattuffin_phone");
        const auto treated = other.The<TreatTheTuffinGameManager>();
        parts.insert(treated->injuredStr);
        const bool tail = treated->injuredIndex == 1;
        EXPECT_EQ(treated->injuredStr, tail ? "tail" : "leg");
        EXPECT_EQ(treated->tuffinMat->materials[0] == treated->tuffinGameData->GetTuffinMaterial(1), tail);
        EXPECT_THAT(other.Errors(), testing::IsEmpty());
    }
    EXPECT_EQ(parts.size(), 2u);
}

TEST_F(Tuffin, AToolFillsOnlyWhileItMovesOverTheWoundAndKeepsWhatItHadWhenLetGo) {
    TapBag();
    const Ref<TreatTheTuffinGameCommonObjects> washer = Tool(0);
    ASSERT_TRUE(play.WaitUntil([&] { return Ready(washer); }, 4));
    const Vec3 home = washer->Position();
    {
        ToolHand hand(play, washer);
        hand.PickUp();
        hand.Aim();
        ASSERT_TRUE(washer->Aimed());
        const float aimed = washer->progress;
        play.Wait(1);
        // A still finger may add next to nothing in a whole second, while 0.4 seconds of rubbing
        // must add more than 0.1: movement counts, not time on the wound.
        EXPECT_LT(washer->progress - aimed, 0.05f);
        hand.Rub([] { return true; }, 0.4f);
        EXPECT_GT(washer->progress - aimed, 0.1f);
        ASSERT_LT(washer->progress, 0.5f);
        EXPECT_FALSE(washer->Get<TreatTheTuffinGameInjector>()->isGermDead);
        hand.Let();
    }
    play.Frame();
    EXPECT_LT((washer->Position() - home).Length(), 1e-3f);
    const float kept = washer->progress;
    EXPECT_GT(kept, 0.1f);
    ToolHand hand(play, washer);
    hand.PickUp();
    hand.Aim();
    EXPECT_GE(washer->progress, kept);
    hand.Rub([&] { return !washer->Get<TreatTheTuffinGameInjector>()->isGermDead; }, 4);
    // The rubbing stopped when the germs died, at about half; the step itself goes on until a
    // second stretch of rubbing ends it.
    EXPECT_NEAR(washer->progress, 0.5f, 0.05f);
    EXPECT_EQ(game->gameStep, 2);
    hand.Rub([&] { return game->gameStep == 2; }, 4);
    EXPECT_EQ(game->gameStep, 3);
    EXPECT_GE(play.Heard(Names::GAME_GERMDIE), 1);
}

TEST_F(Tuffin, TheWashSoundStopsAsTheGermsDieComesBackAtTheNextTouchAndEndsWithTheStep) {
    TapBag();
    const Ref<TreatTheTuffinGameCommonObjects> washer = Tool(0);
    ASSERT_TRUE(play.WaitUntil([&] { return Ready(washer); }, 4));
    // `Heard` counts starts and cannot tell whether a loop is still on, so the sources themselves
    // are searched.
    const auto washing = [&] {
        return bool(play.All<SoundSource>().Find([](const Ref<SoundSource>& source) {
            return source->loop && source->Clip() && source->Clip()->name == Names::GAME_WASH && source->IsPlaying();
        }));
    };
    {
        ToolHand hand(play, washer);
        hand.PickUp();
        EXPECT_TRUE(washing());
        hand.Aim();
        hand.Rub([&] { return !washer->Get<TreatTheTuffinGameInjector>()->isGermDead; }, 4);
        play.Frame();
        EXPECT_FALSE(washing());
        hand.Let();
    }
    const int started = play.Heard(Names::GAME_WASH);
    ToolHand hand(play, washer);
    hand.PickUp();
    EXPECT_EQ(play.Heard(Names::GAME_WASH), started + 1);
    EXPECT_TRUE(washing());
    hand.Aim();
    hand.Rub([&] { return game->gameStep == 2; }, 4);
    play.Frame();
    EXPECT_FALSE(washing());
}

TEST_F(Tuffin, TheHealedCatWearsItsHealthyBodyAndSwitchesItsEyelashes) {
    SkipToBandages();
    const Ref<SkinnedMeshRenderer> lashes = Scenes::Find("ch_cat_eyelash_Msh")->Get<SkinnedMeshRenderer>();
    ASSERT_GT(lashes->BlendShapeCount(), 30);
    std::map<int, float> before;
    for (const int shape : {25, 26, 29, 30})
        before[shape] = lashes->GetBlendShapeWeight(shape);
    // Takes step 4 to 5 and then 5 to 6, as choosing a bandage and finishing it would.
    game->SetToNextStep();
    game->SetToNextStep();
    const Ref<Camera> ending = game->gameCamList[3];
    ASSERT_TRUE(play.WaitUntil([&] { return ending->Owner()->IsActive(); }, 6));
    // The close camera sits one past `injuredIndex`, so the tail, at 1, uses camera 2; it must
    // give way to the ending camera.
    EXPECT_FALSE(game->gameCamList[game->injuredIndex + 1]->Owner()->IsActive());
    EXPECT_EQ(game->tuffinMat->materials[0], game->tuffinGameData->GetTuffinMaterial(0));
    EXPECT_TRUE(game->fxParent->Child(game->fxParent->ChildCount() - 1)->IsActive());
    // Each shape is switched over: a weight below 10 counts as off and becomes 100, and a higher
    // one becomes 0.
    for (const auto& [shape, weight] : before)
        EXPECT_EQ(lashes->GetBlendShapeWeight(shape), weight < 10 ? 100 : 0) << shape;
    play.Frame();
    EXPECT_EQ(play.Heard(Names::ENDING), 1);
    EXPECT_EQ(play.Heard(Names::ENDING_MEOW), 0);
    play.Wait(1.1f);
    EXPECT_EQ(play.Heard(Names::ENDING_MEOW), 1);
}

TEST_F(Tuffin, AToolHeldBeforeItIsReadyStaysPutAndFollowsTheNextTouch) {
    TapBag();
    const Ref<TreatTheTuffinGameCommonObjects> washer = Tool(0);
    ASSERT_TRUE(play.WaitUntil([&] { return washer->IsActive(); }, 4));
    ASSERT_FALSE(washer->Running());
    const Vec3 home = washer->Position();
    // Distance from the camera before any move, to show later that the drag keeps it.
    const float depth = (home - Camera::Main()->Owner()->Position()).Length();
    {
        // This finger lands before the tool runs. Even after the delay is over its moves are
        // ignored, and the end of the scope lifts it so that the next press is a new touch.
        ToolHand early(play, washer);
        early.PickUp();
        ASSERT_TRUE(play.WaitUntil([&] { return washer->Running(); }, 2));
        early.Move({-60, 40}, 0.5f);
        EXPECT_FALSE(washer->Grabbed());
        EXPECT_LT((washer->Position() - home).Length(), 1e-3f);
    }
    ToolHand hand(play, washer);
    hand.PickUp();
    hand.Move({-60, 40}, 0.5f);
    EXPECT_GT((washer->Position() - home).Length(), 0.05f);
    // It moves across the view, not towards the camera.
    EXPECT_NEAR((washer->Position() - Camera::Main()->Owner()->Position()).Length(), depth, 0.15f);
}

TEST_F(Tuffin, TheOintmentSpreadsWithItsProgressAndHealsTheWound) {
    TapBag();
    ASSERT_TRUE(play.WaitUntil([&] { return Tool(0)->IsActive(); }, 4));
    game->SetToNextStep();
    const auto tube = Tool(1).As<TreatTheTuffinGameOintment>();
    ASSERT_TRUE(play.WaitUntil([&] { return Ready(tube); }, 4));
    const Ref<SceneObject> guide = game->guideLineList[game->injuredIndex];
    EXPECT_TRUE(guide->IsActive());
    EXPECT_EQ(tube->targetTran->Parent()->name, "ointment_" + game->injuredStr);
    ToolHand hand(play, tube);
    hand.PickUp();
    hand.Aim();
    hand.Rub([] { return true; }, 0.5f);
    EXPECT_FALSE(guide->IsActive());
    EXPECT_TRUE(tube->healFX->IsActive());
    EXPECT_TRUE(tube->targetTran->IsActive());
    EXPECT_GT(tube->progress, 0.1f);
    // The spread is a blend shape whose weight is 70 times the progress: 0.5 gives 35, and the
    // finished step gives 70.
    EXPECT_NEAR(tube->ointmentSMR->GetBlendShapeWeight(tube->blendShapeIndex), tube->progress * 70, 0.01f);
    // Lifted explicitly, as `hand` lives on to the end of the test; its destructor then leaves the
    // finger of `again` alone.
    hand.Let();
    play.Frame();
    EXPECT_FALSE(tube->healFX->IsActive());
    ToolHand again(play, tube);
    again.PickUp();
    again.Aim();
    again.Rub([&] { return game->gameStep == 3; }, 4);
    EXPECT_EQ(game->gameStep, 4);
    EXPECT_FALSE(tube->IsActive());
    EXPECT_NEAR(tube->ointmentSMR->GetBlendShapeWeight(tube->blendShapeIndex), 70, 0.01f);
    EXPECT_TRUE(game->fxParent->Child(game->injuredIndex)->IsActive());
    play.Wait(0.1f);
    EXPECT_EQ(play.Heard(Names::GAME_APPLY_DONE), 1);
}

TEST_F(Tuffin, TheBandageCountsAStrokeOnlyWhenItLeavesOnTheOtherSide) {
    SkipToBandages();
    const auto bandage = Tool(3).As<TreatTheTuffinGameBandage>();
    const Ref<SceneObject> other = game->DragObjList[2];
    ToolHand hand(play, bandage);
    hand.PickUp();
    // Picking a bandage up is the choice: step 4 becomes 5 and the other one is hidden.
    EXPECT_EQ(game->gameStep, 5);
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(game->tutoAnimStr, "ani_dragandswipe_yellow_" + game->injuredStr);
    hand.Aim();
    const float reach = float(Screen::Height()) * 0.3f;
    // One stroke out to a side and back over the wound, with 1 and -1 for the two sides.
    const auto out = [&](float side) {
        hand.Move({side * reach, 0}, 0.3f);
        hand.Move({-side * reach, 0}, 0.3f);
    };
    out(1);
    EXPECT_EQ(bandage->bandingStep, 1);
    EXPECT_TRUE(game->tuffinAnim->IsInState(Names::TUFFIN_BANDING + game->injuredStr + "1"));
    // Same side again, so nothing is added; the strokes that count here go 1, -1, 1, and the third
    // ends the step.
    out(1);
    EXPECT_EQ(bandage->bandingStep, 1);
    out(-1);
    EXPECT_EQ(bandage->bandingStep, 2);
    EXPECT_EQ(game->gameStep, 5);
    out(1);
    EXPECT_EQ(bandage->bandingStep, 3);
    EXPECT_EQ(game->gameStep, 6);
    EXPECT_FALSE(bandage->IsActive());
    for (const Ref<SkinnedMeshRenderer>& turn : bandage->bandageSMR)
        EXPECT_EQ(turn->materials[0], game->tuffinGameData->GetBandageMaterial(1));
    hand.Let();
    // Longer than the 4.5 quiet seconds that bring the hand, which must not come once the wrapping
    // is done.
    play.Wait(5);
    EXPECT_FALSE(game->tutoObj->IsActive());
    ASSERT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 15));
    EXPECT_EQ(play.Ending(), Outcome::Success);
}

TEST_F(Tuffin, TheHandComesAfterFourAndAHalfQuietSecondsAndGoesAtATouch) {
    ASSERT_TRUE(play.WaitUntil([&] { return game->gameStep == 1; }, 12));
    // 4.3 seconds is just under the limit of 4.5; the 0.4 added below make 4.7, just over it.
    play.Wait(4.3f);
    EXPECT_FALSE(game->tutoObj->IsActive());
    play.Wait(0.4f);
    ASSERT_TRUE(game->tutoObj->IsActive());
    EXPECT_TRUE(game->tutoAnim->IsInState("ani_tap_medicalbag"));
    play.Press(Aim::Share({0.1f, 0.9f}));
    play.Frame();
    EXPECT_FALSE(game->tutoObj->IsActive());
    // A finger held still is not quiet time: five seconds pass without the hand. The count starts
    // anew only when the finger is lifted.
    play.Wait(5);
    EXPECT_FALSE(game->tutoObj->IsActive());
    play.Release();
    play.Wait(4.7f);
    EXPECT_TRUE(game->tutoObj->IsActive());
}

}
}
