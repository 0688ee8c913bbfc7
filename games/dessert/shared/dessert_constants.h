/*
 * Names the strings and tuning values that the dessert games share: effects, scenes, a volume, a
 * glow interval and the keys of the settings store. The step flow uses the effect names both to
 * look up how long an effect lives and to find its template, loads scenes by the scene names, and
 * saves the basket count under its key. The strings are therefore matched by their exact text
 * against object names, scenes and saved settings, so a change here has to be made on the other
 * side too.
 */
#pragma once

namespace Quorbel::Dessert {

namespace Base_Dessert_iceCream {

// These are plain character pointers, so == between two of them compares addresses and not text.
// Compare them with a std::string on one side, as PlayFx does when it tests a name.
struct CommonConstant {
    // The ice cream's GetEffectObj compares this text with the name of each object in its effect
    // list. An effect renamed on one side only is no longer found, and PlayFx then logs it and
    // shows nothing.
    static constexpr const char* FX_CIRCLE = "glitters_circle";
    static constexpr const char* FX_CIRCLE_TWINKLE = "glitters_circle_twinkle";
    static constexpr const char* FX_CIRCLE_TWINKLE_2 = "glitters_circle_twinkle_2";
    static constexpr const char* FX_FIREWORKS = "glitters_fireworks";
    static constexpr const char* FX_FIREWORKS_ONE = "glitters_fireworks_one";
    static constexpr const char* FX_TWISTER = "glitters_twister";
    // The two rising effects are the ones PlayFx leaves silent in a copy whose flow rings its
    // effects.
    static constexpr const char* FX_UP_L = "glitters_up_L";
    static constexpr const char* FX_UP_R = "glitters_up_R";

    // An eighth of the volume 1 at which PlayVoice plays, so music at this level stays well under
    // the voices.
    static constexpr float SOUND_BGM_VOLUME = 0.125f;

    static constexpr const char* GAME_JUICE_SCENE = "Game_JuiceScene";
    static constexpr const char* GAME_CUPCAKE_SCENE = "Game_CupcakeScene";
    static constexpr const char* GAME_ICECREAM_SCENE = "Game_IcecreamScene";
    // CorGoToBubbleGame loads this scene after noting the current game's type in the record.
    static constexpr const char* SUB_GAME_BUBBLE_SCENE = "SubGame_BubbleScene";
    static constexpr const char* SUB_GAME_FRUIT_SCENE = "SubGame_FruitScene";
    static constexpr const char* VIDEO_SCENE = "VideoScene";
    static constexpr const char* RECIPE_BOOK_SCENE = "RecipeBookScene";
    static constexpr const char* ENDING_SCENE = "Dessert_EndingScene";
    /// The shop's own main scene. The vehicle town's shell has a scene of the same name, so every dessert load of it
    /// goes through this constant.
    static constexpr const char* DESSERT_MAIN_SCENE = "MainScene";

    static constexpr float GAME_GLOW_TERM = 1.0f; ///< Seconds between glow hints.
};

}

/// The cupcake and juice games' constants: the same names and values.
using DessertCommonConstant = Base_Dessert_iceCream::CommonConstant;

/// The dessert games' keys in the settings store.
struct PlayerPrefsKey {
    // A key is the address of a value already saved on the device. Changing its text makes the old
    // value unreachable, and the game then reads the setting as if it had not been saved.
    static constexpr const char* MAIN_ACTIVE_GAME = "main_active_game";
    static constexpr const char* MAIN_GAUGE = "main_gauge";
    static constexpr const char* MAIN_GETTED_STARS = "main_getted_stars";
    static constexpr const char* MAIN_TOTAL_GETTED_STARS = "main_total_getted_stars";
    static constexpr const char* FIRST_GAME_START = "first_game_start";
    static constexpr const char* BASKET_CNT = "basket_cnt"; ///< Baskets left, written by every ending.
    static constexpr const char* JUICE_RODE = "juice_rode";
    static constexpr const char* ICE_RODE = "ice_rode";
    static constexpr const char* TUTORIAL_SCROLL = "tutorial_scroll";
    static constexpr const char* TUTORIAL_CUSTOMER_TOUCH = "tutorial_customer_touch";
    static constexpr const char* TUTORIAL_REQUEST_POPUP = "tutorial_request_popup";
    static constexpr const char* TUTORIAL_LEVER = "tutorial_lever";
    static constexpr const char* TUTORIAL_NIGHT = "tutorial_night";
    static constexpr const char* TUTORIAL_NOON = "tutorial_noon";
    static constexpr const char* TUTORIAL_EMPTY_FRIDGE = "tutorial_empty_fridge";
    static constexpr const char* TUTORIAL_ENDING_POPUP = "tutorial_ending_popup";
    static constexpr const char* TUTORIAL_RECIPEBOOK_BTN = "tutorial_recipebook_btn";
    static constexpr const char* JUICE_TUTORIAL_BTN = "juice_tutorial_btn";
    static constexpr const char* JUICE_TUTORIAL_LEVER = "juice_tutorial_lever";
    static constexpr const char* JUICE_TUTORIAL_DECO = "juice_tutorial_deco";
    static constexpr const char* CUP_TUTORIAL_STEP1 = "cup_tutorial_step1";
    static constexpr const char* CUP_TUTORIAL_STEP1_2 = "cup_tutorial_step1_2";
    static constexpr const char* CUP_TUTORIAL_STEP1_2_OK = "cup_tutorial_step1_2_ok";
    static constexpr const char* CUP_TUTORIAL_STEP2 = "cup_tutorial_step2";
    static constexpr const char* CUP_TUTORIAL_STEP2_OK = "cup_tutorial_step2_ok";
    static constexpr const char* CUP_TUTORIAL_STEP3 = "cup_tutorial_step3";
    static constexpr const char* CUP_TUTORIAL_STEP3_OK = "cup_tutorial_step3_ok";
    static constexpr const char* CUP_TUTORIAL_STEP4 = "cup_tutorial_step4";
    static constexpr const char* CUP_TUTORIAL_STEP4_OK = "cup_tutorial_step4_ok";
    static constexpr const char* CUP_TUTORIAL_STEP5 = "cup_tutorial_step5";
    static constexpr const char* CUP_TUTORIAL_STEP5_OK = "cup_tutorial_step5_ok";
    static constexpr const char* CUP_TUTORIAL_DECO = "cup_tutorial_deco";
    static constexpr const char* CUP_TUTORIAL_HINT = "cup_tutorial_hint";
    static constexpr const char* ICE_TUTORIAL_STEP1 = "ice_tutorial_step1";
    // The ice cream's hint counters: times each hint was shown. A hint shows while its count is 1 or less.
    static constexpr const char* ICE_TUTORIAL_STEP1_2 = "ice_tutorial_step1_2";
    // By the rule above, a count of 0 or 1 still shows the hint and a count of 2 ends it.
    static constexpr const char* ICE_TUTORIAL_STEP2 = "ice_tutorial_step2";
    static constexpr const char* ICE_TUTORIAL_STEP3_cone = "ice_tutorial_step3_cone";
    static constexpr const char* ICE_TUTORIAL_STEP3_cup = "ice_tutorial_step3_cup";
    static constexpr const char* ICE_TUTORIAL_STEP4_cone = "ice_tutorial_step4_cone";
    // The identifiers mix "cup" and "CUP" while the stored texts are all lower case, so copy the
    // constant's name exactly and do not derive one from the other.
    static constexpr const char* ICE_TUTORIAL_STEP4_CUP = "ice_tutorial_step4_cup";
    static constexpr const char* ICE_TUTORIAL_STEP4_1_CUP = "ice_tutorial_step4_1_cup";
    /// 1 once the decoration shelf's scroll hint was started.
    static constexpr const char* ICE_TUTORIAL_DECO = "ice_tutorial_deco";
    static constexpr const char* ICE_TUTORIAL_HINT = "ice_tutorial_hint";
    static constexpr const char* VIDEO_DOWNLOADED = "video_downloaded_"; ///< A prefix.
};

}
