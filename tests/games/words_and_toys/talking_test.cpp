/*
 * Checks the talking toy's timing, reactions, sounds and menus. Toy starts a game, clears the
 * tutorial and hint away and holds the objects the tests tap, while the tutorial test uses a plain
 * Play to see what Toy skips. Results are read from animator states, sounds, mode changes and
 * calls to the host, so the names in the content are part of what is checked.
 */
#include "games/words_and_toys/talking/tutorial_popup.h"
#include "tests/support/paths.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorbel::Testing {
namespace {

using namespace Dev;
using Mode = GameTalkingMode;
using Talking::TutorialPopup;
using testing::ElementsAre;

// Joins the last character of the popup calls in the order they were made, so "01" means a call
// ending in 0 and then one ending in 1.
std::string PopupStatuses(const Play& play) {
    std::string statuses;
    for (const std::string& call : play.HostCalls()) {
        if (call.starts_with("notifyZentroPopupStatus"))
            statuses += call.back();
    }
    return statuses;
}

/// The game with its tutorial and hint out of the way.
struct Toy : Play {
    Ref<GameTalkingSeries> game = The<GameTalkingSeries>();
    Ref<SceneObject> character = Find("PlayerCharctor");
    Ref<Animator> animator = character->Child(0)->Child(0)->Get<Animator>();
    Ref<BtnTalkingModeChange> foods = game->m_btnEatMode, songs = game->m_btnDanceMode;

    // The members above are set once Play has launched the game and before this body runs, so they
    // are found before the tutorial is tapped away.
    explicit Toy(const std::string& name = "entry:TalkingDino") : Play(name) {
        for (; const auto popup = Scenes::FindComponent<TutorialPopup>(); Wait(0.1f))
            Tap(popup->m_btnNext);
        Tap(game->m_tutorialReciver);
    }

    void Open(const Ref<BtnTalkingModeChange>& menu) {
        Tap(menu->m_btnComponent);
        Wait(0.25f);
    }

    // Steps frame by frame, 60 to the second, and notes a state only when it differs from the
    // last. The list starts with the present state, so a lone "idle" means nothing changed.
    std::vector<std::string> StatesDuring(float seconds) {
        std::vector<std::string> states{animator->StateName()};
        for (const int end = Frames() + int(seconds * 60); Frames() < end; Frame()) {
            if (animator->StateName() != states.back())
                states.push_back(animator->StateName());
        }
        return states;
    }
};

TEST(TalkingCharacter, TheTutorialHoldsTheFirstLaunchOnlyAndTellsTheHost) {
    // Outlives the first launch, so the second finds what that one saved and reaches Idle without
    // a tap.
    const TempDir folder;
    {
        Play play("host:TALKING/DINO/DEFAULT", {.dataDir = folder.Path()});
        const auto game = play.The<GameTalkingSeries>();
        const auto popup = play.The<TutorialPopup>();
        for (const Ref<SceneObject>& page : List(popup->m_lstPage)) {
            play.Wait(0.5f);
            play.Tap(Aim::Share({0.5f, 0.5f}));
            EXPECT_TRUE(page->IsActive());
            EXPECT_FALSE(play.CanTouch(game->m_btnEatMode->m_btnComponent));
            EXPECT_EQ(game->CurrentTalkingMode(), Mode::Init);
            EXPECT_EQ(PopupStatuses(play), "0");
            play.Tap(popup->m_btnNext);
        }
        play.Wait(0.1f);
        EXPECT_EQ(PopupStatuses(play), "01");
        EXPECT_EQ(game->CurrentTalkingMode(), Mode::Idle);
        EXPECT_EQ(play.Heard("button"), 3);
        EXPECT_EQ(play.Heard("cha_touch"), 0);
    }
    Play play("host:TALKING/DINO/DEFAULT", {.dataDir = folder.Path()});
    play.Wait(0.1f);
    EXPECT_EQ(PopupStatuses(play), "01");
    EXPECT_EQ(play.The<GameTalkingSeries>()->CurrentTalkingMode(), Mode::Idle);
}

TEST(TalkingCharacter, StandingStartsOverAfterFiveSecondsWithoutATouch) {
    Toy toy;
    int changes = 0;
    const ListenerId listener = toy.game->OnChangeMode.Add([&](Mode) { ++changes; });
    // Three waits of 4.7 seconds pass without a change, so a touch must restart the five seconds.
    // The last 4.7 and the 0.5 below make 5.2, just past the limit.
    for (int touch = 0; touch < 3; ++touch) {
        toy.Tap(toy.character);
        toy.Wait(4.7f);
    }
    EXPECT_EQ(changes, 0);
    toy.Wait(0.5f);
    EXPECT_EQ(changes, 1);
    // The listener writes to changes, which is destroyed before toy, so it is taken off first.
    toy.game->OnChangeMode.Remove(listener);
}

TEST(TalkingCharacter, OnlyChristmasHasAFourthReaction) {
    for (const auto& [name, count] : {std::pair{"entry:TalkingXmas", 4u}, {"entry:TalkingGVT", 3u}}) {
        Toy toy(name);
        std::set<std::string> seen;
        for (int touch = 0; touch < 50; ++touch) {
            toy.Tap(toy.character);
            seen.insert(toy.animator->StateName());
        }
        EXPECT_EQ(seen.size(), count) << name;
        EXPECT_FALSE(toy.Logged().Has("short name fallback"));
    }
}

TEST(TalkingCharacter, AMealIgnoresTouchesAndHungerReturnsSixSecondsAfterIt) {
    Toy toy;
    toy.Open(toy.foods);
    // Entries count from 0 and states from 01, so Child(2) leads to eat_03.
    toy.Tap(toy.foods->Child(2));
    toy.Tap(toy.character);
    EXPECT_EQ(toy.Heard("cha_touch"), 0);
    EXPECT_TRUE(toy.animator->IsInState("eat_03"));

    ASSERT_TRUE(toy.WaitUntil([&] { return toy.game->CurrentTalkingMode() == Mode::Eat; }));
    // Hunger is eat_00: absent for the first 5.9 seconds after the meal, then seen once in the
    // next 2, which span the six-second mark.
    EXPECT_THAT(toy.StatesDuring(5.9f), ElementsAre("idle"));
    EXPECT_THAT(toy.StatesDuring(2), ElementsAre("idle", "eat_00", "idle"));
    EXPECT_EQ(toy.Heard("eat_00"), 1);
}

TEST(TalkingCharacter, TouchesStepThroughTheDancesAndAnotherMenuEndsTheSong) {
    Toy toy;
    const auto isSounding = [](const char* clip) {
        return bool(SoundPlayer::Instance()->GetAllInChildren<SoundSource>().Find(
            [&](const auto& source) { return source->IsPlaying() && source->Clip()->name == clip; }));
    };
    toy.Open(toy.songs);
    EXPECT_TRUE(isSounding("btn_dance"));
    toy.Tap(toy.songs->Child(3));
    EXPECT_FALSE(isSounding("btn_dance"));
    for (int touch = 0; touch < 4; ++touch) {
        // The last digit steps from 1 to 2, 2 to 3 and 3 to 1, so four touches pass the wrap
        // whichever dance came first.
        const int before = toy.animator->StateName().back() - '0';
        toy.Tap(toy.character);
        EXPECT_EQ(toy.animator->StateName(), Format("dance_0{}", before % 3 + 1));
    }
    EXPECT_TRUE(isSounding("dance_04"));

    toy.Tap(toy.foods->m_btnComponent);
    EXPECT_FALSE(isSounding("dance_04"));
    EXPECT_THAT(toy.StatesDuring(2), ElementsAre("dance_to_idle", "idle"));
}

TEST(TalkingCharacter, AQuickSecondPressLeavesOneMenuOpen) {
    Toy toy;
    // There is no wait here, so the food menu is still opening when the other button is pressed.
    // It must shrink back to scale 0.
    toy.Tap(toy.foods->m_btnComponent);
    ASSERT_FALSE(toy.foods->IsOpen());
    toy.Open(toy.songs);
    EXPECT_TRUE(toy.songs->IsOpen());
    EXPECT_FALSE(toy.foods->IsOpen());
    EXPECT_EQ(toy.foods->LocalScale().x, 0);
}

TEST(TalkingCharacter, LeavesAloneASourceThatHasBeenLentToAnotherSound) {
    Toy toy;
    toy.Open(toy.foods);
    toy.Tap(toy.foods->Child(0));
    const auto player = SoundPlayer::Instance();
    const auto source = player->GetAllInChildren<SoundSource>().Find(
        [](const auto& candidate) { return candidate->Clip() && candidate->Clip()->name == "eat_01"; });
    player->Stop(source);
    toy.Wait(0.1f);
    // 80,000 samples at 8,000 a second last ten seconds, so the clip is still playing at the final
    // check. The loop plays it until it lands on the source the meal used.
    const auto other = SoundClip::FromSamples("other", std::vector<float>(80'000), 8000);
    while (source->Clip() != other)
        player->Play(other);

    toy.Open(toy.songs);
    EXPECT_TRUE(source->Clip() == other && source->IsPlaying());
}

}
}
