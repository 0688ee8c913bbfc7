/*
 * Checks Yusko's makeover from the stored choices and voices up to the ending bubbles. Tests of a
 * later stage let YuskoHands play up to it and then take over with exact taps, drags or direct
 * calls, so the moves under test do not depend on what the hands would pick. DataManager::NowData
 * is shared state that outlives a single call: choices are written there by page, and the tests
 * read them back to compare with what the scene shows.
 */
#include "tests/games/makeover/yusko_hands.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev_makeoverYusko;

constexpr int NOTHING = Dev::NOT_CHOSEN;

// Page 0 keeps its choice when it is tapped again, while pages 3 and 4 work as switches. On page 4
// the taps 0, 0, 0 choose, clear and choose again, so 0 is stored; this also shows that item 0 is
// a real choice and distinct from NOTHING.
TEST(YuskoChoices, TheLastTwoPagesTakeAChoiceOffWhenItIsChosenAgain) {
    DataManager::NowData = DataStructure();
    struct Case {
        int page;
        List<int> taps;
        int stored;
    };
    for (const Case& tried : {Case{0, {2, 2}, 2},
                              {0, {2, 5}, 5},
                              {3, {4, 4}, NOTHING},
                              {3, {4, 1}, 1},
                              {4, {0, 0, 0}, 0},
                              {4, {3, 3}, NOTHING}}) {
        SCOPED_TRACE(tried.page);
        // Starts each case from empty slots, since a choice left by the case before would turn a
        // first tap into a second one.
        DataManager::NowData = DataStructure();
        for (const int tap : tried.taps)
            DataManager::DataUpdate(tap, tried.page);
        EXPECT_EQ(DataManager::NowData->DataArr[tried.page], tried.stored);
    }
    // There are five slots, 0 to 4, so page 5 is the first one out of range and must throw instead
    // of writing.
    EXPECT_THROW(DataManager::DataUpdate(1, 5), Error);
    const DataStructure fresh;
    EXPECT_EQ(fresh.DataArr.Count(), 5);
    EXPECT_TRUE(fresh.DataArr.All([](int slot) { return slot == NOTHING; }));
}

TEST(YuskoVoices, ARandomVoicePlaysOnlyVoicesThatExistAndTwoSecondsPassForNone) {
    Play play("entry:Makeover_Yusko");
    const auto game = play.The<YuskoGameManager>();
    const auto first = game->m_speechData->GetLocAudioClip("Ending01");
    ASSERT_TRUE(first);
    const auto onlyFirst = Make<LocSoundData>();
    onlyFirst->m_lstEN = {first};
    game->m_speechData = onlyFirst;
    // The draw is random, so one call proves little. If each of three voices were drawn blindly,
    // twelve draws in a row would hit the first by luck about once in 531,000 runs.
    for (int draw = 0; draw < 12; ++draw) {
        EXPECT_EQ(game->PlaySpeechRamdon("Ending0", 3), first->Length());
        EXPECT_EQ(game->m_nowSpeech->Clip(), first);
    }
    // Cleared so that the check below shows that the call with no voices set nothing, and does not
    // find the clip of the last draw.
    game->m_nowSpeech = nullptr;
    game->m_speechData = Make<LocSoundData>();
    EXPECT_EQ(game->PlaySpeechRamdon("Ending0", 3), 2);
    EXPECT_FALSE(game->m_nowSpeech);
    EXPECT_EQ(game->PlaySpeechOrder("Ending0", 4, 1), 0) << "a missing voice lasts nothing";
}

Ref<SceneObject> Character(int number) {
    // Characters are created from a prefab while playing, and the engine adds "(Clone)" to the
    // name of such a copy. The result is empty when no character of that number is in the scene,
    // which the tests use to see that an old one has gone.
    return Scenes::Find(Format("yusko_character_{}(Clone)", number));
}

TEST(YuskoMakeover, TheBathFoamsWhereRubbedAndHalfFillsTheBarBeforeTheShower) {
    // The bar as the shower comes, in that very frame.
    std::optional<float> barAtShower;
    PlayOptions options;
    options.afterFrame = [&](Play& play) {
        const auto game = Scenes::FindComponent<YuskoGameManager>();
        // Keeps the first value only. The manager is looked up each frame and may not be there yet
        // in the earliest ones, hence the test of game.
        if (!barAtShower && game && game->m_step)
            barAtShower = game->m_bar->Value();
    };
    Play play("entry:Makeover_Yusko", options);
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage01);
    ASSERT_TRUE(play.WaitUntil([&] { return game->isGameStart; }));
    play.Wait(0.2f);

    // Rubbing over two patches of the top of the head foams them, and leaves the patches of the shoulders clear.
    const auto patches = game->m_bubbleGroup;
    ASSERT_GE(patches.Count(), 12) << "fewer patches than the bath needs to end";
    const auto shampoo = game->m_touchRecievers[0];
    const auto contact = shampoo->Owner()->Find("WashPhysics");
    // Twelve seconds make 24 sweeps of half a second, which take the six rows between the two
    // patches four times over. Each sweep starts and ends beyond the patches, so each crossing is
    // a new contact.
    hands.Rub(shampoo->Owner(), contact, {patches[0]->Position(), patches[1]->Position()}, 12);
    const auto foamed = [](const Ref<WashTrigger>& patch) { return patch->Anim->IsEnabled(); };
    EXPECT_TRUE(foamed(patches[0]) && foamed(patches[1]));
    // Patches from index 12 on belong to the shoulders; those before it may foam as neighbours of
    // the two that are rubbed.
    for (int shoulder = 12; shoulder < patches.Count(); ++shoulder)
        EXPECT_FALSE(foamed(patches[shoulder])) << "a patch of the shoulders foamed without a rub";
    // Each foamed patch is worth 1/27, so two give about 0.074. All foamed patches are counted, as
    // the rub may reach more than the two. The formula holds only while the bar still grows by
    // whole patches.
    EXPECT_NEAR(game->m_bar->Value(), float(patches.CountIf(foamed)) / 27, 1e-4f);

    hands.PlayUntil([&] { return game->m_step; });
    EXPECT_EQ(barAtShower, 0.5f) << "the bar is set to one half whatever the last step overshot";
    EXPECT_TRUE(game->EnoughBubble);
    EXPECT_TRUE(patches.All(foamed)) << "once there are enough bubbles, every patch foams";
    EXPECT_FALSE(game->m_touchRecievers[0]->IsActive());
    EXPECT_TRUE(game->m_touchRecievers[1]->IsActive());
}

TEST(YuskoMakeover, ABrushHeldStillOnTheTeethCleansThemGermByGermAndLettingGoStopsIt) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage02);
    play.Wait(0.5f);
    EXPECT_EQ(game->m_idle, "yusko_idle_toothbrush");
    const auto brush = game->m_touchRecievers[0];
    const Vec3 home = brush->Owner()->LocalPosition();
    // The part that cleans is set off from the point that the finger holds, so the target for the
    // brush is the teeth less this offset. Without it the handle would lie on the teeth and the
    // bristles beside them.
    const Vec3 offset = play.Find("Fast")->Position() - brush->Owner()->Position();
    const Vec3 teeth = play.Find("Trigger")->Position() - offset;
    const float z = brush->Position().z;
    play.Press(brush);
    play.MoveTo(Aim::World({brush->Position().x, brush->Position().y + 0.01f, z}), 0.1f);
    play.MoveTo(Aim::World({teeth.x, teeth.y, z}), 0.3f);
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_bar->Value() > 0; }, 1)) << "the brush did not reach the teeth";

    // Still on the teeth, five seconds fill the bar; the germs leave at 0.3, 0.6 and 0.9.
    const float start = game->m_bar->Value();
    play.Wait(1);
    // A fifth of the bar in one second agrees with five seconds for the whole; the tolerance of
    // 0.02 allows a tenth of a second either way.
    EXPECT_NEAR(game->m_bar->Value() - start, 0.2f, 0.02f);
    ASSERT_TRUE(play.WaitUntil([&] { return game->m_bar->Value() > 0.65f; }, 3));
    // At 0.65 the marks 0.3 and 0.6 are behind and 0.9 is still ahead, so two of the three germs
    // have dropped and one is left.
    EXPECT_EQ(game->m_germs.Count(), 1);
    EXPECT_EQ(play.Heard("Drop"), 2);
    play.Release();
    play.Wait(0.5f);
    // Read half a second after letting go, when the brush has had time to get home; read earlier,
    // it could still include the last of the brushing.
    const float left = game->m_bar->Value();
    play.Wait(1);
    EXPECT_EQ(game->m_bar->Value(), left) << "the bar fills with the brush at home";
    EXPECT_EQ(brush->Owner()->LocalPosition(), home);
    EXPECT_FALSE(game->m_soundCoroutine) << "the brushing sound goes on";
    EXPECT_EQ(game->m_idle, "yusko_idle_toothbrush");

    // The hands take up the brush again from where the bar stopped, so the third drop comes from
    // passing 0.9.
    hands.PlayUntil([&] { return !game->m_bar->IsActive(); });
    EXPECT_TRUE(game->m_germs.Empty());
    EXPECT_EQ(play.Heard("Drop"), 3);
    EXPECT_EQ(game->m_idle, "yusko_idle") << "a clean Yusko stops showing his teeth";
    EXPECT_TRUE(play.Find("mouth")->Child(0)->IsActive());
}

TEST(YuskoMakeover, EachLaterStageBringsItsOwnYusko) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage03);
    // Leaves a frame after the stage change for the new character to arrive and the old one to go.
    play.Frame();
    ASSERT_TRUE(Character(3)) << "the brushed Yusko went and none came for the bath bomb";
    // The hand taps at the list, and the bath bomb it stands for shows, until the child chooses or scrolls.
    play.Wait(1);
    EXPECT_TRUE(game->m_tutorialCor && game->m_tutorialCor_2);
    EXPECT_TRUE(play.Find("bathbomb")->Child(2)->IsActive());
    // The hand alternates between its two pictures, so either one counts as shown.
    EXPECT_TRUE(Scenes::Find("finger/up") || Scenes::Find("finger/down")) << "the hand is not shown";
    EXPECT_FALSE(Character(0));
    EXPECT_EQ(game->m_mainCharater, Character(3));
    EXPECT_TRUE(game->m_germs.Empty());
    hands.PlayUntil(MakeoverStage::Stage04);
    play.Frame();
    ASSERT_TRUE(Character(4));
    EXPECT_FALSE(Character(3));
    // Slot 0 holds the bath bomb. It must survive the change of stage, because the ending bubbles
    // take their picture from it.
    EXPECT_NE(DataManager::NowData->DataArr[0], NOTHING) << "the bath bomb was not kept";
}

TEST(YuskoMakeover, ScrollingTheBathBombsEndsTheHandsShowAndOnlyTheSecondChoiceIsPraised) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage03);
    // Scrolled while the hand shows a bath bomb: the hand goes, and the bath bomb it showed stays until a choice.
    play.Wait(1);
    const auto preview = play.Find("bathbomb")->Child(2);
    ASSERT_TRUE(preview->IsActive());
    const auto list = play.Find("HairContent");
    // A drag from one button to its neighbour scrolls the list without choosing anything, which
    // separates the end of the hand's show from a choice.
    play.Drag(list->Child(1), list->Child(0), 0.4f);
    play.Wait(2);
    EXPECT_FALSE(game->m_tutorialCor || game->m_tutorialCor_2);
    EXPECT_FALSE(Scenes::Find("finger/up") || Scenes::Find("finger/down"));
    EXPECT_TRUE(preview->IsActive());

    // Either of two clips may be played as praise, so their counts are added together.
    const auto praised = [&] { return play.Heard("Stage03TwoTapVoice01") + play.Heard("Stage03TwoTapVoice02"); };
    // These are running totals after each tap: the first choice earns nothing, the second brings
    // the total to one, and the third leaves it there.
    for (const int praise : {0, 1, 1}) {
        ASSERT_TRUE(hands.Choose("HairContent", 0));
        EXPECT_EQ(praised(), praise);
        const int chosen = DataManager::NowData->DataArr[0];
        // The hand's preview was the bath bomb at index 2. After a choice it may stay only if that
        // is the one chosen.
        EXPECT_EQ(play.Find("bathbomb")->Child(2)->IsActive(), chosen == 2);
    }
}

TEST(YuskoMakeover, AChoiceWhileTheCheckButtonWaitsDoesNotSkipAStage) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage03);
    ASSERT_TRUE(hands.Choose("HairContent", 0));
    const auto check = play.Find("btn_check");
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(check); }, 3));
    play.Tap(check);
    // A second bath bomb in the button's second turns its collider on again; a second press must count for nothing.
    play.Wait(0.2f);
    // Choose waits 0.4 seconds after its tap, so with the 0.2 above the second press falls roughly
    // 0.6 seconds after the first, still within the button's second.
    ASSERT_TRUE(hands.Choose("HairContent", 1));
    ASSERT_TRUE(check->Get<BoxCollider2D>()->IsEnabled());
    play.Tap(check);
    play.Wait(2.5f);
    EXPECT_EQ(game->CurrentMakeoverStage(), MakeoverStage::Stage04);
    // The late choice itself is kept: the first reachable button stored 0 and the second replaced
    // it with 1. Only the repeated press is ignored.
    EXPECT_EQ(DataManager::NowData->DataArr[0], 1);
}

TEST(YuskoMakeover, FacePaintAndAccessoryShowOnYuskoAndASecondTapTakesThemOff) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Stage04);
    play.Wait(2.5f);
    const auto rows = Character(4)->Get<TwoDimensionalContainer>();
    // Gives the indexes of the items on show in a row. An item may consist of several pieces and
    // counts only when all of them are active.
    const auto shown = [](const List<Element>& row) {
        List<int> items;
        for (int index = 0; index < row.Count(); ++index)
            if (row[index].gameObj.All([](const auto& piece) { return piece->IsActive(); }))
                items.Add(index);
        return items;
    };
    const auto paints = play.Find("ClothesContent");
    // Taps fixed children instead of using the hands, whose pick varies with the seed, so the
    // expected index is known.
    play.Tap(paints->Child(1));
    play.Wait(0.3f);
    EXPECT_EQ(shown(rows->SetOne), List<int>{1});
    EXPECT_EQ(DataManager::NowData->DataArr[3], 1);
    play.Tap(paints->Child(0));
    play.Wait(0.3f);
    EXPECT_EQ(shown(rows->SetOne), List<int>{0}) << "another paint replaces the first";
    play.Tap(paints->Child(0));
    play.Wait(0.3f);
    EXPECT_TRUE(shown(rows->SetOne).Empty()) << "a second tap leaves the face bare";
    EXPECT_EQ(DataManager::NowData->DataArr[3], NOTHING);

    // The accessories are on the other page, so its tab has to be pressed before their buttons can
    // be tapped.
    play.Tap(play.Find("Page1Btn"));
    play.Wait(0.3f);
    ASSERT_TRUE(game->itemPageDis);
    play.Tap(play.Find("AcsrContent")->Child(2));
    play.Wait(0.3f);
    EXPECT_EQ(shown(rows->SetTwo), List<int>{2});
    EXPECT_EQ(DataManager::NowData->DataArr[4], 2);
}

TEST(YuskoMakeover, TheEndingBubblesShowTheBathBombAndComeBackOnceAllArePopped) {
    Play play("entry:Makeover_Yusko");
    YuskoHands hands(play);
    const auto game = play.The<YuskoGameManager>();
    hands.PlayUntil(MakeoverStage::Ending);
    const auto bubbles = play.Find("EndingBubbles");
    ASSERT_TRUE(bubbles);
    // The bubbles travel into place; they count as arrived once their local height is within 1 of
    // zero.
    ASSERT_TRUE(play.WaitUntil([&] { return std::abs(bubbles->LocalPosition().y) < 1; }, 20));
    // Slot 0 is used as an index, which is valid here because the hands choose a bath bomb before
    // they press the check button.
    const auto chosen = game->Sprite_Set_1[DataManager::NowData->DataArr[0]];
    for (const auto& bubble : bubbles->Children())
        EXPECT_EQ(bubble->Get<Container>()->sprites[0]->sprite, chosen);
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 30));
    EXPECT_EQ(play.Ending(), Outcome::Success);

    // The ending screen stands over them by now: the bubbles are popped as their buttons would.
    for (const auto& bubble : bubbles->Children()) {
        const auto button = bubble->Find("btn");
        // Calling BubbleTap directly must switch off that bubble's button, so that one bubble
        // cannot be counted twice.
        game->BubbleTap(bubble->Find("look")->Get<Animator>());
        EXPECT_FALSE(button->Get<Button>()->IsEnabled());
    }
    EXPECT_EQ(game->m_endingCount, 0) << "the fifth pop starts them again";
    // The bubbles come back after a delay, so their buttons are checked again only after three
    // seconds.
    play.Wait(3);
    for (const auto& bubble : bubbles->Children())
        EXPECT_TRUE(bubble->Find("btn")->Get<Button>()->IsEnabled());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
