/*
 * Keeps recipes in the settings store and mirrors them in a list sorted by date. Saving and
 * deleting change the store first and then rebuild the list from it, so a place in the list holds
 * only until the next load. Whether a slot is free depends on its flag alone, while the count is a
 * separate number that a save or delete adjusts. Deleting also redraws the recipe book when its
 * scene is the active one.
 */
#include "games/dessert/shop/recipe_save_manager.h"

#include "engine/device/device.h"
#include "engine/store/store_within.h"
#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shop/recipe_book.h"

#include <algorithm>
#include <chrono>

namespace Quorbel::Dessert {
namespace {

using Manager = RecipeSaveManager;

// A delete removes just these keys, so a key added to SaveRecipe must be added here too, or it
// stays in the store.
constexpr const char* SLOT_KEYS[] = {
    Manager::DATA_USING, Manager::DATA_INDEX,  Manager::DATA_DATE,   Manager::DATA_GAME_TYPE, Manager::DATA_CH_NAME,
    Manager::DATA_STARS, Manager::DATA_ITEM_1, Manager::DATA_ITEM_2, Manager::DATA_DECO,      Manager::DATA_SYRUP};

/// Whether the slot holds a recipe: its flag is 1. Anything but 0 or 1 there reads as 0, a free slot.
bool InUse(int slot) {
    return SavedIntWithin(Manager::Key(Manager::DATA_USING, slot), 0, 0, 1) == 1;
}

/// The device's time of day: UTC moved by its standard offset.
DateTime LocalNow() {
    namespace Chrono = std::chrono;
    const std::int64_t offset = std::int64_t(Device::StandardUtcOffset()) * 1000;
    const Chrono::sys_time<Chrono::milliseconds> now{Chrono::milliseconds(PlayClock::UnixMilliseconds() + offset)};
    // Rounds down even before 1970, so the time passed since midnight stays within 0 to 86399999
    // and fits an int.
    const auto midnight = Chrono::floor<Chrono::days>(now);
    const Chrono::year_month_day date(midnight);
    const auto passed = static_cast<int>((now - midnight).count());
    // With 49530000 ms passed, this gives 13 hours, 825 % 60 = 45 minutes and 49530 % 60 = 30
    // seconds.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            passed / 3600000,
            passed / 60000 % 60,
            passed / 1000 % 60};
}

}

// One slot.

void Manager::RecipeData::SaveRecipe(int slot, int type, const std::string& name, float earned,
                                     const std::string& first, const std::string& second, const std::string& topping,
                                     const std::string& sauce) {
    Store::SetInt(Key(DATA_USING, slot), 1);
    Store::SetInt(Key(DATA_INDEX, slot), slot);
    Store::SetString(Key(DATA_DATE, slot), LocalNow().ToText(DATE_FORMAT));
    Store::SetInt(Key(DATA_GAME_TYPE, slot), type);
    Store::SetString(Key(DATA_CH_NAME, slot), name);
    Store::SetFloat(Key(DATA_STARS, slot), earned);
    Store::SetString(Key(DATA_ITEM_1, slot), first);
    Store::SetString(Key(DATA_ITEM_2, slot), second);
    Store::SetString(Key(DATA_DECO, slot), topping);
    Store::SetString(Key(DATA_SYRUP, slot), sauce);
    Store::Save();
}

bool Manager::RecipeData::LoadRecipe(int slot) {
    const std::string dateText = Store::GetString(Key(DATA_DATE, slot));
    // Caught here so that one unreadable date costs only its own slot and the manager goes on to
    // the next.
    try {
        date = DateTime::Parse(dateText, DATE_FORMAT);
    } catch (const Error&) {
        Log::Warning("[Recipe] Slot {} has a date that cannot be read, \"{}\": it is passed over", slot, dateText);
        return false;
    }
    // The default of -1 makes a missing type fail the check below; 0 would pass as juice.
    gameType = Store::GetInt(Key(DATA_GAME_TYPE, slot), -1);
    if (gameType < 0 || gameType > 2) {
        Log::Warning("[Recipe] Slot {} has no dessert of type {}: it is passed over", slot, gameType);
        return false;
    }
    isUsing = Store::GetInt(Key(DATA_USING, slot));
    index = slot; // The slot it was read from, whatever its own key says, so that a delete removes these keys.
    chName = Store::GetString(Key(DATA_CH_NAME, slot));
    stars = Store::GetFloat(Key(DATA_STARS, slot));
    // Written as a negation so that NaN, which fails both comparisons, is caught too: 4.5 becomes
    // 3, while -1 and NaN become 0.
    if (!(stars >= 0 && stars <= MAX_STARS)) {
        Log::Warning("[Recipe] Slot {} has {} stars: kept within 0 to 3", slot, stars);
        stars = stars > MAX_STARS ? MAX_STARS : 0;
    }
    item1 = Store::GetString(Key(DATA_ITEM_1, slot));
    item2 = Store::GetString(Key(DATA_ITEM_2, slot));
    deco = Store::GetString(Key(DATA_DECO, slot));
    syrup = Store::GetString(Key(DATA_SYRUP, slot));
    return true;
}

// Relies on the index that LoadRecipe sets. With its flag gone the slot reads as free again;
// flushing the store is left to the caller.
void Manager::RecipeData::DeleteRecipe() const {
    for (const char* prefix : SLOT_KEYS)
        Store::DeleteKey(Key(prefix, index));
}

// The store.

void Manager::OnCreate() {
    PersistentSingleton::OnCreate();
    LoadRecipe();
}

// Only the returned value is clamped; the stored number stays as it is until a save or delete
// writes a new one.
int Manager::GetRecipeCount() const {
    const int count = Store::GetInt(DATA_RECIEPE_COUNT);
    if (count >= 0 && count <= MAX_RECIPE_NUM)
        return count;
    Log::Warning("[Recipe] The recipe count {} is kept within 0 to {}", count, MAX_RECIPE_NUM);
    return std::clamp(count, 0, MAX_RECIPE_NUM);
}

void Manager::LoadRecipe() {
    m_lst_recipeData.Clear();
    for (int slot = 1; slot <= MAX_RECIPE_NUM; ++slot) {
        if (!InUse(slot))
            continue;
        RecipeData recipe;
        if (recipe.LoadRecipe(slot))
            m_lst_recipeData.Add(recipe);
    }
    // Freed slots are reused, so a slot's number says nothing about age and the date alone gives
    // the order. SaveRecipe relies on the oldest being last.
    m_lst_recipeData.Sort([](const RecipeData& a, const RecipeData& b) { return a.date > b.date; });
}

// The reference is to the member list, which the next load clears and refills, so a caller must
// not hold on to its elements across a save or delete.
const List<Manager::RecipeData>& Manager::GetRecipeList() {
    LoadRecipe();
    return m_lst_recipeData;
}

int Manager::GetEmptySlot() const {
    for (int slot = 1; slot <= MAX_RECIPE_NUM; ++slot) {
        if (!InUse(slot))
            return slot;
    }
    return 1;
}

void Manager::SaveRecipe(int gameType, const std::string& chName, float stars, const std::string& item1,
                         const std::string& item2, const std::string& deco, const std::string& syrup) {
    const int count = GetRecipeCount();
    // Makes room by dropping the oldest. The local count keeps its value from before, so the new
    // total is min(15 + 1, 15) = 15.
    if (count == MAX_RECIPE_NUM)
        DeleteRecipe(MAX_RECIPE_NUM - 1);
    const int slot = GetEmptySlot();
    // The count goes to the disk with the recipe's keys, so that a kill leaves both or neither.
    Store::SetInt(DATA_RECIEPE_COUNT, std::min(count + 1, MAX_RECIPE_NUM));
    RecipeData().SaveRecipe(slot, gameType, chName, stars, item1, item2, deco, syrup);
    LoadRecipe();
}

// The index is a place in the list, not a slot: 0 is the newest recipe, whichever slot holds it. A
// place outside the list is ignored.
void Manager::DeleteRecipe(int index) {
    const int count = GetRecipeCount();
    if (count <= 0 || m_lst_recipeData.Empty() || index < 0 || index >= m_lst_recipeData.Count())
        return;
    m_lst_recipeData[index].DeleteRecipe();
    Store::SetInt(DATA_RECIEPE_COUNT, count - 1);
    Store::Save();
    LoadRecipe();
    if (Scenes::ActiveName() == Base_Dessert_iceCream::CommonConstant::RECIPE_BOOK_SCENE) {
        if (const auto book = Scenes::FindComponent<RecipeContentsCtrl>())
            book->SetItems(false);
    }
}

}
