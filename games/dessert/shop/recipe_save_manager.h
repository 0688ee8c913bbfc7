#pragma once

#include "framework/framework.h"
#include "framework/util/date_time.h"

namespace Quorbel::Dessert {

/// The desserts a child has made, up to 15, in the settings store and newest first. Each lives in a slot 1 to 15,
/// whose keys are a prefix and the slot's number ("data_using7"); the count is kept apart.
///
/// What the store holds may have been damaged or edited by hand: a slot whose date or dessert type cannot be read is
/// passed over, stars are kept within 0 to 3 and the count within 0 to 15, each with a warning.
class RecipeSaveManager : public PersistentSingleton<RecipeSaveManager> {
public:
    static constexpr int MAX_RECIPE_NUM = 15;
    static constexpr const char* DATA_USING = "data_using";
    static constexpr const char* DATA_INDEX = "data_index";
    static constexpr const char* DATA_DATE = "data_date";
    static constexpr const char* DATA_GAME_TYPE = "data_game_type";
    static constexpr const char* DATA_CH_NAME = "data_ch_name";
    static constexpr const char* DATA_STARS = "data_stars";
    static constexpr const char* DATA_ITEM_1 = "data_item1";
    static constexpr const char* DATA_ITEM_2 = "data_item2";
    static constexpr const char* DATA_DECO = "data_deco";
    static constexpr const char* DATA_SYRUP = "data_syrup";
    static constexpr const char* DATA_RECIEPE_COUNT = "data_recipe_count";
    /// Four digits for the year and two for the rest, the hours 00 to 23.
    static constexpr const char* DATE_FORMAT = "yyyy/MM/dd HH:mm:ss";
    static constexpr float MAX_STARS = 3;

    /// One recipe, as one slot holds it.
    struct RecipeData {
        DateTime date;
        int isUsing = 0;
        int index = 0;    ///< Its slot.
        int gameType = 0; ///< 0 juice, 1 cupcake, 2 ice cream.
        std::string chName;
        float stars = 0;
        std::string item1, item2, deco, syrup;

        /// Writes the slot's keys, dated now.
        void SaveRecipe(int slot, int gameType, const std::string& chName, float stars, const std::string& item1,
                        const std::string& item2, const std::string& deco, const std::string& syrup);
        /// False, with a warning, for a slot whose date or type cannot be read.
        bool LoadRecipe(int slot);
        /// Removes its slot's keys.
        void DeleteRecipe() const;
    };

    CONTENT_FIELDS(RecipeSaveManager)

    /// The stored count, kept within 0 to 15.
    int GetRecipeCount() const;
    void LoadRecipe();
    const List<RecipeData>& GetRecipeList();
    /// The first slot not in use; 1 when all are.
    int GetEmptySlot() const;
    void SaveRecipe(int gameType, const std::string& chName, float stars, const std::string& item1,
                    const std::string& item2, const std::string& deco, const std::string& syrup);
    /// The recipe at that place of the list, newest first.
    void DeleteRecipe(int index);

    static std::string Key(const char* prefix, int slot) { return prefix + std::to_string(slot); }

protected:
    void OnCreate() override;

private:
    List<RecipeData> m_lst_recipeData;
};

}
