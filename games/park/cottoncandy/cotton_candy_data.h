#pragma once

#include "games/park/shared/park_helpers.h"

namespace Quorbel::CottonCandy {

enum class StringArrayLabel { CottonCandy, Shadow, GlowAndSmoke, Particle };

/// Shapes and colours are numbered in the order of their voices.
class CottonCandyGameData : public BaseActivityData {
public:
    List<TwoDimensionalArray::SpritesRowArray> candySpritesColumn; ///< A row for each shape, an entry for each colour.
    List<Ref<Sprite>> candyGlowSprites;
    List<Ref<Material>> candyMaterials;
    std::string _cottonCandyColorStr = "#FFF097_#B3E8FF_#D4F49D_#C588FF_#FFD4F1_#FFFFFF";
    std::string _cottonCandyShadowColorStr = "#FAE64D_#93DFF9_#BDE57F_#AC6EF4_#F9C5EA_#F4F2F3";
    std::string _cottonCandyGlowAndSmokeColorStr = "#FFE76B_#B5ECFF_#D3FF9D_#C470FF_#FFDDF5_#FFFFFF";
    std::string _cottonCandyParticleColorStr = "#FFC917_#00BBEE_#31E708_#7A32FF_#FF80D5_#FFFFFF";
    CONTENT_FIELDS(CottonCandyGameData, candySpritesColumn, candyGlowSprites, candyMaterials, _cottonCandyColorStr,
                   _cottonCandyShadowColorStr, _cottonCandyGlowAndSmokeColorStr, _cottonCandyParticleColorStr)

    Ref<Sprite> GetCottonCandySprite(int row, int entry) const { return candySpritesColumn[row].RowArray[entry]; }
    Ref<Sprite> GetCottonCandyGlowSprite(int index) const { return candyGlowSprites[index]; }
    Ref<Material> GetCottonCandyMaterial(int index) const { return candyMaterials[index]; }
    Color GetCottonCandyColor(StringArrayLabel label, int index) const {
        const List<std::string> lists = {_cottonCandyColorStr, _cottonCandyShadowColorStr,
                                         _cottonCandyGlowAndSmokeColorStr, _cottonCandyParticleColorStr};
        return Park::HtmlColor(Park::PartsOf(lists[int(label)])[index]);
    }
};

class CottonCandyGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game12";
    static constexpr const char* WELCONE = "welcome";
    static constexpr const char* SCENE_CHANGE = "scene change";
    static constexpr const char* BOTTOM_BUTTON = "button2";
    static constexpr const char* OK_BUTTON_BLOCK = "dont click";
    static constexpr const char* OK_BUTTON = "ok btn";
    static constexpr const char* SHAPE = "shapes";
    static constexpr const char* COLOR = "sugar";
    static constexpr const char* CUTTOM_BIGGER = "bigger";
    static constexpr const char* TOUCH_BAR = "choose bar";
    static constexpr const char* BAR_SPIN = "holong_whip"; ///< Two clips, played together.
    static constexpr const char* PROGRESS_COMPLETE = "progress bar";
    static constexpr const char* ENDING_HAPPY = "happy ending";
    static constexpr const char* ENDING_SAD = "sad ending"; ///< And 1 or 2.
    static constexpr const char* SHAPE_LOC_SOUND = "circle_triangle_square_star_heart";
    static constexpr const char* COLOR_LOC_SOUND = "yellow_blue_green_purple_pink";
};

struct CottonCandyGameAnimNames {
    static constexpr const char* STEP_TWO_BUTTON = "btn_select";
    static constexpr const char* STEP_TWO_SCREEN = "machine_shape_select";
    static constexpr const char* STEP_TWO_BUTTON_INDUCE = "btn_scale";
    static constexpr const char* STEP_FOUR_SCREEN = "machine_shape_idle_scene04";
    static constexpr const char* COTTON_SCALE = "cottoncandy_size0"; ///< And 1, 2 or 3.
};

}
