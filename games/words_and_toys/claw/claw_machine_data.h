/*
 * Holds the pictures and sounds of the claw game, with the names of its animations and clips. Hint
 * and text pictures are reached by the word's place in the word table. Capsule pictures are
 * reached by name for the word itself and by index for the decoys, so both the order of the lists
 * and the names of the sprites matter to the game manager.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::ClawMachine {

class ClawMachineGameData : public Asset {
public:
    /// How many of `m_defaultData` the decoys are drawn from.
    static constexpr int CAPSULE_PICTURES = 104;

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData; ///< "opening", and each word under its own name.
    List<Ref<Sprite>> m_hintData;     ///< In the order of the word table.
    List<Ref<Sprite>> m_defaultData;  ///< Capsule pictures, among them one named after each word.
    List<Ref<Sprite>> m_txtData;      ///< In the order of the word table.
    List<Ref<Sprite>> m_funnyData;    ///< Named with "balloon" or "paint", and each like an effect.
    CONTENT_FIELDS(ClawMachineGameData, m_soundData, m_locSoundData, m_hintData, m_defaultData, m_txtData, m_funnyData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
    Ref<Sprite> GetTextImageData(int index) const { return m_txtData[index]; }
    // The hint and text lists must each have an entry for every word in the table, in the same
    // order.
    Ref<Sprite> GetHintImageData(int index) const { return m_hintData[index]; }
    // Only one of the first two arguments counts: with findByName the index is ignored, as in (0,
    // "duck", true), and without it the string is, as in (17, "", false).
    Ref<Sprite> GetDefaultImageData(int index, const std::string& str, bool findByName) const {
        return findByName ? m_defaultData.Find([&](const auto& picture) { return picture->name == str; })
                          : m_defaultData[index];
    }
    // Each call draws afresh, so the same picture can come up in successive rounds.
    Ref<Sprite> GetFunImageData() const { return Random::Pick(m_funnyData); }
};

struct ClawMachineName {
    static constexpr const char* HINT_BTN = "btn_hint_touch";
    static constexpr const char* LEFT_BTN_UP = "ani_btn_L_up";
    static constexpr const char* LEFT_BTN_DWON = "ani_btn_L_down";
    static constexpr const char* RIGHT_BTN_UP = "ani_btn_R_up";
    static constexpr const char* RIGHT_BTN_DOWN = "ani_btn_R_down";
    static constexpr const char* CRANE_MOVE_RIGHT = "ani_move_R";
    static constexpr const char* CRANE_MOVE_LEFT = "ani_move_L";
    static constexpr const char* CRANE_DOWN = "ani_down";
    static constexpr const char* CRANE_BTN = "ani_btn_ok_press";
    static constexpr const char* CORRECT_CAPSULE = "ani_ball_correct";
    // Also a prefix: for a fun capsule the manager appends an underscore and its name, so "paint"
    // would give "ani_ball_wrong_paint".
    static constexpr const char* WRONG_CAPSULE = "ani_ball_wrong";
    static constexpr const char* GRAB = "grab";
    // A prefix, completed with the capsule's number and "_out": capsule 3 leaves with
    // "ani_machine_ball_03_out".
    static constexpr const char* BALL_DROP = "ani_machine_ball_0";
    static constexpr const char* BG_BALL_DROP = "ani_machine_ball_bg_out";

    static constexpr const char* BALL = "ball";
    static constexpr const char* BGM = "bgm";
    // Looked up among the localised sounds, as the words are, and not among the effects.
    static constexpr const char* OPENING = "opening";
    static constexpr const char* CHOOSE = "choose";
    static constexpr const char* HINT = "hint";
    static constexpr const char* HINTSHADOW = "hintshadow";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* SPIN = "spin";
    static constexpr const char* USER = "user";
    static constexpr const char* WORD = "word";
    // DelaySound compares against this name to decide whether to vibrate.
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* HINTOFF = "hintgone";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* MOVE = "move";
    static constexpr const char* RESET = "reset";
    static constexpr const char* GLOW = "glow";
};

}
