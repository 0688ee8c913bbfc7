/*
 * Checks the parts that the dessert games share and that need no running play: the fruit tables,
 * the lookup by name, the two state records, the language codes, the timer's text and the effects'
 * lifetimes. Nearly all of it calls static functions and compares what they return. The one test
 * that writes to a static record puts a fresh one back.
 */
#include "games/dessert/shared/dessert_framework.h"

#include <gtest/gtest.h>

namespace Quorbel::Dessert {
namespace {

// A flavour that the ice cream does not know, the empty one included, gets index 5. A juice index
// outside the table falls on the last fruit, so -1 gives the same name as 3.
TEST(DessertUtilities, NamesAndIndexesOfTheFruits) {
    EXPECT_EQ(GameUtilities::GetIcecreamFruitIndex("mint"), 3);
    EXPECT_EQ(GameUtilities::GetIcecreamFruitIndex("rainbow"), 5);
    EXPECT_EQ(GameUtilities::GetIcecreamFruitIndex(""), 5);
    EXPECT_EQ(GameUtilities::GetJuiceFruitIndex("kiwi"), 2);
    EXPECT_EQ(GameUtilities::GetJuiceFruitIndex("blueberry"), 3);
    EXPECT_EQ(GameUtilities::GetJuiceFruitName(1), "lemon");
    EXPECT_EQ(GameUtilities::GetJuiceFruitName(-1), "blueberry");
    EXPECT_EQ(GameUtilities::GetJuiceFruitName(3), "blueberry");
    EXPECT_EQ(GameUtilities::GetCupcakePasteIndex("butter"), 0);
    EXPECT_EQ(GameUtilities::GetCupcakePasteIndex("vanilla"), 4);
}

// These indexes start at 0, one below the juice numbers in the machine: strawberry and lemon give
// 0 here and juice 1 there. The order of the names does not matter. Index 5 is kiwi with blueberry
// but also the answer for twice the same fruit.
TEST(DessertUtilities, MixedJuiceIndexGoesByWhatTheNamesContain) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"strawberry", "lemon", 0},      {"lemon", "strawberry", 0},       {"kiwi", "strawberry", 1},
        {"strawberry", "kiwi", 1},       {"blueberry", "strawberry", 2},   {"lemon", "kiwi", 3},
        {"blueberry", "lemon", 4},       {"kiwi", "blueberry", 5},         {"kiwi", "kiwi", 5},
        {"strawberry", "strawberry", 5}, {"fresh_lemon", "kiwi_slice", 3},
    };
    for (const auto& [first, second, index] : cases)
        EXPECT_EQ(GameUtilities::GetMixedJuiceIndex(first, second), index) << first << " " << second;
}

// With no match the first object is returned, so a caller cannot tell a miss from a hit on it. An
// empty list has no first object and gives a null Ref.
TEST(DessertUtilities, FindByNameMatchesAPartAndFallsBackOnTheFirst) {
    const auto named = [](const std::string& name) {
        auto object = SceneObject::CreateInert(name);
        return object;
    };
    const List<Ref<SceneObject>> objects = {named("cup_plain"), named("cup_strawberry_big"), named("cup_kiwi")};
    EXPECT_EQ(GameUtilities::FindGOByName(objects, "strawberry"), objects[1]);
    EXPECT_EQ(GameUtilities::FindGOByName(objects, "mango"), objects[0]);
    EXPECT_FALSE(GameUtilities::FindGOByName({}, "kiwi"));
}

TEST(DessertState, AnUnsetCustomerIsNobodyAndBothRecordsStartApart) {
    EXPECT_EQ(ChSelector::CharacterOf(std::nullopt).first, 8);
    EXPECT_EQ(ChSelector::CharacterOf("").first, 8);
    EXPECT_EQ(ChSelector::CharacterOf("rode").first, 4);
    EXPECT_STREQ(ChSelector::CharacterOf("rode").second, "ch_gourmet_oct_idle");
    EXPECT_STREQ(ChSelector::CharacterOf("stranger").second, "ch_yusko_side");
    EXPECT_FALSE(Is(std::nullopt, ""));

    EXPECT_EQ(Base_Dessert_iceCream::GameData::Data->cupcake_selected_PasteName, "");
    EXPECT_EQ(DessertGameCakeAndJuiceData::Data->cupcake_selected_PasteName, "butter");
    // Writing to one record must leave the other alone. The record outlives this test, so it is
    // replaced at the end.
    Base_Dessert_iceCream::GameData::Data->game_selected_Deco = "cherry";
    EXPECT_EQ(DessertGameCakeAndJuiceData::Data->game_selected_Deco, "");
    Base_Dessert_iceCream::GameData::Data = DessertRecord();
}

// Both Chinese settings share one code. A language without a code gives no value, so callers have
// to handle that case.
TEST(DessertState, LanguageCodesHaveTheirOwnExceptions) {
    using Base_Dessert_iceCream::LanguageCode;
    EXPECT_EQ(LanguageCode::GetCode(Language::Korean), "ko");
    EXPECT_EQ(LanguageCode::GetCode(Language::ChineseTraditional), "zh");
    EXPECT_EQ(LanguageCode::GetCode(Language::Chinese), "zh");
    EXPECT_EQ(LanguageCode::GetCode(Language::Romanian), "rm");
    EXPECT_EQ(LanguageCode::GetCode(Language::SerboCroatian), std::nullopt);
    EXPECT_EQ(LanguageCode::GetCode(Language::Unknown), std::nullopt);
}

// Fractions of a second are cut off, not rounded: 89.5 shows as 01:29 and 9.99 as 00:09.
TEST(DessertTimer, ShowsMinutesAndWholeSeconds) {
    EXPECT_EQ(GameTimer::Display(90), "01:30");
    EXPECT_EQ(GameTimer::Display(89.5f), "01:29");
    EXPECT_EQ(GameTimer::Display(9.99f), "00:09");
    EXPECT_EQ(GameTimer::Display(0), "00:00");
}

// An effect outside the table has no lifetime at all, which is different from a lifetime of 0.
TEST(DessertEffects, EachKnownEffectHasItsLifetime) {
    EXPECT_EQ(DessertStepFramework::EffectLifetime("glitters_twister"), 2.5f);
    EXPECT_EQ(DessertStepFramework::EffectLifetime("glitters_up_L"), 1.5f);
    EXPECT_EQ(DessertStepFramework::EffectLifetime("glitters_fireworks_one"), 2);
    EXPECT_EQ(DessertStepFramework::EffectLifetime("sparkles"), std::nullopt);
}

}
}
