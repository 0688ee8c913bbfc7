/*
 * Plays the nail salon and checks the check button, the stored choices and the ending. Salon
 * starts the play and waits for the first stage; six calls of Paint bring up the button, and each
 * PressCheck moves one stage on, so the ending takes two. The choices are read from NowData, where
 * places 0 to 5 hold the nail colours and place 7 the accessory.
 */
#include "games/makeover/brumbo_solon/brumbo_nail_game_manager.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

struct Salon {
    // Must stay above the game, whose initializer looks it up through this play.
    Play play{"entry:Makeover_BrumboSolon"};
    Ref<Brumbo_Nail_GameManager> game = play.The<Brumbo_Nail_GameManager>();

    Salon() {
        play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage01; });
        play.Wait(0.5f);
    }

    void Paint(int nail, int colour) {
        // The nail is tapped first, as the colour tapped next goes to it.
        play.Tap(game->m_touchRecievers[nail]);
        play.Wait(0.3f);
        play.Tap(play.Find("HairContent")->Child(colour));
        play.Wait(0.3f);
    }

    void PressCheck() {
        play.Tap(game->NextButton);
        play.Wait(1.3f);
    }
};

TEST(BrumboSalon, TheCheckButtonComesOnlyWithTheSixthNailAndTheSecondChoiceIsPraised) {
    Salon salon;
    for (int nail = 0; nail < 6; ++nail) {
        // Asked before each nail is painted, so the last time round five are done and the button
        // is still hidden.
        EXPECT_FALSE(salon.game->NextButton->IsActive()) << "before nail " << nail;
        salon.Paint(nail, nail);
        EXPECT_EQ(MakeoverData_BrumboSalonManager::NowData->At(nail), nail);
        // Each nail has a sprite set of its own, indexed by colour: nail 3 painted with colour 3
        // shows SpriteSet(3)[3].
        EXPECT_EQ(salon.game->m_sprites[nail]->sprite, salon.game->SpriteSet(nail)[nail]);
    }
    EXPECT_TRUE(salon.game->NextButton->IsActive());
    EXPECT_EQ(salon.play.Heard("Stage03TwoTapVoice01"), 1) << "only the second choice of the play";
    // Keeping the count so far lets the next check see just the one chime that the repaint adds.
    const int chimes = salon.play.Heard("CheckButtonOn");
    salon.Paint(2, 4);
    EXPECT_EQ(salon.play.Heard("CheckButtonOn"), chimes + 1) << "every later colour calls the button again";
    EXPECT_EQ(MakeoverData_BrumboSalonManager::NowData->At(2), 4);
    EXPECT_THAT(salon.play.Errors(), testing::IsEmpty());
}

TEST(BrumboSalon, AnItemPressedTwiceComesOffAndTheEndingShowsOnlyWhatIsChosen) {
    Salon salon;
    for (int nail = 0; nail < 6; ++nail)
        salon.Paint(nail, 1);
    salon.PressCheck();
    ASSERT_EQ(salon.game->CurrentMakeoverStage(), MakeoverStage::Stage02);
    EXPECT_TRUE(salon.game->NextButton->IsActive()) << "the items may be left out";

    Play& play = salon.play;
    const Ref<TwoDimensionalContainer> worn = salon.game->m_mainCharater->Get<TwoDimensionalContainer>();
    play.Tap(play.Find("Page1Btn"));
    play.Wait(0.3f);
    const Ref<SceneObject> crown = play.Find("AcsrContent")->Child(0);
    play.Tap(crown);
    play.Wait(0.3f);
    EXPECT_TRUE(worn->SetTwo[0].gameObj[0]->IsActive());
    play.Tap(crown);
    play.Wait(0.3f);
    EXPECT_EQ(MakeoverData_BrumboSalonManager::NowData->At(7), NOT_CHOSEN);
    EXPECT_FALSE(worn->SetTwo[0].gameObj[0]->IsActive()) << "a second press takes it off";

    salon.PressCheck();
    EXPECT_EQ(salon.game->CurrentMakeoverStage(), MakeoverStage::Stage03);
    const Ref<SceneObject> ending = salon.game->m_mainCharater_ending;
    const Ref<TwoDimensionalContainer> shown = ending->Get<TwoDimensionalContainer>();
    // Both rows must be hidden: nothing was picked for one, and the crown of the other was taken
    // off again.
    for (const List<Element>* row : {&shown->SetOne, &shown->SetTwo}) {
        for (const Element& item : *row)
            EXPECT_FALSE(item.gameObj[0]->IsActive()) << "nothing was chosen";
    }
    const Ref<Container> nails = ending->Get<Container>();
    // Every nail was painted with colour 1, and the ending takes all of them from the first set.
    for (const Ref<SpriteRenderer>& nail : nails->sprites)
        EXPECT_EQ(nail->sprite, salon.game->Sprite_Set_1[1]);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(BrumboSalon, TheEndingSpeaksAgainAfterItsFirstVoiceAndTheDinosaurAnswersATapOnlyThen) {
    // Each round builds a new Salon, so the round without a voice starts from a fresh play.
    for (const bool voiced : {true, false}) {
        SCOPED_TRACE(voiced);
        Salon salon;
        Play& play = salon.play;
        const Ref<Brumbo_Nail_GameManager> game = salon.game;
        for (int nail = 0; nail < 6; ++nail)
            salon.Paint(nail, 2);
        salon.PressCheck();
        ASSERT_EQ(game->CurrentMakeoverStage(), MakeoverStage::Stage02);
        // Emptied before the second press, so that the ending finds no voice to play.
        if (!voiced)
            game->m_speechData = Make<LocSoundData>();
        salon.PressCheck();
        ASSERT_TRUE(play.WaitUntil([&] { return game->CurrentMakeoverStage() == MakeoverStage::Stage03; }, 3));
        // Read once the ending has begun; the wait for it further down carries the play past the
        // first voice.
        const float voice = game->speechLength;
        const auto hearts = game->m_mainCharater->Get<Container>()->objs[0];
        // Either of two laughs may sound, so the checks use their sum: with a voice, 1 after the
        // last voice and 2 after the tap.
        const auto laughs = [&] { return play.Heard("EndingSFX01") + play.Heard("EndingSFX02"); };
        EXPECT_EQ(play.Heard("EndingSFX03"), 0);
        play.Wait(0.9f);
        EXPECT_EQ(play.Heard("EndingSFX03"), 1) << "the cheer comes a beat after the ending begins";
        play.Wait(voice);
        EXPECT_EQ(play.Heard("Ending04"), voiced ? 1 : 0) << "the last voice follows only a voice that played";
        EXPECT_EQ(hearts->IsActive(), voiced);
        EXPECT_EQ(laughs(), voiced ? 1 : 0);
        const Ref<Animator> dinosaur = game->m_anim_1;
        play.Tap(game->m_mainCharater);
        play.Wait(0.1f);
        EXPECT_EQ(laughs(), voiced ? 2 : 0) << "a tap on the dressed dinosaur";
        // Only the start of the name is compared, so the number at its end may vary.
        if (voiced)
            EXPECT_TRUE(dinosaur->StateName().starts_with("ending_tap_0"));
    }
}
}
}
