#pragma once

#include "framework/framework.h"

#include <optional>

namespace Quorbel::Dessert {

/// What one dessert run has requested, chosen and earned. It outlives the game component, so that the shop's other
/// scenes and the ending can read it. The shop's order flow, which would fill the requested values and the customer,
/// is not part of this library: they keep their defaults.
struct DessertRecord {
    /// The shop's phase; nothing reads it.
    enum class GameState { prepare, playing, intoGame, buildingUp };

    /// Unset is not the empty string: an unset name equals no name at all.
    std::optional<std::string> scene_name;
    GameState gameState = GameState::prepare;
    /// The customer of the order: "tollo", "nuvadel", "tamsel", "brumbo", "rode", "daddy", "grandpa", "mommy".
    std::optional<std::string> selected_ch;
    int selected_game_type = 0; ///< The game that led to the bubble game.

    std::string juice_requested_FruitName_1, juice_requested_FruitName_2;
    std::string juice_selected_FruitName_1, juice_selected_FruitName_2;
    std::string cupcake_requested_PasteName, cupcake_requested_CreamName;
    std::string cupcake_selected_PasteName, cupcake_selected_CreamName;
    std::string ice_requested_FruitName, ice_requested_IcecreamType;
    std::string ice_selected_FruitName;    ///< The last flavour picked.
    std::string ice_selected_IcecreamType; ///< "cone" or "cup", chosen once a game.
    std::string game_requested_Deco, game_requested_Syrup;
    std::string game_selected_Deco;  ///< The decoration put on last.
    std::string game_selected_Syrup; ///< The syrup put on last.

    int main_active_game = 1;
    bool main_state = true; ///< Inside the shop's order flow.
    bool main_completed_game = false;
    float main_total_getted_starts = 0;
    float main_getted_stars = 0;
    float main_getting_stars = 0; ///< Stars earned by this game.
    int main_basket_cnt = 3;      ///< Baskets left: each ending takes one, never below 0, and saves the count.
    bool main_rode_fail = false;

    bool app_first_open = true;
    bool app_first_open_main = false;
    bool app_first_open_UI = false;
    bool sub_fruit_completed = false;
    int game_cnt = 0; ///< Games finished since the process started.
    bool play_video = false;
    float video_rect_pos = 0;
    float gauge_section_1 = 20, gauge_section_2 = 46, gauge_section_3 = 128, gauge_section_4 = 160;

    /// The record of the cupcake and juice games starts with the butter paste chosen.
    static DessertRecord CakeAndJuice() {
        DessertRecord record;
        record.cupcake_selected_PasteName = "butter";
        return record;
    }
};

/// Whether a name that may be unset is this one.
inline bool Is(const std::optional<std::string>& name, std::string_view value) {
    return name && *name == value;
}

namespace Base_Dessert_iceCream {

/// The ice-cream framework's record.
struct GameData {
    static inline PerRun<DessertRecord> Data;
};

}

/// The cupcake and juice games' record, kept apart from the ice cream's: each game writes only its own.
struct DessertGameCakeAndJuiceData {
    static inline PerRun<DessertRecord> Data{DessertRecord::CakeAndJuice()};
};

}
