/*
 * Holds the assets of the capsule word game and the names under which its animations and sounds
 * are looked up. GetCorrectData turns an index into a word's sprites, and the sprite names carry
 * the spelling: the game manager takes the slots' names, the right answers and the spoken clip
 * from them. Renaming a sprite therefore changes how the game plays.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Gacha {

class GachaEnglishGameData : public Asset {
public:
    Ref<SoundData> m_soundData; ///< The voices too: a word is spoken by "gacha_" and its name.
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Sprite>> m_correctImage; ///< Ten, each named by a word of three different letters.
    List<Ref<Sprite>> m_correctText;  ///< Each named by its letter.
    CONTENT_FIELDS(GachaEnglishGameData, m_soundData, m_locSoundData, m_correctImage, m_correctText)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    Ref<Sprite> GetCapsuleSprite(int index) const { return m_correctImage[index]; }

    /// The word's picture, and then those of its letters.
    List<Ref<Sprite>> GetCorrectData(int index) const {
        // A picture named "cat" gives four sprites: cat, c, a, t. The comparison is exact, so each
        // letter needs a sprite whose name is that one character in the same case.
        List<Ref<Sprite>> pictures = {m_correctImage[index]};
        for (const char letter : m_correctImage[index]->name)
            pictures.Add(m_correctText.Find([&](const auto& text) { return text->name == std::string(1, letter); }));
        return pictures;
    }
};

// Animation names come first, then sound names. Spoken words share the "gacha_" prefix with the
// effects, so a word such as "mix" would ask for the same clip name as MIX.
struct GachaEnglishGameNames {
    static constexpr const char* ANI_COIN_GLOW = "ani_coin_glow";
    // A prefix, like ANI_LEVER_STEP and ANI_TUTORIAL: the manager appends a number, so 2 gives
    // "ani_tobrek_step02".
    static constexpr const char* ANI_TOBREK_STEP = "ani_tobrek_step0";
    static constexpr const char* ANI_MACHINE_COIN = "ani_machine_coin";
    static constexpr const char* ANI_LEVER_STEP = "ani_lever_step0";
    static constexpr const char* ANI_BALL_OPEN = "ani_ball_open";
    static constexpr const char* ANI_WORD_END = "ani_word_end";
    static constexpr const char* ANI_TUTORIAL = "sclice_finger_ghcha_0";
    static constexpr const char* ANI_BUTTON_SHOW = "ani_button_show";
    static constexpr const char* ANI_BUTTON_HIDE = "ani_button_hide";

    static constexpr const char* HOWTO = "gacha_howto";
    static constexpr const char* OPENING = "gacha_opening";
    static constexpr const char* BALL = "gacha_ball";
    static constexpr const char* BGM = "gacha_bgm";
    static constexpr const char* COIN = "gacha_coin";
    static constexpr const char* HINT = "gacha_hint";
    static constexpr const char* BUTTON = "gacha_button";
    static constexpr const char* LETTERTOUCH = "gacha_lettertouch";
    static constexpr const char* HINTLETTER = "gacha_hintletter";
    static constexpr const char* LETTER = "gacha_letter";
    static constexpr const char* LEVER = "gacha_lever";
    static constexpr const char* MIX = "gacha_mix";
    static constexpr const char* RIGHTLETTER = "gacha_rightletter";
    static constexpr const char* RIGHTWORD = "gacha_rightword";
    static constexpr const char* USER = "gacha_user";
    static constexpr const char* WORDCHANGE = "gacha_wordchange";
    static constexpr const char* WRONG = "gacha_wrong";
    static constexpr const char* EXIT = "gacha_exit";
    static constexpr const char* APPEAR = "gacha_appear";
    static constexpr const char* MIX_THIRD = "gacha_mix_3rd";
};

}
