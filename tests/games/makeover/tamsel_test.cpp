#include "tests/games/makeover/tamsel_hands.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

TEST(TamselMakeover, TheDryerHeldOnHimDriesHimInSevenSecondsAndTurnsToFaceHim) {
    Play play("entry:Makeover_Tamsel");
    TamselHands hands(play);
    const auto game = play.The<TamselGameManager>();
    hands.PlayUntil(MakeoverStage::Stage02);
    play.Wait(0.5f);
    const Ref<SceneObject> dryer = game->Dryer();
    ASSERT_TRUE(dryer);
    EXPECT_EQ(dryer->LocalScale().x, 1) << "the dryer faces Tamsel from his right";
    const Ref<SceneObject> drop = play.Find("tamsel_0/hair_02/water")->Child(0);
    EXPECT_TRUE(drop->IsActive()) << "the wash leaves drops on his hair";

    // Half the drying: the drops fade faster than the bar fills, and the fur is between wet and dry.
    hands.BlowDry(3.5f);
    EXPECT_NEAR(game->m_bar->Value(), 0.5f, 0.06f);
    EXPECT_NEAR(game->waterAlpha, std::max(0.0f, 1 - 1.7f * game->m_bar->Value()), 0.02f);
    EXPECT_GT(game->m_sprites[0]->color.g, 160 / 255.0f);
    EXPECT_LT(game->m_sprites[0]->color.g, 191 / 255.0f);

    // Past Tamsel's middle the dryer turns round, and blows on from the other side.
    play.Press(game->m_touchRecievers[0]);
    play.MoveTo(Aim::World(dryer->Parent()->Position() + Vec3{-200, 60, 0}), 0.4f);
    play.Frame();
    EXPECT_EQ(dryer->LocalScale().x, -1);
    EXPECT_TRUE(game->NowFast) << "turning round starts the drying clip the other way";
    play.Release();
    play.Wait(0.3f);

    const float before = game->m_bar->Value();
    hands.BlowDry(12);
    EXPECT_EQ(game->m_bar->Value(), 1);
    EXPECT_GT(before, 0.45f);
    EXPECT_EQ(drop->Get<SpriteRenderer>()->color.a, 0) << "the drops are gone";
    const Color dry = game->m_sprites[0]->color;
    EXPECT_NEAR(dry.g, 191 / 255.0f, 0.01f) << "the fur is its own green again";
    EXPECT_FALSE(dryer->IsActive());
    EXPECT_TRUE(game->NextButton->IsActive());
}

TEST(TamselMakeover, TheHairIsDoneOnlyOnceEachLockIsColouredAndASecondCheckPressIsIgnored) {
    Play play("entry:Makeover_Tamsel");
    TamselHands hands(play);
    const auto game = play.The<TamselGameManager>();
    hands.PlayUntil(MakeoverStage::Stage03);
    play.Wait(3);
    const Ref<SceneObject> colours = play.Find("HairContent");
    for (int part = 0; part < 3; ++part) {
        EXPECT_FALSE(game->NextButton->IsActive()) << "done before lock " << part << " was coloured";
        play.Tap(game->m_touchRecievers[part]);
        play.Wait(0.3f);
        play.Tap(colours->Child(part + 1));
        play.Wait(0.5f);
        EXPECT_EQ(MakeoverData_TamselManager::NowData->At(part), part + 1);
        EXPECT_EQ(game->m_sprites[part]->sprite, game->SpriteSet(part)[part + 1]) << "the lock shows its colour";
    }
    ASSERT_TRUE(game->NextButton->IsActive());

    // A colour chosen while the press waits turns the button's collider on again; the second press does nothing.
    play.Tap(game->NextButton);
    play.Wait(0.3f);
    play.Tap(colours->Child(0));
    play.Wait(0.2f);
    play.Tap(game->NextButton);
    play.Wait(1.5f);
    EXPECT_EQ(game->CurrentMakeoverStage(), MakeoverStage::Stage04) << "the dressing was skipped";
    play.Wait(1.5f); // the hand shows the accessories' page, and the clothes' again

    // The dressed Tamsel wears the hair of the hair stage, and the clothes' name picks his clips.
    const Ref<Container> worn = game->m_mainCharater->Get<Container>();
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(worn->sprites[part]->sprite, game->SpriteSet(part)[MakeoverData_TamselManager::NowData->At(part)]);
    play.Tap(game->m_clothesBntParents->Child(1));
    play.Wait(0.3f);
    EXPECT_EQ(game->Anim_2_name, "stripes");
    EXPECT_EQ(game->Anim_3_name, "tap_body_stripes");
    EXPECT_TRUE(game->m_clothesParents->Child(2)->IsActive()) << "the striped shirt is worn";
    EXPECT_FALSE(game->m_clothesParents->Child(0)->IsActive()) << "the plain look goes with any choice";
    play.Tap(play.Find("Page1Btn"));
    play.Wait(0.3f);
    for (const auto& [button, height] : {std::pair{0, 350.0f}, {1, 100.0f}, {2, 350.0f}}) {
        play.Tap(game->m_acsrBntParents->Child(button));
        play.Wait(0.3f);
        EXPECT_EQ(game->m_fx_changeItem1->LocalPosition().y, height) << "accessory button " << button;
    }
}

}
}
