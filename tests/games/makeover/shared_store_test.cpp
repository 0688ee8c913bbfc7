/*
 * Checks the rules by which makeover choices are stored and templates are found by name. A store
 * is an array with one chosen index per slot; depending on the slot, the same choice made twice
 * either stays or is taken off.
 */
#include "games/makeover/shared/makeover_data.h"
#include "games/makeover/shared/makeover_store.h"

#include <gtest/gtest.h>

namespace Quorbel::Testing {
namespace {

using namespace Dev;

// One press and the whole array expected after it; the page is the slot that is written.
struct Press {
    int index, page;
    List<int> after;
};

TEST(MakeoverStore, ColourPartsTakeEachChoiceAndItemPagesTakeOffTheItemTheyHold) {
    const Press presses[] = {
        {3, 0, {3, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN}},
        {3, 0, {3, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN}}, // a colour pressed again stays
        {2, 3, {3, NOT_CHOSEN, NOT_CHOSEN, 2, NOT_CHOSEN}},
        {5, 3, {3, NOT_CHOSEN, NOT_CHOSEN, 5, NOT_CHOSEN}},          // another item replaces it
        {5, 3, {3, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN, NOT_CHOSEN}}, // the same item comes off
        {5, 3, {3, NOT_CHOSEN, NOT_CHOSEN, 5, NOT_CHOSEN}},          // and goes on again
        {0, 4, {3, NOT_CHOSEN, NOT_CHOSEN, 5, 0}},
    };
    // The presses share one store, so each row builds on the one before and their order matters.
    DataStructure store;
    for (const Press& press : presses) {
        store.DataUpdate(press.index, press.page);
        EXPECT_EQ(store.DataArr, press.after) << "after " << press.index << " on page " << press.page;
    }
    // Slots run from 0 to 4: writing outside them throws, while reading outside gives NOT_CHOSEN.
    EXPECT_THROW(store.DataUpdate(1, 5), Error) << "a slot the store does not have";
    EXPECT_EQ(store.At(5), NOT_CHOSEN);
    EXPECT_EQ(store.At(-1), NOT_CHOSEN);
}

// Slots 5 and 6 lie on either side of the border between keeping and toggling.
TEST(MakeoverStore, TheSalonsLastTwoOfEightSlotsToggleAndItsNailsDoNot) {
    BrumboSalonDataStructure salon;
    salon.DataArr = EmptySlots(MakeoverData_BrumboSalonManager::SLOTS);
    salon.DataUpdate(4, 5);
    salon.DataUpdate(4, 5);
    EXPECT_EQ(salon.At(5), 4) << "slot 5 is a nail of the salon";
    salon.DataUpdate(1, 6);
    salon.DataUpdate(1, 6);
    EXPECT_EQ(salon.At(6), NOT_CHOSEN);
}

TEST(MakeoverYuskoData, FindsTheFirstTemplateOfExactlyThatName) {
    const Ref<MakeOverYuskoData> data = Make<MakeOverYuskoData>();
    const Ref<SceneObject> first = SceneObject::CreateInert("yusko_stage_2");
    // Shares its name with the first, so the lookup shows that list order decides.
    const Ref<SceneObject> second = SceneObject::CreateInert("yusko_stage_2");
    data->stageList = {SceneObject::CreateInert("yusko_stage_1"), first, second};
    data->characterList = {SceneObject::CreateInert("yusko_character_0")};
    EXPECT_EQ(data->GetStage("yusko_stage_2"), first);
    EXPECT_FALSE(data->GetStage("Yusko_stage_2"));
    // Stages and characters are searched apart, and letter case counts.
    EXPECT_FALSE(data->GetStage("yusko_character_0"));
    EXPECT_TRUE(data->GetCharacter("yusko_character_0"));
    EXPECT_FALSE(Make<MakeOverYuskoData>()->GetCharacter("yusko_character_0"));
}

}
}
